/*
 * Parses small hand-written replies of the collect and elect events and checks the models and list
 * rows made from them. The simpler tests read one model each: rank text, touch routes, lists,
 * early bonuses and banners. The two row tests go a step further and combine the event's master,
 * the user's status read through ReadBonusProgress and, for the pick-up rows, the early bonus list
 * and the story master. Missing parts are tested along with full ones, since a row must still be
 * built when a reply or a master is absent.
 */
#include "events/collect/bonus/collect_event_bonus_list_models.h"
#include "events/collect/user_collect_event.h"
#include "events/elect/user_elect_event.h"
#include "tests/support/core_test.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using EventRepliesTest = CoreTest;

TEST_F(EventRepliesTest, OnlyACollectEventShowsARankBeforeTheTally) {
  // A rank shows only when ranking is above 0 and rankin_flg is set. The second case separates the
  // events: with rank 12 before the tally, the collect event already shows it while the vote still
  // says that it is counting. Without a rank, both say unranked after the tally and counting
  // before it.
  const struct {
    int ranking, isRanked, isTallied;
    std::string collect, vote;
  } kCases[] = {
      {12, 1, 1, "第12名", "第12名"}, {12, 1, 0, "第12名", "統計中"}, {5, 0, 1, "未上榜", "未上榜"},
      {0, 1, 1, "未上榜", "未上榜"},  {5, 0, 0, "統計中", "統計中"},
  };
  for (const auto& each : kCases) {
    const JsonObject status{{"ranking", each.ranking},
                            {"rankin_flg", each.isRanked},
                            {"ranking_tally_flg", each.isTallied}};
    EXPECT_EQ(collect_event::UserStatus(status).DisplayRank(), each.collect);
    EXPECT_EQ(elect_event::UserStatus(status).DisplayRank(), each.vote);
  }
}

TEST(CollectReplies, StatusFollowsTheTouchRoutes) {
  const collect_event::UserStatus status(ParseObject(R"({"touch_select_route_cd": "b",
    "touch_route_list": [{"touch_route_cd": "a", "clear_flg": 1},
                         {"touch_route_cd": "b", "stage_no": 2}]})"));
  EXPECT_EQ(status.GetCurrentRoute()->stage_no, 2);
  EXPECT_TRUE(status.IsRouteCleared("a"));
  // Route b carries no clear_flg and c is not in the list; both count as not cleared.
  EXPECT_FALSE(status.IsRouteCleared("b") || status.IsRouteCleared("c"));
  EXPECT_FALSE(status.IsAllRouteCleared());
  // An empty status has no current route, so callers must test the result before using it. With no
  // routes there is none left uncleared, so IsAllRouteCleared is true.
  EXPECT_FALSE(collect_event::UserStatus().GetCurrentRoute());
  EXPECT_TRUE(collect_event::UserStatus().IsAllRouteCleared());
}

TEST(CollectReplies, ListsKeepTheServersOrder) {
  const JsonObject reply = ParseObject(R"({
    "ranking_list": [{"rank": 2, "total_collect_count": 7}, {"rank": 1}],
    "border_ranking_list": [{"rank": 100}],
    "history": [{"history_type": 2, "history_date": 4000000000}],
    "collect_modal": {"touch_bonus": [{"bonus_cd": "b", "touch_bonus_cd": "t"}]},
    "route_cd": "route", "vote_chara_cd": "3"})");
  const collect_event::RankingList ranking(reply);
  EXPECT_EQ(ranking.ranking_list.at(0).total_collect_count, 7);
  EXPECT_EQ(ranking.border_ranking_list.at(0).rank, 100);
  const auto use = events::ItemHistory(reply).history.at(0);
  EXPECT_EQ(use.history_type, events::ItemHistory::HistoryInfo::HistoryType::Use);
  // This date is larger than a signed 32-bit integer can hold, so the field has to be wider.
  EXPECT_EQ(use.history_date, 4000000000);
  EXPECT_EQ(events::ItemUse(reply).collect_modal.touch_bonus.at(0).bonus_cd, "b");
  EXPECT_EQ(events::TouchSelect(reply).route_cd, "route");
  // The same reply read as an elect event takes its route from vote_chara_cd, not from route_cd.
  EXPECT_EQ(elect_event::TouchSelect(reply).route_cd, "3");
}

TEST(CollectReplies, AnEarlyBonusStaysEarnedOnceReceived) {
  const events::BonusEarlylist list(
      ParseObject(R"({"early_bonus_list": [{"bonus_cd": "gold", "status": 3, "limit": 90000}]})"));
  // FindByBonusCode gives an empty result for an unknown code, as the last check shows; gold is in
  // the list, so it can be dereferenced here.
  const events::EarlyBonus& bonus = *list.FindByBonusCode("gold");
  EXPECT_TRUE(bonus.IsEarned());
  EXPECT_FALSE(bonus.IsAvaiable() || bonus.IsExpired());
  // 90000 seconds are one day and one hour, and Days counts whole days only.
  EXPECT_EQ(bonus.Duration.Days(), 1);
  EXPECT_FALSE(list.FindByBonusCode("silver"));
}

TEST_F(EventRepliesTest, AnEarlyBonusShowsItsTimeLeftOrThatItIsOverAndItsOwnEarning) {
  const collect_event::CollectEvent mst(ParseObject(R"({"bonus_list": {"bonus": [
      {"s": {"bonus_cd": "s", "bonus_group_type": "early_silver", "order_no": 1}},
      {"g": {"bonus_cd": "g", "bonus_group_type": "early_gold", "order_no": 2}},
      {"x": {"bonus_cd": "x", "bonus_group_type": "early_gold", "order_no": 3}},
      {"c": {"bonus_cd": "c", "bonus_group_type": "touch_chara_clear", "order_no": 4,
             "touch_route_cd": "r", "special_story_list": [{"special_story_cd": "st"}]}}]}})"));
  const collect_event::UserStatus status(
      ParseObject(R"({"touch_route_list": [{"touch_route_cd": "r", "clear_flg": 1}]})"));
  // The limit of 90061 seconds is 25 hours, 1 minute and 1 second. The text keeps hours above 24
  // instead of turning them into days, pads the minutes to two digits and drops the seconds.
  const events::BonusEarlylist early(ParseObject(R"({"early_bonus_list": [
      {"bonus_cd": "s", "status": 1, "limit": 90061},
      {"bonus_cd": "g", "status": 2},
      {"bonus_cd": "x", "status": 4}]})"));
  const collect_event::BonusProgress progress = collect_event::ReadBonusProgress(status);
  // The matching story comes second, so the ticket has to be found by special_story_cd and not by
  // position.
  const std::vector<JsonObject> stories = {
      ParseObject(R"({"special_story_cd": "other"})"),
      ParseObject(R"({"special_story_cd": "st", "ticket_cd": "st_1"})")};
  const auto rows = collect_event::MakePickUpRows(mst, progress, early,
                                                  collect_event::kCollectBonusList, stories);
  ASSERT_EQ(rows.size(), 4);
  // The route's bonus gives a story: its row offers it instead of a mark, and has no count-down.
  EXPECT_TRUE(rows[3].isStory && rows[3].HasStatus() && !rows[3].countDownActive);
  EXPECT_EQ(rows[3].storyTicket, "st_1");
  EXPECT_FALSE(rows[0].isStory || rows[0].isEarned || !rows[0].HasStatus());
  // Being earned and being over are separate: g is both, x is over without having been earned. The
  // last row is earned through its cleared route r, not through the early list.
  const struct {
    bool earned;
    const char* text;
  } kExpected[] = {
      {false, "剩餘 25 小時 01 分"}, {true, "已超過期限"}, {false, "已超過期限"}, {true, ""}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].isEarned, kExpected[i].earned) << i;
    EXPECT_EQ(rows[i].countdownText, kExpected[i].text) << i;
  }
  // Without an early bonus list the row stays, but its countdown is empty rather than over.
  const auto withoutMasters =
      collect_event::MakePickUpRows(mst, progress, {}, collect_event::kCollectBonusList);
  EXPECT_EQ(withoutMasters[0].countdownText, "");
  // Without the stories' master there is no ticket, and the button does nothing.
  EXPECT_EQ(withoutMasters[3].storyTicket, "");
}

TEST_F(EventRepliesTest, CollectionRewardsRiseByTouchesAndTheOverflowIsNeverMarkedEarned) {
  const collect_event::CollectEvent mst(ParseObject(R"({"use_unit_count": 3,
    "collect_item_overflow_count": 60, "collect_item_coefficient": 15,
    "bonus_list": {"collection_bonus": [
      {"collect_item_count": 90, "present_list": [{"type": "item", "present_cd": "gold"}]},
      {"over_flow_flg": 1, "present_list": [{"type": "item", "present_cd": "drink"}]},
      {"collect_item_count": 6, "present_list": [{"type": "card", "present_cd": "c"}]},
      {"collect_item_count": 6, "present_list": [{"type": "item", "present_cd": "gem"}]}]}})"));
  // Past the overflow's first count too: it comes again and again, and is never marked.
  const collect_event::UserStatus status(ParseObject(R"({"total_collect_count": 90})"));
  // Counts become touches by dividing by the 3 items a touch uses: 6 gives 2 and 90 gives 30. The
  // overflow first comes at 60 + 15 = 75 items, which is touch 25, and then every 15 items, which
  // is 5 touches.
  const auto rows =
      collect_event::MakeCollectionRows(mst, collect_event::ReadBonusProgress(status),
                                        collect_event::kCollectBonusList, {.useUnitCount = 3});
  const struct {
    const char* present;
    const char* condition;
    bool earned;
  } kExpected[] = {
      {"gem", "累計觸碰 2 次", true},
      {"c", "累計觸碰 2 次", true},
      {"gold", "累計觸碰 30 次", true},
      {"drink", "累計觸碰 25 次起，每觸碰 5 次", false},
  };
  ASSERT_EQ(rows.size(), std::size(kExpected));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].item.present_cd, kExpected[i].present) << i;
    EXPECT_EQ(rows[i].condition, kExpected[i].condition) << i;
    EXPECT_EQ(rows[i].isEarned, kExpected[i].earned) << i;
  }
}

TEST(CollectReplies, OnlyOpenBannersAreListed) {
  // The second argument is the present time, 100. Start and end both include their own second, so
  // banner 4 is open for exactly that moment. Banner 2 starts one second later, banner 3 ended one
  // second earlier, and an end of -1 or no end at all leaves a banner open.
  const events::BannerList list(ParseObject(R"({"banner_list": [
    {"order": 1, "start": 100}, {"order": 2, "start": 101}, {"order": 3, "end": 99},
    {"order": 4, "start": 100, "end": 100}, {"order": 5, "end": -1}]})"),
                                100);
  std::vector<int> orders;
  for (const auto& banner : list.banner_list) orders.push_back(banner.order);
  EXPECT_EQ(orders, (std::vector{1, 4, 5}));
}

}  // namespace
}  // namespace meridian
