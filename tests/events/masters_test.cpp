/*
 * Parses small hand-written replies into the records of the scenario, collect and elect events and
 * checks what each reader keeps, defaults or drops. Several tests feed one JSON object to two
 * kinds of record, because the kinds share a layout but differ in what they accept. Beyond
 * parsing, the records answer questions about fevers, stages, ranks and votes, and the inputs sit
 * on the boundaries of those answers. The tests share no state.
 */
#include <gtest/gtest.h>

#include "events/collect/collect_mst.h"
#include "events/common/fever/fever_utility.h"
#include "events/common/models/item_replies.h"
#include "events/common/models/style.h"
#include "events/elect/elect_mst.h"
#include "events/elect/user_elect_event.h"
#include "events/scenario/event_mst.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using events::BonusItem;
using GroupType = events::GroupedBonus::BonusGroupType;

TEST(ScenarioMaster, ReadsNestedRecordsAndGatesOptionalOnesByTheirFlags) {
  const EventMst::ScenarioEvent event(ParseObject(R"({
    "event_cd": "e1", "event_type": "birthday", "epilog_flg": 2, "event_epilog": {},
    "vote_flg": 1, "vote_chara_list": [{"vote_chara_cd": "3"}],
    "route_name_list": {"a": "dawn", "b": 5}, "fever_list": [{}],
    "bonus_list": [{"letter_list": [{"letter_cd": "l1"}]}],
    "story_list": [{"event_route_cd": "r", "chapter_list": [{"story_num": 2}]}],
    "bgm_list": [{"scene": "Top:Default", "sheet": "S", "sound_cd": "C"}],
    "event_chara": [{"chara_cd": "1", "event_chara_cd": "9"}]})"));
  EXPECT_EQ(event.EventType, scenario_event::ScenarioEventType::Birthday);
  // A flag opens its record only at 1: epilog_flg is 2, so the epilogue is left out although its
  // object is present, while vote_flg 1 lets the vote list through.
  EXPECT_FALSE(event.event_epilog);
  EXPECT_EQ(event.vote_chara_list->at(0).vote_chara_cd, "3");
  EXPECT_EQ(*event.route_name_list.at("a"), "dawn");
  // A name that is not text keeps its key but has no value, so at() succeeds and the result must
  // be tested before use.
  EXPECT_FALSE(event.route_name_list.at("b"));
  // The fever record in the input is empty; its event code is handed down from the enclosing
  // event.
  EXPECT_EQ(event.fever_list.at(0).event_cd, "e1");
  EXPECT_EQ(event.bonus_list.at(0).letter_list, std::vector<std::string>{"l1"});
  // A chapter carries the details of its story with it, so the route code can be read from the
  // chapter alone.
  EXPECT_EQ(event.story_list.at(0).chapter_list.at(0).parent.event_route_cd, "r");
  // The scene text "Top:Default" is matched as two parts, with case. A sound is named sheet/code,
  // and one without a sheet falls back to the built-in sheet.
  EXPECT_EQ(event.FindBgm("Top", "Default")->SoundName(), "S/C");
  EXPECT_EQ(events::Bgm(ParseObject(R"({"sound_cd": "1011"})")).SoundName(), "BUILDIN_BGM/1011");
  EXPECT_FALSE(event.FindBgm("top", "Default"));
  // The lookup goes by chara_cd, not event_chara_cd, so "9" finds nothing although the row
  // contains it.
  EXPECT_FALSE(event.FindEventChara("9"));
  // With no voices listed, the result is a blank record rather than a null, so its members can be
  // read directly.
  EXPECT_EQ(event.FindEventChara("1")->FindMissionStartVoice().voice_cd, "");
}

TEST(CollectMaster, OrdersRewardsAndDropsWhatItCannotRead) {
  const JsonObject json = ParseObject(R"({
    "event_wording": [{"ranking_notice": "first"}, {"ranking_notice": "second"}],
    "bonus_list": {"bonus": [{}, {"n": 1}, {"any": {
      "bonus_group_type": "vote_all_chara",
      "special_story_list": [{"special_story_cd": "s"}], "letter_list": [{"letter_cd": "l"}],
      "present_list": [{"type": "gold"}, {"type": "avatar", "avatar_item_cd": "a"}]}}]}})");
  const CollectMst::CollectEvent event(json);
  // The wording arrives as a list, of which only the first element is used.
  EXPECT_EQ(event.event_wording.ranking_notice, "first");
  // The usable bonus sits one level down under an arbitrary key. Elements without such a nested
  // record, {} and {"n": 1}, are dropped.
  ASSERT_EQ(event.bonus_list.bonus.size(), 1u);
  const auto& items = event.bonus_list.bonus[0].items;
  // Four entries become three because the "gold" present is not recognised. The rest are sorted by
  // display priority, which here reverses the order of the input: avatar, letter, story.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].avatar_cd, "a");
  EXPECT_TRUE(items[1].IsLetter());
  EXPECT_TRUE(items[2].IsSpecialStory());
  EXPECT_EQ(events::BonusItemDisplayPriority::GetPriority(items[1]), 4);
  // An unlisted type gets the largest possible value, so it ranks behind every listed one.
  EXPECT_EQ(events::BonusItemDisplayPriority::GetPriority({BonusItem::ItemType{5}}), INT_MAX);

  // The same group type text is unknown to the collect reader but understood by the elect reader,
  // so the two must not be swapped.
  EXPECT_EQ(event.bonus_list.bonus[0].bonus_group_type, GroupType::Unknown);
  EXPECT_TRUE(ElectMst::ElectEvent(json).bonus_list.bonus[0].IsAllCharaVoteBonus());
}

TEST(CollectMaster, FindsTheFigureForTheRemainingTouches) {
  const collect_event::Route route(ParseObject(R"({"stage_list": [
    {"stage_no": 2, "chara_base": {"face_type": "rest"}, "pattern_list": [
      {"touch_count": 1, "face_type": "shy"}, {"touch_count": 0, "face_type": "calm"}]},
    {"stage_no": 1}]})"));
  const auto& stage = route.stage_list.at(0);
  // With two patterns, 2 touches remaining means none made, which selects touch_count 0. With 1
  // remaining, touch_count 1 applies, and with 0 remaining no pattern matches and the base figure
  // is used.
  EXPECT_EQ(stage.GetCharaPatternByRemainCount(2).face_type, "calm");
  EXPECT_EQ(stage.GetCharaPatternByRemainCount(1).face_type, "shy");
  EXPECT_EQ(stage.GetCharaPatternByRemainCount(0).face_type, "rest");
  // The last stage is the one with the highest number, not the last in the list, and a route
  // without stages has no last stage.
  EXPECT_TRUE(route.IsLastStage(2));
  EXPECT_FALSE(route.IsLastStage(1));
  EXPECT_FALSE(collect_event::Route().IsLastStage(0));
}

TEST(FeverUtility, OnlyTheFirstRunningFeverCountsAndTheKitsDifferOnMixedOnes) {
  using namespace events::FeverUtility;
  // The periods overlap from 15 to 20, so time 20 shows which fever is consulted.
  const JsonObject json = ParseObject(R"({"fever_list": [
    {"type": "story", "started_at": 10, "ended_at": 20},
    {"type": "both", "started_at": 15, "ended_at": 30}]})");
  const CollectMst::CollectEvent collect(json);
  const ElectMst::ElectEvent vote(json);
  EXPECT_FALSE(InAnyFever(collect, 9));
  EXPECT_TRUE(InStoryFever(collect, 10));
  // At 20 both fevers run, but only the first counts. It is a story fever, so the minigame check
  // fails even though the second would satisfy it.
  EXPECT_FALSE(InMinigameFever(collect, 20));
  EXPECT_TRUE(InMinigameFever(collect, 30) && InStoryFever(collect, 30));
  EXPECT_FALSE(InAnyFever(collect, 31));
  EXPECT_TRUE(InAnyFever(vote, 30));
  // For the elect event a "both" fever counts as a fever but as neither particular kind, unlike in
  // the collect event above.
  EXPECT_FALSE(InMinigameFever(vote, 30) || InStoryFever(vote, 30));
}

TEST(ElectMaster, OverallRankingBonusesSortAfterTheCharacters) {
  const auto keysOf = [](const std::vector<std::string>& codes) {
    std::vector<events::RankingBonus> bonuses;
    for (const auto& code : codes) bonuses.emplace_back(JsonObject{{"vote_chara_cd", code}});
    const events::VoteCharaCodeToOrderKeyConverter converter(bonuses);
    std::vector<int64_t> keys;
    for (const auto& bonus : bonuses) keys.push_back(converter.Convert(bonus));
    return keys;
  };
  // A numeric code is its own sort key. The empty code, meaning the overall ranking, gets one more
  // than the highest character, 3 + 1 = 4, and the unreadable "x" lands after that. With no
  // characters at all, the overall key is 0 + 1 = 1.
  EXPECT_EQ(keysOf({"3", "1", "", "x"}), (std::vector<int64_t>{3, 1, 4, 6}));
  EXPECT_EQ(keysOf({""}), std::vector<int64_t>{1});
}

TEST(ElectReplies, StatusHasRanksOnlyAfterTheTally) {
  JsonObject json = ParseObject(R"({"ranking": 12, "rankin_flg": 1,
    "vote_chara_list": [{"vote_chara_cd": "2", "vote_count": 10}],
    "vote_specialpage_scene": {"name": "webview", "params": "{'url':'a%2Fb'}"}})");
  const elect_event::UserStatus early(json);
  // The reply already holds a rank of 12, but without the tally flag it is withheld: the rank
  // reads as -1 and the ranked-in flag as false.
  EXPECT_EQ(early.ranking(), -1);
  EXPECT_FALSE(early.rankin_flg());
  // The parameters arrive as text holding an object in single quotes, with the address
  // percent-encoded inside, so both layers are undone here.
  EXPECT_EQ(early.vote_specialpage_scene->scene_params->url, "a/b");
  // The quota is met when the votes equal it: 10 passes for 10 and fails for 11. A character
  // without a row fails even a quota of 0.
  EXPECT_TRUE(early.IsAllRouteVoteNormaCleared(10));
  EXPECT_FALSE(early.IsAllRouteVoteNormaCleared(11));
  EXPECT_FALSE(early.IsRouteVoteNormaCleared("3", 0));

  json.Set("ranking_tally_flg", 1);
  const elect_event::UserStatus tallied(json);
  EXPECT_EQ(tallied.ranking(), 12);
  // Once tallied, a character's score exists even if its row had no ranking data, and it then
  // reads as not ranked in.
  EXPECT_FALSE(tallied.vote_chara_list.at(0).ranking_score->rankin_flg);
}

TEST(ElectReplies, RankingRowsOfBothEventKindsAreToldApartByTheirKeys) {
  const JsonObject json = ParseObject(R"({"ranking_list": [
    {"total_collect_count": 5, "vote_count": 4, "avatar_point": 9},
    {"event_parameter": 7, "vote_parameter": 6, "avatar_point": 30}]})");
  // The keys of a row decide its event kind, while the class of the list decides which count is
  // its votes: the total for the overall list, the vote figure for a route list. Avatar points
  // appear only for scenario rows of the overall list. The 9 in the first row is therefore ignored
  // and reads as -1.
  const auto summarise = [](const elect_event::RankingListBase& list, int index) {
    const auto& row = list.ranking_list.at(index);
    return std::tuple(row.IsScenarioEvent(), row.HowManyVotes(), row.AvatarPoint());
  };
  EXPECT_EQ(summarise(elect_event::RankingList(json), 0), std::tuple(false, 5, -1));
  EXPECT_EQ(summarise(elect_event::RankingList(json), 1), std::tuple(true, 7, 30));
  EXPECT_EQ(summarise(elect_event::RouteRankingList(json), 0), std::tuple(false, 4, -1));
  EXPECT_EQ(summarise(elect_event::RouteRankingList(json), 1), std::tuple(true, 6, -1));
}

TEST(EventStyle, KeepsTheLowByteOfEachChannel) {
  const events::Style style(
      R"({"banner": {"font_color": {"r": 256, "g": 300, "a": 255}}, "chara": {"use_chara": 2}})");
  // Each channel wraps to 8 bits: 256 becomes 0 and 300 becomes 300 - 256 = 44, while the missing
  // blue reads as 0. A colour absent altogether is clear.
  EXPECT_EQ(style.banner.font_color, Color::FromBytes(0, 44, 0));
  // Here any nonzero number would not be proven by this line, but 2 does count as true, unlike the
  // optional-record flags of the scenario event.
  EXPECT_TRUE(style.chara.use_chara);
  EXPECT_EQ(style.chara.color_dodge, Color::Clear());
}

}  // namespace
}  // namespace meridian
