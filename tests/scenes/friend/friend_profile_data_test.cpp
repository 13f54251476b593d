/*
 * Feeds profile replies, together with one card and one character record, to FriendProfileData and
 * checks the fields derived from them. Codes in the reply are looked up in the two record lists,
 * and what cannot be resolved is left blank instead of failing. The last tests cover the mapping
 * from friend status to relation button and the choice of nickname.
 */
#include "scenes/friend/profile/friend_profile_data.h"

#include <gtest/gtest.h>

namespace meridian {
namespace {

// The master knows this one card, so "101" resolves and another code, such as "999", leaves its
// card blank.
const std::vector<JsonObject> kCards{
    {{"card_cd", "101"}, {"name", "［長夜的提燈］洛恩"}, {"rarity", 5}, {"parameter", 120}}};
const std::vector<JsonObject> kCharas{{{"chara_cd", "1"}, {"chara_name", "洛恩"}}};

TEST(FriendProfileDataTest, ReadsTheProfileWithItsCardsPartnerAndBestPlace) {
  const FriendProfileData profile(
      {{"nickname", "陳雪兒"},
       {"friend_search_code", "1000000001"},
       {"friend_count", 12},
       {"minigame_point", 3973},
       {"avatar_point", 59},
       {"last_login", int64_t{1} << 33},
       {"chara_cd", "1"},
       {"friend_status", 1},
       {"friend_flg", 1},
       {"partner_card_cd", "101"},
       {"sub_partner_card_cd", "999"},
       {"ranking_data",
        JsonArray{JsonObject{{"rank", 5}}, JsonObject{{"rank", 2}}, JsonObject{{"rank", 9}}}}},
      kCards, kCharas);
  EXPECT_EQ(profile.LovePartnerName, "洛恩");
  EXPECT_EQ(profile.CharaCode, 1);
  // The login time passes through unchanged. At 2^33 it would become 0 if cut to 32 bits.
  EXPECT_EQ(profile.TodayDayCount, int64_t{1} << 33);
  EXPECT_TRUE(profile.IsFriend);
  EXPECT_EQ(profile.MainCard.Rarity, 5);
  EXPECT_TRUE(profile.SubCard.CardCode.empty());  // Not in the master.
  // The highest rank is the smallest number: of 5, 2 and 9 it is 2. That place counts as ranked
  // in, while the best places 4, 0 and -1 in the next test do not.
  EXPECT_EQ(profile.GetHighestRank(), 2);
  EXPECT_TRUE(profile.IsRankIn());
}

TEST(FriendProfileDataTest, OddOrMissingValuesLeaveBlanks) {
  const struct {
    JsonObject reply;
    int charaCode;
    int highestRank;
    bool isFriend;
  } cases[] = {
      {{{"chara_cd", "7"}}, 7, -1, false},  // A partner that no record has.
      {{{"chara_cd", "seven"}, {"friend_flg", 2}}, -1, -1, false},
      {{{"chara_cd", "1"}, {"ranking_data", JsonArray{JsonObject{}}}}, 1, 0, false},
      {{{"chara_cd", "1"}, {"ranking_data", JsonArray{JsonObject{{"rank", 4}}}}}, 1, 4, false},
  };
  // A numeric code is kept even when no record has it, but "seven" becomes -1. Without ranking
  // data the best place is -1, whereas an entry lacking its rank gives 0. A friend_flg of 2 is not
  // taken as true.
  for (const auto& c : cases) {
    const FriendProfileData profile(c.reply, kCards, kCharas);
    EXPECT_EQ(profile.CharaCode, c.charaCode) << Json(c.reply).Serialize();
    EXPECT_EQ(profile.GetHighestRank(), c.highestRank) << Json(c.reply).Serialize();
    EXPECT_FALSE(profile.IsRankIn());
    EXPECT_EQ(profile.IsFriend, c.isFriend);
    EXPECT_TRUE(profile.MainCard.CardCode.empty());
  }
  EXPECT_EQ(FriendProfileData({{"chara_cd", "7"}}, kCards, kCharas).LovePartnerName, "");
}

TEST(FriendProfileDataTest, TheRelationButtonFollowsTheStatus) {
  // Statuses 1, 2 and 3 map in reverse to buttons 3, 2 and 1, and the other values tried here, 9
  // among them, fall to 0.
  const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 0}, {9, 0}, {3, 1}, {2, 2}, {1, 3}};
  for (const auto& [status, situation] : cases) {
    EXPECT_EQ(FriendSituationOf(status), situation) << status;
  }
}

TEST(FriendProfileDataTest, AnEventsStatusNamesHerAsTheFriend) {
  EXPECT_EQ(FriendProfileData({{"friend_nickname", "林晚"}}, kCards, kCharas).Nickname, "林晚");
  // With both names present "nickname" wins, so "friend_nickname" serves as the fallback.
  EXPECT_EQ(
      FriendProfileData({{"nickname", "陳雪兒"}, {"friend_nickname", "林晚"}}, kCards, kCharas)
          .Nickname,
      "陳雪兒");
}

}  // namespace
}  // namespace meridian
