/*
 * Checks the profile screen's day count, profile building, birthday helpers and edit rules
 * directly, then sends the same kinds of input to the server's user calls. The direct tests share
 * no state and build their own input. The server tests first save a value and then try refused
 * ones, or the reverse, and end by reading user/statusmin to see which value was kept. Refusals
 * are compared by code, and an empty code means the call went through.
 */
#include <ctime>

#include "scenes/profile/my_profile/profile_edit_flow.h"
#include "scenes/profile/my_profile/profile_model.h"
#include "tests/support/server_test.h"

namespace meridian::profile {
namespace {

// Gives the Unix time of a local wall-clock minute, so the expected days hold in whatever time
// zone the tests run. std::tm counts years from 1900 and months from 0, and a tm_isdst of -1
// leaves it to mktime to work out daylight saving.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

TEST(ProfileDayCountTest, CountsLocalDatesFromDayOne) {
  const int64_t now = LocalTime(2026, 3, 10, 0, 1);
  EXPECT_EQ(CountDays(std::to_string(LocalTime(2026, 3, 10, 0, 0)), now), 1);
  // Two minutes before now, yet day 2: midnights are counted, not spans of 24 hours. Likewise the
  // next line's noon a year earlier is 365 dates back, plus 1 for the first day.
  EXPECT_EQ(CountDays(std::to_string(LocalTime(2026, 3, 9, 23, 59)), now), 2);
  EXPECT_EQ(CountDays(std::to_string(LocalTime(2025, 3, 10, 12, 0)), now), 366);
  // Missing or unreadable: the account counts as made today.
  for (const char* createdAt : {"", "soon", "12x", "0"}) {
    EXPECT_EQ(CountDays(createdAt, now), 1) << createdAt;
  }
}

TEST(ProfileModelTest, ReadsTheRepliesAndFallsBackOnMissingData) {
  // The sole card known to build, so the partner code C12 finds its name and rarity, while C99
  // below finds nothing and leaves SubCard empty.
  const std::vector<JsonObject> cards{
      {{"card_cd", "C12"}, {"name", "索倫"}, {"rarity", 4}, {"parameter", 120}}};
  const auto build = [&](JsonObject status, JsonArray ranks, JsonObject deck) {
    return Profile::Build(status, {{"ranking_data", ranks}}, deck, cards, 1'000'000);
  };

  const Profile full = build({{"nickname", "艾琳"}, {"birthday", "0229"}, {"gold", 3000}},
                             JsonArray{JsonObject{{"rank", 5}}, JsonObject{{"rank", 2}}},
                             {{"partner_card_cd", "C12"}, {"sub_partner_card_cd", "C99"}});
  EXPECT_EQ(full.Nickname, "艾琳");
  EXPECT_EQ(full.Gold, 3000);
  EXPECT_EQ(full.ToBirthdayLocale(), "02月29日");
  // The highest rank is the smallest number, here 2 out of 5 and 2; with no ranks at all it is -1.
  EXPECT_EQ(full.GetHighestRank(), 2);
  EXPECT_TRUE(full.IsRankIn());
  EXPECT_EQ(full.MainCard.CardName, "索倫");
  EXPECT_EQ(full.MainCard.Rarity, 4);
  EXPECT_TRUE(full.SubCard.CardCode.empty());

  // A short birthday, no creation time, and nobody in a ranking.
  const Profile sparse = build({{"birthday", "229"}, {"gold", "many"}}, JsonArray(), {});
  EXPECT_EQ(sparse.BirthDay, "");
  EXPECT_EQ(sparse.ToBirthdayLocale(), "");
  EXPECT_EQ(sparse.Gold, 0);
  EXPECT_EQ(sparse.TodayDayCount, 1);
  EXPECT_EQ(sparse.GetHighestRank(), -1);
  EXPECT_FALSE(sparse.IsRankIn());
  EXPECT_TRUE(sparse.MainCard.CardCode.empty());
  // A best rank of 4 is not ranked in, whereas the 2 above is.
  EXPECT_FALSE(build({}, JsonArray{JsonObject{{"rank", 4}}}, {}).IsRankIn());
}

TEST(BirthdayTest, FebruaryHasTwentyNineDaysAndADayFitsItsMonth) {
  EXPECT_EQ(FormatBirthday(2, 29), "0229");
  EXPECT_EQ(FormatBirthday(12, 1), "1201");
  // The birthday holds no year, so February keeps its 29th; a day past the month's end is pulled
  // back to the last one.
  EXPECT_EQ(FitDay(2, 31), 29);
  EXPECT_EQ(FitDay(4, 31), 30);
  EXPECT_EQ(FitDay(1, 31), 31);
  EXPECT_EQ(GetDaysInMonth(0), 31);  // No month picked yet.
}

TEST(ProfileEditRulesTest, TheIntroductionTakesOneToSixtyCells) {
  const auto refuses = [](std::string text) {
    return SelfIntroFunction().validate(text).has_value();
  };
  std::string sixtyLetters;
  // Each line adds ten letters and a break, 66 characters in all. They are accepted below, so line
  // breaks take up none of the 60 cells.
  for (int line = 0; line < 6; ++line) sixtyLetters += "abcdefghij\n";
  std::string thirtyWide, fifteenRoses;
  for (int i = 0; i < 30; ++i) thirtyWide += "鐘";
  for (int i = 0; i < 15; ++i) fifteenRoses += "🌹";
  // A wide character takes two cells: 30 of them fill the 60, and one more makes 62. A rose takes
  // four, so 15 fit and 16 make 64.
  EXPECT_FALSE(refuses(thirtyWide));
  EXPECT_TRUE(refuses(thirtyWide + "鐘"));
  EXPECT_FALSE(refuses(sixtyLetters));
  EXPECT_FALSE(refuses(fifteenRoses));
  EXPECT_TRUE(refuses(fifteenRoses + "🌹"));
  EXPECT_TRUE(refuses("\n\n"));
  EXPECT_TRUE(refuses("   "));
}

TEST(ProfileEditRulesTest, AnEmojiNicknameIsRefusedAndEmptied) {
  // validate may rewrite the string it is given: an emoji empties it, while a name that is merely
  // too long stays as typed.
  std::string name = "艾琳🌹";
  EXPECT_EQ(NicknameFunction().validate(name), "NICKNAME_CAUTION1");
  EXPECT_EQ(name, "");
  name = "Eileena";
  EXPECT_EQ(NicknameFunction().validate(name), "NICKNAME_CAUTION2");
  EXPECT_EQ(name, "Eileena");
}

using ProfileServerTest = ServerTest;

TEST_F(ProfileServerTest, TheIntroductionIsCheckedAndKept) {
  EXPECT_EQ(CallUser("user/saveintroduction", {{"introduction", "每天都去鐘塔。\n請多指教"}}),
            Json(JsonObject{{"introduction", "每天都去鐘塔。\n請多指教"}}));
  const std::pair<const char*, const char*> refused[] = {
      {"打0912345678找我", "0202"}, {"看 https://x.tw", "0205"},
      {"a@b.tw", "0201"},           {"❤", "0203"},
      {"官方人員", "0204"},         {" \n", "0207"},
  };
  for (const auto& [text, code] : refused) {
    EXPECT_EQ(GetRefusal("user/saveintroduction", {{"introduction", text}}), code) << text;
  }
  EXPECT_EQ(GetRefusal("user/saveintroduction", {{"introduction", std::string(61, 'a')}}), "0210");
  // None of the refused texts above replaced the introduction saved first.
  EXPECT_EQ(CallUser("user/statusmin")["introduction"], Json("每天都去鐘塔。\n請多指教"));
}

TEST_F(ProfileServerTest, ABirthdayIsAValidDateAndIsGivenOnce) {
  // These run before the first valid save, as any later birthday is refused with the same 0213 and
  // would hide whether the date itself was checked.
  for (const char* wrong : {"229", "0230", "1301", "0000", "02-9", ""}) {
    EXPECT_EQ(GetRefusal("user/savebirthday", {{"birthday", wrong}}), "0213") << wrong;
  }
  EXPECT_EQ(GetRefusal("user/savebirthday", {{"birthday", "0229"}}), "");
  EXPECT_EQ(GetRefusal("user/savebirthday", {{"birthday", "0101"}}), "0213");
  EXPECT_EQ(CallUser("user/statusmin")["birthday"], Json("0229"));
}

}  // namespace
}  // namespace meridian::profile
