/*
 * Turns the profile's server replies into one Profile value and holds the date rules that the page
 * and the birthday window share. Profile::Build reads the fields by key, works out the day count,
 * looks up both partner cards in the card master and collects the ranking places, which the rank
 * methods read later. Nothing here draws or sends a request. Missing cards, ranks and birthdays
 * become empty values that callers test for.
 */
#include "scenes/profile/my_profile/profile_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace meridian::profile {
namespace {

// Indexed by month - 1. A birthday carries no year, so February has to allow its leap day.
constexpr int kDaysPerMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The whole text must be a number: for "12a" from_chars stops at the "a", last differs from end,
// and the result is empty.
std::optional<int64_t> ParseSeconds(const std::string& text) {
  int64_t seconds = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, seconds);
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  return seconds;
}

/// Local midnight of the day that holds `seconds`.
std::time_t GetLocalMidnight(int64_t seconds) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // With -1, mktime works out itself whether daylight saving holds at midnight. The flag left from
  // the original hour could move the result by an hour on a day when the clocks change.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

/// The server sends the creation time as a number; older replies sent it as a decimal text.
std::string ReadCreatedAt(const JsonObject& status) {
  if (const auto seconds = status.GetAsLongOption("created_at")) return std::to_string(*seconds);
  return status.GetAsString("created_at");
}

}  // namespace

document::Card FindCard(const std::string& code, const std::vector<JsonObject>& cardMaster) {
  if (code.empty()) return document::Card();
  const auto row = std::ranges::find_if(
      cardMaster, [&](const JsonObject& card) { return card.GetAsString("card_cd") == code; });
  return row == cardMaster.end() ? document::Card() : document::Card(*row);
}

int CountDays(const std::string& createdAt, int64_t now) {
  const auto created = ParseSeconds(createdAt);
  if (!created || *created <= 0) return 1;
  // Counts midnights, not elapsed hours: made at 23:50 and seen at 00:10 gives one day between, so
  // day 2. A day of 23 hours gives about 0.96, which lround brings back to 1. The max covers a
  // creation time later than `now`.
  const double days = std::difftime(GetLocalMidnight(now), GetLocalMidnight(*created)) / 86400.0;
  return std::max(1, static_cast<int>(std::lround(days)) + 1);
}

Profile Profile::Build(const JsonObject& status, const JsonObject& friendStatus,
                       const JsonObject& deck, const std::vector<JsonObject>& cardMaster,
                       int64_t now) {
  Profile profile;
  profile.Nickname = status.GetAsString("nickname");
  profile.FriendSearchCode = status.GetAsString("friend_search_code");
  profile.FriendCount = status.GetAsLong("friend_count");
  profile.Point = status.GetAsLong("point");
  profile.Gold = status.GetAsLong("gold");
  profile.MinigamePoint = status.GetAsLong("minigame_point");
  profile.AvatarPoint = status.GetAsLong("avatar_point");
  profile.TodayDayCount = CountDays(ReadCreatedAt(status), now);
  profile.Introduction = status.GetAsString("introduction");
  const std::string birthday = status.GetAsString("birthday");
  // A birthday that is not four digits cannot be shown, and counts as not given.
  const bool isBirthday = birthday.size() == 4 && std::ranges::all_of(birthday, [](char letter) {
                            return letter >= '0' && letter <= '9';
                          });
  profile.BirthDay = isBirthday ? birthday : "";
  profile.MainCard = FindCard(deck.GetAsString("partner_card_cd"), cardMaster);
  profile.SubCard = FindCard(deck.GetAsString("sub_partner_card_cd"), cardMaster);
  for (const JsonObject& entry : friendStatus.GetAsArray("ranking_data")) {
    // Entries without a rank are left out, so an empty list means that there is no place at all.
    if (const auto rank = entry.GetAsLongOption("rank")) profile.ranks.push_back(*rank);
  }
  return profile;
}

int Profile::GetHighestRank() const {
  if (ranks.empty()) return -1;
  // The smallest number is the best place: 5, 2 and 9 give 2.
  return static_cast<int>(std::ranges::min(ranks));
}

bool Profile::IsRankIn() const {
  const int rank = GetHighestRank();
  // The lower bound also turns away the -1 that stands for no ranking.
  return rank >= 1 && rank <= 3;
}

std::string Profile::ToBirthdayLocale() const {
  if (BirthDay.empty()) return {};
  return BirthDay.substr(0, 2) + "月" + BirthDay.substr(2, 2) + "日";
}

std::string FormatBirthday(int month, int day) { return fmt::format("{:02}{:02}", month, day); }

int GetDaysInMonth(int month) { return month >= 1 && month <= 12 ? kDaysPerMonth[month - 1] : 31; }

// Day 31 moved to month 4 becomes 30, while day 12 stays 12.
int FitDay(int month, int day) { return std::min(day, GetDaysInMonth(month)); }

}  // namespace meridian::profile
