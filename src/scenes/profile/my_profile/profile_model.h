#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"

namespace meridian::profile {

/// A partner card as the card master describes it; empty when the code is not in the master.
document::Card FindCard(const std::string& code, const std::vector<JsonObject>& cardMaster);

/// The player's own profile, from "user/status", "friend/status", "deck/get" and the card master.
struct Profile {
  std::string Nickname;
  std::string FriendSearchCode;
  int64_t FriendCount = 0;
  int64_t Point = 0;
  int64_t Gold = 0;
  int64_t MinigamePoint = 0;
  int64_t AvatarPoint = 0;
  int TodayDayCount = 1;
  std::string Introduction;
  /// Four digits, month then day; empty when the player has not given one.
  std::string BirthDay;
  document::Card MainCard;
  document::Card SubCard;
  std::vector<int64_t> ranks;

  /// `now` is seconds since the epoch.
  static Profile Build(const JsonObject& status, const JsonObject& friendStatus,
                       const JsonObject& deck, const std::vector<JsonObject>& cardMaster,
                       int64_t now);

  /// The best friendship ranking place; -1 without any.
  int GetHighestRank() const;
  bool IsRankIn() const;
  /// "02月29日"; empty when no birthday is known.
  std::string ToBirthdayLocale() const;
};

/// Days since the account was made, the day of making being day 1, in local dates. An unreadable
/// creation time counts as today.
int CountDays(const std::string& createdAt, int64_t now);

/// The birthday as the server keeps it: "0229" for February 29.
std::string FormatBirthday(int month, int day);

/// Days of a month, 1 to 12; February always has 29, and no month (0) allows 31.
int GetDaysInMonth(int month);

/// The day that still fits when the month changes.
int FitDay(int month, int day);

}  // namespace meridian::profile
