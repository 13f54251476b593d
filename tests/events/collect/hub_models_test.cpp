/*
 * Checks the functions that turn an event's master data and the player's status into what the
 * screens show: the partner choice, the event's top page, the ranking rows and the reward names.
 * Most tests share one small master and vary the status, since the status picks the route, stage
 * or bonus and the master supplies its words. Much of the cover is for data that does not match:
 * codes that the master lacks, values of the wrong type, and a unit of zero, which must not be
 * divided by.
 */
#include <gtest/gtest.h>

#include "events/collect/bonus_data_loader.h"
#include "events/collect/mypage/collect_event_mypage_models.h"
#include "events/collect/partner/collect_event_change_partner_models.h"
#include "events/collect/ranking/collect_event_ranking.h"
#include "tests/support/parse_json.h"

namespace meridian::collect_event {
namespace {

// One route with three stages, the last without a voice, and one bonus at six items. The unit is
// how many items one touch costs; the tests pass 2, or 0 for an event without a unit.
CollectEvent Master(int unit) {
  return CollectEvent(ParseObject(R"({"event_cd": "e", "use_unit_count": )" + std::to_string(unit) +
                                  R"(, "route_list": [
    {"route_cd": "a", "route_name": "A", "stage_list": [
      {"stage_no": 1, "voice_sheet": "V", "voice_cd": "a1", "voice_text": "first"},
      {"stage_no": 2, "voice_sheet": "V", "voice_cd": "a2", "voice_text": "second"},
      {"stage_no": 3}]}],
    "bonus_list": {"collection_bonus": [
      {"collect_bonus_cd": "c6", "collect_item_count": 6, "present_list": [
        {"type": "item", "present_cd": "p_gold", "item_cd": "gold"}]}]}})"));
}

UserStatus Status(const std::string& json) { return UserStatus(ParseObject(json)); }

TEST(CollectPartnerChoice, RoutesKeepTheStatusOrderAndLightOnlyStagesBehind) {
  const CollectEvent mst = Master(2);
  const UserStatus status = Status(R"({"touch_select_route_cd": "a", "touch_route_list": [
      {"touch_route_cd": "a", "stage_no": 3},
      {"touch_route_cd": "lost", "stage_no": 1, "clear_flg": 1}]})");
  const auto routes = MakeChangePartnerRoutes(mst, status);
  // A route that the master lacks keeps its row, so the list has the length and order of the
  // status.
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[0].RouteName, "A");
  EXPECT_TRUE(routes[0].SelectFlg);
  EXPECT_EQ(routes[1].RouteName, "");  // The master lacks it.
  // Route "a" has no clear_flg, and one uncleared route is enough for false.
  EXPECT_FALSE(AreAllRoutesCleared(status));

  // The player stands at stage 3 of 3, so stages 1 and 2 lie behind and are lit.
  const auto rows = MakeStageRows(mst.route_list[0], routes[0]);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].IsActive && rows[1].IsActive);
  EXPECT_FALSE(rows[2].IsActive);  // Where she stands is not cleared yet.
  EXPECT_TRUE(rows[2].IsLast && !rows[1].IsLast);

  ChangePartnerRoute cleared = routes[0];
  // With the route cleared, the stage she stands at is lit as well.
  cleared.ClearFlg = true;
  EXPECT_TRUE(MakeStageRows(mst.route_list[0], cleared)[2].IsActive);
  // An empty list counts as all cleared, so a caller that needs at least one route has to check
  // for that itself.
  EXPECT_TRUE(AreAllRoutesCleared(Status(R"({"touch_route_list": []})")));

  // Codes of the wrong type read as none: no nameless routes, none of them her partner.
  const auto spoiled =
      MakeChangePartnerRoutes(mst, Status(R"({"touch_select_route_cd": 7, "touch_route_list": [
          {"touch_route_cd": 1, "stage_no": "1"}, {"touch_route_cd": 2}, {"touch_route_cd": "a"}]})"));
  // The numeric codes 1 and 2 are dropped. The row for "a" stays although it has no stage number.
  ASSERT_EQ(spoiled.size(), 1u);
  EXPECT_EQ(spoiled[0].RouteName, "A");
  // The selected code 7 is not a string and so selects nothing.
  EXPECT_FALSE(spoiled[0].SelectFlg);
}

TEST(CollectPartnerChoice, OnlyTheVeryFirstChoiceHasItsGuideAndNoWayBack) {
  // Both conditions are needed: the tutorial has not ended and no partner is selected yet. Either
  // one failing gives false.
  EXPECT_TRUE(IsFirstChoice(Status(R"({"tutorial_end_flg": 0})")));
  EXPECT_FALSE(IsFirstChoice(Status(R"({"tutorial_end_flg": 0, "touch_select_route_cd": "a"})")));
  EXPECT_FALSE(IsFirstChoice(Status(R"({"tutorial_end_flg": 1})")));
  // Items ever received less items used: 12345 - 2345 = 10000.
  EXPECT_EQ(ItemsLeft(Status(R"({"total_get_collect_count": 12345, "total_collect_count": 2345})")),
            10000);
}

TEST(CollectMypage, CountsAreTouchesOfTheUnitAndNoneWithoutOne) {
  const UserStatus status = Status(
      R"({"total_get_collect_count": 31, "total_collect_count": 10, "next_collect_count": 5})");
  const MypageCounts two = CountsOf(Master(2), status);
  // 31 received less 10 used leaves 21 items. The 10 used make 10 / 2 = 5 touches, and the 5 items
  // to the next bonus make 5 / 2 = 2, rounded down.
  EXPECT_EQ(two.have, 21);
  EXPECT_EQ(two.totalTouches, 5);
  EXPECT_EQ(two.touchesToNextBonus, 2);
  const MypageCounts none = CountsOf(Master(0), status);
  // Without a unit the counts are zero, not the raw number of items.
  EXPECT_EQ(none.totalTouches, 0);
  EXPECT_EQ(none.touchesToNextBonus, 0);
}

TEST(CollectMypage, ThePartnerGreetsFromTheStageSheStandsAtElseFromTheVoiceMaster) {
  const CollectEvent mst = Master(2);
  const JsonObject voices = ParseObject(R"({
      "g1": {"sheet": "W", "voice_cd": "g1", "message_text": "welcome"},
      "a2": {"sheet": "W", "voice_cd": "a2", "message_text": "not the stage's"}})");
  const MypageVoice voice = ChooseMypageVoice(
      mst, Status(R"({"touch_select_route_cd": "a", "voice_cd": "a2", "touch_route_list": [
          {"touch_route_cd": "a", "stage_no": 2}]})"),
      voices);
  // Stage 2 has its own words, so they win over the voice master's entry for a2, which the status
  // also names. The sound's name is the sheet, a slash and the code.
  EXPECT_EQ(voice.messageText, "second");
  EXPECT_EQ(voice.soundName, "V/a2");
  // A stage without a voice is silent.
  EXPECT_EQ(ChooseMypageVoice(mst, Status(R"({"touch_select_route_cd": "a", "touch_route_list": [
                                  {"touch_route_cd": "a", "stage_no": 3}]})"),
                              voices)
                .soundName,
            "");
  // Without such a stage, or a route the master has, the status names the words.
  const MypageVoice fallback =
      ChooseMypageVoice(mst, Status(R"({"touch_select_route_cd": "x", "voice_cd": "g1"})"), voices);
  // Route "x" is not in the master, so the status's voice code is looked up in the voice master
  // instead.
  EXPECT_EQ(fallback.messageText, "welcome");
  EXPECT_EQ(fallback.soundName, "W/g1");
  // Stage 9 does not exist and falls back in the same way. This differs from stage 3 above, which
  // exists without a voice and therefore stays silent.
  EXPECT_EQ(ChooseMypageVoice(mst, Status(R"({"touch_select_route_cd": "a", "voice_cd": "g1",
                                  "touch_route_list": [{"touch_route_cd": "a", "stage_no": 9}]})"),
                              voices)
                .messageText,
            "welcome");
  // A code that the master lacks says nothing.
  const MypageVoice none =
      ChooseMypageVoice(mst, Status(R"({"touch_select_route_cd": "x", "voice_cd": "zz"})"), voices);
  EXPECT_EQ(none.messageText, "");
  EXPECT_EQ(none.soundName, "");
}

TEST(CollectMypage, TheNextBonusShowsItsFirstReward) {
  const CollectEvent mst = Master(2);
  const auto item = NextCollectionBonusItem(mst, Status(R"({"collect_bonus_cd": "c6"})"));
  // The assert guards the dereference below, because the result is empty when no bonus matches.
  ASSERT_TRUE(item);
  EXPECT_EQ(item->present_cd, "p_gold");
  EXPECT_FALSE(NextCollectionBonusItem(mst, Status(R"({"collect_bonus_cd": ""})")));
}

TEST(CollectRanking, ScoresAreTouchesOfTheUnitAndItemsWithoutOne) {
  const UserInfo info(ParseObject(
      R"({"rank": 4, "nickname": "n", "friend_search_code": "c", "total_collect_count": 10})"));
  // 10 items at 3 a touch are 3 touches, with the remainder dropped. With a unit of 0 the 10 items
  // themselves are the score.
  EXPECT_EQ(ToPagerRow(info, 3).scores, std::vector<int64_t>{3});
  EXPECT_EQ(ToPagerRow(info, 0).scores, std::vector<int64_t>{10});
  EXPECT_EQ(ToPagerRow(info, 2).rank, 4);
}

TEST(CollectBonusNames, ACountShowsFromTwoAndTheStarsOnlyWhereAskedAndThereAreAny) {
  // A name is found in two steps: present/mst maps the present code to a type, an item code and a
  // count, and the table of that type maps the item code to a name. So p_card leads to c1, which
  // is "Tide" with four stars.
  const PresentCatalogue catalogue(Response(ParseObject(R"({"header": {"status": "200"},
    "response": [
      {"action": "present/mst", "data": {
        "p_card": {"type": "card", "item_cd": "c1", "item_count": 1},
        "p_cards": {"type": "card", "item_cd": "c2", "item_count": 3},
        "p_gold": {"type": "item", "item_cd": "gold", "item_count": 1200},
        "p_rares": {"type": "card", "item_cd": "c1", "item_count": 2}}},
      {"action": "item/mst", "data": [{"item_cd": "gold", "item_name": "Gold"}]},
      {"action": "card/mst", "data": [
        {"item_cd": "c1", "card_cd": "c1", "name": "Tide", "rarity": 4},
        {"item_cd": "c2", "card_cd": "c2", "name": "Dusk"}]},
      {"action": "story/special", "data": [{"special_story_cd": "s", "title": "Low tide"}]}]})"),
                                            true));
  using Type = events::BonusItem::ItemType;
  const auto reward = [](Type type, const char* present) {
    return events::BonusItem{.item_type = type, .present_cd = present};
  };
  // The first text is with stars asked for, the second without. Dusk has no rarity and gets no
  // star line even when asked, a count of 1 is not written, and an unknown present gives an empty
  // name.
  const struct {
    events::BonusItem item;
    const char *display, *plain;
  } kCases[] = {
      {reward(Type::Card, "p_card"), "Tide\n★4", "Tide"},
      // The count follows the name directly, in plain digits.
      {reward(Type::Card, "p_cards"), "Dusk×3", "Dusk×3"},
      {reward(Type::Item, "p_gold"), "Gold×1200", "Gold×1200"},
      {reward(Type::Card, "p_rares"), "Tide×2\n★4", "Tide×2"},
      {reward(Type::Item, "none"), "", ""},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(PresentNameOf(catalogue, each.item, true), each.display) << each.display;
    // Leaving the stars out also leaves out the line break before them.
    EXPECT_EQ(PresentNameOf(catalogue, each.item, false), each.plain) << each.plain;
  }
}

}  // namespace
}  // namespace meridian::collect_event
