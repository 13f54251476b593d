/*
 * Builds friend models, masters, message checks and badge state from small hand-written replies
 * and compares what comes out. The model, master, width and message tests are plain calls on
 * values. The badge test runs on the engine fixture, because the manager keeps what the user has
 * seen in UserConfig. Order matters there: one manager is initialized, told of two friends and
 * saved, and then a second one reads the stored text back.
 */
#include "scenes/friend/common/friend_models.h"

#include "core/user/user_config.h"
#include "foundation/text/display_width.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_message_validator.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

TEST(FriendModel, ReadsFlagsOnlyFromTheNumberOneAndDatesWhole) {
  // A flag needs the number 1: both 2 and the string "1" read as false, and a date sent as the
  // string "1" reads as 0. The login date is above 2,147,483,647, so a signed 32-bit field could
  // not hold it.
  const Friend model(JsonObject{{"greeting_flg", 1},
                                {"message_flg", 2},
                                {"last_login", int64_t{4'102'444'800}},  // 2100
                                {"friend_date", "1"}});
  EXPECT_TRUE(model.greeting_flg);
  EXPECT_FALSE(model.message_flg);
  EXPECT_EQ(model.last_login, 4'102'444'800);
  EXPECT_EQ(model.friend_date, 0);
  EXPECT_FALSE(Friend(JsonObject{{"greeting_flg", "1"}}).greeting_flg);
}

TEST(FriendModel, PointsFallBackToTheShortKeysOnlyWhenBothAreZero) {
  const Friend both(JsonObject{{"minigame_p", 120}, {"avatar_p", 30}});
  EXPECT_EQ(both.minigame_point, 120);
  EXPECT_EQ(both.avatar_point, 30);
  // One long key that is not zero blocks the fallback for both points, so "avatar_p" 30 is ignored
  // and avatar_point stays 0.
  const Friend one(JsonObject{{"minigame_point", 5}, {"avatar_p", 30}});
  EXPECT_EQ(one.avatar_point, 0);
}

TEST(FriendModel, StatusAndBlacklistReplies) {
  struct Case {
    Json status;
    FriendStatus expected;
  };
  for (const Case& c : {Case{5, FriendStatus::Rejected}, Case{9, FriendStatus::Unknown},
                        Case{nullptr, FriendStatus::Other}, Case{3, FriendStatus::Appiel}}) {
    JsonObject data{{"nickname", "A"}, {"friend_date", 7}};
    // A null in the table means the key is left out of the reply, so the Other case covers a
    // missing status rather than an explicit null.
    if (!c.status.IsNull()) data.Set("friend_status", c.status);
    const FriendPtr model = Friend::MakeByFriendStatusAPI(data);
    EXPECT_EQ(model->status, c.expected);
    // The reply's friend_date of 7 is deliberately not taken over by this factory, whatever the
    // status.
    EXPECT_EQ(model->friend_date, 0);
  }
  const auto blocked = Friend::MakeByBlacklistAPI(
      {{"black_list",
        JsonArray{JsonObject{
            {"minigame_point", 9}, {"minigame_p", 40}, {"greeting_flg", 1}, {"message", "hi"}}}}});
  ASSERT_EQ(blocked.size(), 1u);
  // The blacklist takes the short key even though the long one is set: of 9 and 40, 40 wins, which
  // is the reverse of the plain constructor. Its flag and message stay blank although the reply
  // carries them.
  EXPECT_EQ(blocked[0]->minigame_point, 40);
  EXPECT_FALSE(blocked[0]->greeting_flg);
  EXPECT_EQ(blocked[0]->message, "");
  EXPECT_TRUE(FriendListModel(JsonObject{}).friend_list.empty());
}

TEST(FriendMasters, AnUnknownOrDoubledCodeGivesTheFirstRowOrABlank) {
  FriendMasters masters;
  // Characters come first and cards second. The card list is empty, so the lookup of "301" below
  // ends in a null pointer, while a missing character gives an empty name.
  masters.Initialize({JsonObject{{"chara_cd", "3"}, {"chara_name", "Theo"}},
                      JsonObject{{"chara_cd", "3"}, {"chara_name", "Other"}},
                      JsonObject{{"chara_cd", "1002"}, {"chara_name", "X"}}},
                     {});
  EXPECT_EQ(masters.CharaName("3"), "Theo");
  EXPECT_EQ(masters.CharaName("1002"), "X");
  EXPECT_EQ(masters.CharaName("abc"), "");
  EXPECT_EQ(masters.FindCard("301"), nullptr);
}

TEST(DisplayWidth, CountsNarrowWideAndPairedUnits) {
  EXPECT_EQ(CountDisplayWidth("abc"), 3);
  EXPECT_EQ(CountDisplayWidth("鐘塔"), 4);
  EXPECT_EQ(CountDisplayWidth("ｱ"), 1);  // U+FF71, half-width
  EXPECT_EQ(CountDisplayWidth("\n\t"), 0);
  // The emoji takes a surrogate pair in UTF-16 and both units count as wide, so the result is 2 +
  // 2 = 4.
  EXPECT_EQ(CountDisplayWidth("😀"), 4);
}

TEST(FriendMessageValidator, RefusesBlankAndOverlongMessages) {
  struct Case {
    std::string text;
    std::string key;
  };
  // A hundred narrow characters pass and 101 do not. The leading space counts towards the limit,
  // since 1 + 100 is refused, yet a text of nothing but blanks, the ideographic space included, is
  // refused as too short.
  for (const Case& c :
       {Case{"   ", "FRIEND_MESSAGE_SHORT_ANNOUNCE"},
        Case{"\u3000", "FRIEND_MESSAGE_SHORT_ANNOUNCE"}, Case{std::string(100, 'a'), ""},
        Case{std::string(101, 'a'), "FRIEND_WARNING_STRING_OVER"},
        Case{" " + std::string(100, 'a'), "FRIEND_WARNING_STRING_OVER"}, Case{"你好", ""}}) {
    EXPECT_EQ(FriendMessageValidator::ProblemKey(c.text), c.key) << c.text;
  }
}

using FriendBadgeManagerTest = EngineTest;

TEST_F(FriendBadgeManagerTest, CountsFriendsNotSeenAtTheirFriendshipDate) {
  // Stored text that does not parse must not stop the manager: Initialize replaces it with an
  // empty object.
  UserConfig::SetFriendlist("not json");
  FriendBadgeManager badges;
  badges.Initialize();
  EXPECT_EQ(UserConfig::GetFriendlist(), "{}");
  const Friend a(JsonObject{{"friend_search_code", "a"}, {"friend_date", 10}});
  Friend b(JsonObject{{"friend_search_code", "b"}, {"friend_date", 20}});
  EXPECT_TRUE(badges.IsNewFriendlist(a));
  badges.SetFriendlist(a);
  badges.SetFriendlist(b);
  badges.SaveFriendlist();

  // A fresh manager shows that the marks travelled through UserConfig and not through the first
  // manager's memory.
  FriendBadgeManager again;
  again.Initialize();
  EXPECT_FALSE(again.IsNewFriendlist(a));
  // The friendship date is part of what is remembered. Friend b was saved at 20, so the same code
  // dated 21 counts as new again.
  b.friend_date = 21;
  EXPECT_TRUE(again.IsNewFriendlist(b));

  const FriendMessage none(JsonObject{});
  EXPECT_FALSE(again.ExistNewFriendMessage(none));
  const FriendMessage some(JsonObject{
      {"message_list", JsonArray{JsonObject{{"send_date", 5}}, JsonObject{{"send_date", 9}}}}});
  EXPECT_TRUE(again.ExistNewFriendMessage(some));
  // Of the dates 5 and 9 the later one is kept, so the same list is no longer new afterwards.
  again.SetFriendmessage(some);
  EXPECT_EQ(UserConfig::GetLastFriendmessage(), 9);
  EXPECT_FALSE(again.ExistNewFriendMessage(some));
  // Past 2038, and two messages 2^32 seconds apart, are still told apart.
  const int64_t late = (int64_t{1} << 32) + 9;
  // The date is 4,294,967,305, whose low 32 bits are again 9. Narrowed to 32 bits it would equal
  // the stored date and the message would be missed.
  const FriendMessage later(
      JsonObject{{"message_list", JsonArray{JsonObject{{"send_date", late}}}}});
  EXPECT_TRUE(again.ExistNewFriendMessage(later));
  again.SetFriendmessage(later);
  EXPECT_EQ(UserConfig::GetLastFriendmessage(), late);
}

}  // namespace
}  // namespace meridian
