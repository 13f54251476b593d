/*
 * Feeds small JSON records to the models behind the home screen and checks what they keep, drop,
 * reorder and name. Times are passed in as plain numbers or local dates, so the edges of a period
 * can be hit to the second. Most checks reduce a list of records to one text field and compare the
 * whole list at once, which covers order and length as well as content. The starter pack's check
 * is the one that needs the engine, since it remembers an earlier showing.
 */
#include <gtest/gtest.h>

#include "scenes/home/banners/banner.h"
#include "scenes/home/card/card_info.h"
#include "scenes/home/windows/login_stamp.h"
#include "scenes/home/windows/news_appeals.h"
#include "scenes/home/windows/offer_modals.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"

namespace meridian::home {
namespace {

using Texts = std::vector<std::string>;

// Takes a pointer to a member, so one helper serves cards, messages, banners, posts and stamps
// alike.
template <class T>
Texts Pick(const std::vector<T>& records, std::string T::* field) {
  Texts texts;
  for (const T& record : records) texts.push_back(record.*field);
  return texts;
}

// The lines go in with the birthday first and the normal one last, while the tests expect the
// normal one first and the birthday last. The order of the result therefore cannot simply be that
// of the input.
Texts GetSituationsAt(const DateTime& now, const std::string& birthday = "") {
  std::vector<CardMessageInfo> lines;
  for (const char* situation : {"birthday", "night", "evening", "afternoon", "morning", "normal"}) {
    lines.emplace_back(JsonObject{{"situation_type", situation}});
  }
  return Pick(CalcMessageList(lines, now, birthday), &CardMessageInfo::situationType);
}

// Each pair of hours sits on an edge: morning starts at 5, afternoon at 10, evening at 16 and
// night at 22, which lasts through 4. The normal line is there at any of these hours.
TEST(HomeCardTest, LinesFollowTheHourAndTheBirthday) {
  const std::pair<int, const char*> cases[] = {
      {4, "night"},      {5, "morning"},  {9, "morning"},  {10, "afternoon"},
      {15, "afternoon"}, {16, "evening"}, {21, "evening"}, {22, "night"}};
  for (const auto& [hour, situation] : cases) {
    EXPECT_EQ(GetSituationsAt(DateTime::Local(2028, 6, 1, hour)), (Texts{"normal", situation}))
        << hour;
  }
  const DateTime leapDay = DateTime::Local(2028, 2, 29, 23);
  EXPECT_EQ(GetSituationsAt(leapDay, "0229"), (Texts{"normal", "night", "birthday"}));
  // The birthday must be month and day in four digits: without its leading zero, "229" does not
  // match 29 February.
  EXPECT_EQ(GetSituationsAt(leapDay, "229"), (Texts{"normal", "night"}));
}

// A place that the player's list leaves out, here the right one, gets the default picture of its
// own number. A code that no card record explains is kept as it is, but has no messages.
TEST(HomeCardTest, EmptyPlacesGetDefaultPicturesAndUnknownCardsAreSilent) {
  const auto cards = CardInfo::MakeThree(
      {ParseObject(
          R"({"card_cd": "a", "animation_flg": 1, "messages": [{"message_text": "x<br/>y"}]})")},
      ParseObject(R"({"card_list": {"left": "unknown", "center": "a"}})"));
  ASSERT_EQ(Pick(cards, &CardInfo::cardCode), (Texts{"unknown", "a", "card_default_03"}));
  EXPECT_TRUE(cards[0].messageList.empty());
  EXPECT_TRUE(cards[1].isAnimation);
  EXPECT_EQ(Pick(cards[1].messageList, &CardMessageInfo::messageText), Texts{"x\ny"});
}

TEST(HomeBannerTest, KeepsTheRunningOnesInTheirOrder) {
  const JsonObject reply = ParseObject(R"({"banner_list": {"mypage_upper": [
      {"banner_cd": "endless", "order": 3}, {"banner_cd": "ended", "end": 99},
      {"banner_cd": "ends now", "order": 2, "end": 100}, {"banner_cd": "early", "start": 101},
      {"banner_cd": "starts now", "order": 1, "start": 100}]}})");
  // At 100 the banner that ends at 100 and the one that starts at 100 both run, and a banner
  // without an end does not expire. The order field, not the place in the reply, decides the
  // sequence.
  EXPECT_EQ(Pick(Banner::Make(reply, 100), &Banner::Code),
            (Texts{"starts now", "ends now", "endless"}));
}

TEST(HomeNewsTest, UnreadPostsOfTheLastDayAppeal) {
  constexpr int64_t kNow = 100'000;
  News news;
  news.posts = {{.Code = "a day old", .Start = kNow - 86400},
                {.Code = "nearly", .Start = kNow - 86399},
                {.Code = "read", .Start = kNow, .Readed = true},
                {.Code = "future", .Start = kNow + 1}};
  // A post exactly 86400 seconds old is out and one of 86399 is in. No upper bound applies: a post
  // that starts a second from now appeals too.
  EXPECT_EQ(Pick(news.Appeals(kNow), &News::Post::Code), (Texts{"nearly", "future"}));
}

TEST(LoginStampTest, OnlyUnfinishedCampaignsShowAndLoopingOnesComeLast) {
  // "full" has as many logins as panels and drops out; "loop" has more, but starts over. "off" has
  // the flag at 2, while 1.0 is taken for 1.
  const auto stamps = LoginStamp::MakeEnabled({}, ParseObject(R"({"loginstamp_mst_list": [
      {"cd": "loop", "is_enable_login": 1, "loop_flg": 1, "login_count": 4, "panels": [{}, {}]},
      {"cd": "full", "is_enable_login": 1, "login_count": 2, "panels": [{}, {}]},
      {"cd": "off", "is_enable_login": 2, "panels": [{}]},
      {"cd": "once", "is_enable_login": 1.0, "login_count": 1, "panels": [{}, {}]}]})"));
  ASSERT_EQ(Pick(stamps, &LoginStamp::Code), (Texts{"once", "loop"}));
  // The day is the panel to be stamped next: one login gives day 2. Four logins over two looping
  // panels leave none over, which gives day 1 again.
  EXPECT_EQ(stamps[0].GetDay(), 2);
  EXPECT_EQ(stamps[1].GetDay(), 1);
}

// The same code "x" stands in all three masters, so only the type of the present can tell which
// name is meant. In the item master it stands twice, and the first row wins.
TEST(LoginStampTest, PresentsAreNamedByTheFirstRowOfTheirOwnMaster) {
  LoginStampPresentDatabase database;
  database.Initialize(ParseObject(R"({"item": {"type": "item", "item_cd": "x"},
                                "avatar": {"type": "avatar", "item_cd": "x"},
                                "card": {"type": "card", "item_cd": "x"},
                                "odd": {"type": "odd", "item_cd": "x"}})"),
                      {ParseObject(R"({"item_cd": "x", "item_name": "Tea"})"),
                       ParseObject(R"({"item_cd": "x", "item_name": "Doubled"})")},
                      {ParseObject(R"({"item_cd": "x", "item_name": "Hat"})")},
                      {ParseObject(R"({"item_cd": "x", "name": "Star", "card_cd": "101"})")}, {});
  // A card's resource is named by its card_cd, 101, and not by the code of the present. An odd
  // type or a missing present gives empty names, not a failure.
  const Texts cases[] = {{"item", "Tea", "x"},
                         {"avatar", "Hat", "x"},
                         {"card", "Star", "101"},
                         {"odd", "", ""},
                         {"missing", "", ""}};
  for (const Texts& expected : cases) {
    const LoginStamp::Item item = LoginStamp::Present(database, expected[0]).item;
    EXPECT_EQ((Texts{expected[0], item.Name, item.resourceName}), expected);
  }
}

using StarterPackOfferTest = EngineTest;

TEST_F(StarterPackOfferTest, ShowsAtFirstAndAgainAfterAWholeDay) {
  const auto status = [](int remaining, int purchased = 0) {
    return JsonObject{{"remaining_time", remaining}, {"new48_is_purchase_flg", purchased}};
  };
  EXPECT_FALSE(MypageNew48SaleModal::IsDue(status(0)));
  EXPECT_FALSE(MypageNew48SaleModal::IsDue(status(100'000, 1)));
  EXPECT_TRUE(MypageNew48SaleModal::IsDue(status(100'000)));
  // The remaining time at this showing is what later checks are measured against, so it must be
  // stored before them. The offer is due again once the remaining time has fallen by 86400; a fall
  // of 86399 is not enough.
  MypageNew48SaleModal::RememberShown(status(100'000));
  EXPECT_FALSE(MypageNew48SaleModal::IsDue(status(100'000 - 86399)));
  EXPECT_TRUE(MypageNew48SaleModal::IsDue(status(100'000 - 86400)));
}

}  // namespace
}  // namespace meridian::home
