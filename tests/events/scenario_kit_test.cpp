/*
 * Checks the rules that event screens share: request parameters, parsed replies, name and bonus
 * lookups, the choice of chapter, asset paths, style files and the music cue. Most tests run a
 * table of small inputs straight through the parsing types and helper functions. Two fixtures
 * bring in the engine, one for a result that is saved and loaded again and one for a component on
 * a built object. The rule tests for names, the secret ending and the current chapter share one
 * fixed event, so a change to its data can move the expectations of several of them.
 */
#include <set>

#include "events/common/assets_loader.h"
#include "events/common/frame/event_scene.h"
#include "events/common/models/style.h"
#include "events/scenario/common/event_style_test.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/common/utility.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using namespace scenario_event;

TEST(ScenarioActions, EveryPathIsAnEventPathOnceAndCarriesTheEventsCode) {
  std::set<std::string_view> paths;
  for (const std::string_view path : ActionNames::All) {
    EXPECT_TRUE(path.starts_with("event/")) << path;
    // Inserting into a set reports false for a value already there, so two actions with the same
    // path fail here.
    EXPECT_TRUE(paths.insert(path).second) << path;
  }
  const ScenarioEvent event(ParseObject(R"({"event_cd": "e7"})"));
  // The caller passes its own event_cd, "x", but the request must carry "e7": the event's code
  // wins over the caller's, while other parameters such as event_route_cd go through unchanged.
  const RequestParam param =
      EventAction(ActionNames::EventStoryList, event, {{"event_route_cd", "r"}, {"event_cd", "x"}});
  EXPECT_EQ(param.ActionName, "event/story/list");
  EXPECT_EQ(param.ApiParameters.Members().GetAsString("event_cd"), "e7");
  EXPECT_EQ(param.ApiParameters.Members().GetAsString("event_route_cd"), "r");
  // It expects the scenario events' refusal of their period wherever it is sent.
  EXPECT_TRUE(param.Refusals.contains(Statuses::NotPeriodScenarioEventError));
}

TEST(ScenarioReplies, StatusReadsChaptersRoutesAndStages) {
  // Story "0" reads chapter 1 just as "1" does, while "4" and an empty text read none.
  const struct {
    const char* story;
    std::vector<int> chapters;
  } kChapters[] = {{"0", {1}}, {"1", {1}}, {"2", {2}}, {"3", {3}}, {"4", {}}, {"", {}}};
  for (const auto& each : kChapters) {
    const UserStatus status(JsonObject{{"story_status", each.story}});
    // Chapter 0 is tried as well, and it does not count as being read even when the story number
    // is "0".
    for (int num = 0; num <= 4; ++num) {
      const bool expected = std::ranges::count(each.chapters, num) > 0;
      EXPECT_EQ(status.IsReadingChapter(num), expected) << each.story << " " << num;
    }
  }
  // A status that lacks route_type counts as branched; it takes an explicit "0" to say that the
  // route has not branched yet.
  EXPECT_TRUE(UserStatus().IsBranched());
  EXPECT_FALSE(UserStatus(JsonObject{{"route_type", "0"}}).IsBranched());
  // The two answers do not overlap: 1 to 3 mean that a partner is selected, 4 means that the end
  // is past and no longer counts as selected, and 0 is neither.
  const struct {
    int status;
    bool selected, postEnd;
  } kStatuses[] = {
      {0, false, false}, {1, true, false}, {2, true, false}, {3, true, false}, {4, false, true}};
  for (const auto& each : kStatuses) {
    const UserStatus status(JsonObject{{"user_status", each.status}});
    EXPECT_EQ(status.DidSelectPartner(), each.selected) << each.status;
    EXPECT_EQ(status.IsPostEnd(), each.postEnd) << each.status;
  }
  // 4 and 5 count as strangers just as 0 does, while 2 and 3 are neither stranger nor friend, so
  // one answer cannot be had by negating the other.
  for (int each = 0; each <= 5; ++each) {
    const FriendStatus status(JsonObject{{"friend_status", each}});
    EXPECT_EQ(status.IsStranger(), each == 0 || each == 4 || each == 5) << each;
    EXPECT_EQ(status.IsFriend(), each == 1) << each;
  }
  // The reply gives the values after the game, so the earlier ones are worked back: stamina was
  // consumed, 40 + 10 = 50, and gold was added, 50 - 20 = 30.
  const MinigameHistory game(ParseObject(
      R"({"after_stamina_p": 40, "consumed_stamina_p": 10, "after_gold": 50, "add_gold": 20})"));
  EXPECT_EQ(game.BeforeStaminaP(), 50);
  EXPECT_EQ(game.BeforeGold(), 30);
}

class ScenarioTicketResultTest : public EngineTest {};

TEST_F(ScenarioTicketResultTest, ASavedResultComesBackOnlyForItsRouteAndMission) {
  // Before anything is saved, Load gives an empty result and not a ticket filled with defaults.
  EXPECT_FALSE(StoryCompleteticket::Load("r1", "m1"));
  const StoryCompleteticket result(ParseObject(R"({"chapter_order_no": 2, "mission_cd": "m1",
    "mission_group_cd": "119", "route_end": 1, "first_chara_clear_flg": 1,
    "route_clear_bonus": ["1eb", "peb"], "next_ticket_cd": "t9"})"));
  // The ticket's data holds a mission code but no route code, so the route has to be handed to
  // Save for Load to compare later.
  result.Save("r1");
  const auto loaded = StoryCompleteticket::Load("r1", "m1");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->chapter_order_no, 2);
  EXPECT_EQ(loaded->mission_group_cd, "119");
  // The flags arrive as the number 1 and must still read as true after the round trip through
  // saving.
  EXPECT_TRUE(loaded->route_end && loaded->first_chara_clear_flg);
  EXPECT_EQ(loaded->route_clear_bonus, (std::vector<std::string>{"1eb", "peb"}));
  EXPECT_EQ(loaded->next_ticket_cd, "t9");
  // One code is right and the other wrong in each call, so matching just the route or just the
  // mission is not enough.
  EXPECT_FALSE(StoryCompleteticket::Load("r1", "m2"));
  EXPECT_FALSE(StoryCompleteticket::Load("r2", "m1"));
}

// Built once on first use and handed out by const reference, so a test may keep references into
// it. The tests rely on its irregular entries: the name of r2 is a number, r1 names ending a
// twice, b1 is both an eb and a feb bonus, r1 has a c chapter without a c name, and r2 has a c
// name without a c chapter.
const ScenarioEvent& RulesEvent() {
  static const ScenarioEvent event(ParseObject(R"({"event_cd": "e1",
    "route_name_list": {"r1": "Tide", "r2": 3},
    "end_name_list": [{"event_route_cd": "r1", "route_type": "a", "end_name": "Harbour"},
                      {"event_route_cd": "r1", "route_type": "a", "end_name": "Second"},
                      {"event_route_cd": "r1", "route_type": "b", "end_name": "Lantern"},
                      {"event_route_cd": "r2", "route_type": "c", "end_name": "Hush"}],
    "story_list": [
      {"event_route_cd": "r1", "chapter_list": [
        {"story_num": 1, "route_type": "0"}, {"story_num": 2, "route_type": "0"},
        {"story_num": 3, "route_type": "b"}, {"story_num": 4, "route_type": "c"}]},
      {"event_route_cd": "r2", "chapter_list": [{"story_num": 1, "route_type": "a"}]}],
    "bonus_list": [{"event_bonus_cd": "b1", "bonus_type": "eb"},
                   {"event_bonus_cd": "b1", "bonus_type": "feb"},
                   {"event_bonus_cd": "b2", "bonus_type": "eb"}]})"));
  return event;
}

TEST(ScenarioRules, NamesFallBackToEmptyAndTheFirstOfRepeatedKeysWins) {
  const ScenarioEvent& event = RulesEvent();
  EXPECT_EQ(Utility::GetRouteName(event, "r1"), "Tide");
  // A name of the wrong JSON type gives the same empty text as r9, a route that is not listed.
  EXPECT_EQ(Utility::GetRouteName(event, "r2"), "");
  EXPECT_EQ(Utility::GetRouteName(event, "r9"), "");
  // Route and type must match together. A name for ending c exists, but under r2, so r1 with c
  // gives nothing.
  const struct {
    const char* route;
    const char* type;
    const char* name;
  } kEnds[] = {{"r1", "a", "Harbour"},
               {"r1", "b", "Lantern"},
               {"r1", "0", ""},
               {"r1", "c", ""},
               {"r2", "c", "Hush"}};
  for (const auto& each : kEnds) {
    const UserStatus status(JsonObject{{"event_route_cd", each.route}, {"route_type", each.type}});
    EXPECT_EQ(Utility::CurrentRouteEndName(event, status), each.name) << each.route << each.type;
  }
  const auto& chapter = event.story_list[0].chapter_list[2];
  // With an empty last argument the chapter's own type, b, picks the name. A given type replaces
  // it, and of the two a entries on r1 the first one is used.
  EXPECT_EQ(Utility::ToEndNameString(event, chapter, ""), "Lantern");
  EXPECT_EQ(Utility::ToEndNameString(event, chapter, "a"), "Harbour");

  EXPECT_EQ(BonusFinder::FindByBonusCode(event, "b1")->bonus_type, "eb");
  // Both eb bonuses count as entry bonuses, b1 and b2, while the single feb entry makes up the
  // first-entry list.
  EXPECT_EQ(BonusFinder::FindEntryBonus(event).size(), 2u);
  EXPECT_EQ(BonusFinder::FindFirstEntryBonus(event).size(), 1u);
  EXPECT_TRUE(BonusFinder::FindAllEpilogueItem(event).empty());
  EXPECT_FALSE(BonusFinder::EventParameterBonus(event, "b9"));
}

TEST(ScenarioRules, TheSecretEndingOpensOnBothEndingsOfTheOwnRoute) {
  // Both endings must be cleared on the player's own route, so a on r1 and b on r2 do not add up.
  // On r2 both are cleared, yet it stays closed: it has a name for ending c but no c chapter. An
  // empty or unlisted route stays closed even when the clear list repeats that same code.
  const struct {
    const char* route;
    const char* clears;
    bool open;
  } kCases[] = {
      {"r1", R"([{"event_route_cd": "r1", "route": "a"}, {"event_route_cd": "r1", "route": "b"}])",
       true},
      {"r1", R"([{"event_route_cd": "r1", "route": "a"}])", false},
      {"r1", R"([{"event_route_cd": "r1", "route": "a"}, {"event_route_cd": "r2", "route": "b"}])",
       false},
      {"r2", R"([{"event_route_cd": "r2", "route": "a"}, {"event_route_cd": "r2", "route": "b"}])",
       false},
      {"", R"([{"event_route_cd": "", "route": "a"}, {"event_route_cd": "", "route": "b"}])",
       false},
      {"r9", R"([{"event_route_cd": "r9", "route": "a"}, {"event_route_cd": "r9", "route": "b"}])",
       false},
  };
  for (const auto& each : kCases) {
    const StoryList list(ParseObject(std::string(R"({"clear_chara_list": )") + each.clears + "}"));
    const UserStatus status(JsonObject{{"event_route_cd", each.route}});
    EXPECT_EQ(Utility::IsOpenRouteEndC(RulesEvent(), status, list), each.open) << each.clears;
  }
}

TEST(ScenarioRules, TheCurrentChapterFollowsTheBranchOrTheStoryNumber) {
  // With route_type "0" the story number picks the chapter, and "0" reads as 1. After branching
  // the type decides instead: type b gives chapter 3 although the story number is 1. A number
  // without a chapter, or an unlisted route, gives no chapter.
  const struct {
    const char* route;
    const char* type;
    const char* story;
    int chapter;  // 0 for none
  } kCases[] = {{"r1", "0", "0", 1}, {"r1", "0", "2", 2}, {"r1", "b", "1", 3},
                {"r1", "c", "0", 4}, {"r1", "0", "7", 0}, {"r9", "0", "0", 0}};
  for (const auto& each : kCases) {
    const UserStatus status(JsonObject{
        {"event_route_cd", each.route}, {"route_type", each.type}, {"story_status", each.story}});
    const auto chapter = Utility::CurrentStoryChapter(RulesEvent(), status, StoryList());
    EXPECT_EQ(chapter ? chapter->story_num : 0, each.chapter) << each.type << each.story;
  }
}

TEST(ScenarioRules, ParameterItemsAreFoundByTheirCategoryInTheMaster) {
  const auto master = ParseObject(R"({"rows": [{"item_cd": "i1", "category_cd": "nml_001"},
    {"item_cd": "i2", "category_cd": "nml_008"}]})")
                          .GetAsArray("rows");
  // The category decides: nml_008 counts and nml_001 does not. An item that the master lacks, i9,
  // is passed over and the search goes on, and i2 counts even with an item_count of 0, because
  // presence in the list is enough.
  const struct {
    const char* owned;
    bool has;
  } kCases[] = {{R"([{"item_cd": "i1"}])", false},
                {R"([{"item_cd": "i9"}, {"item_cd": "i2", "item_count": 0}])", true},
                {"[]", false}};
  for (const auto& each : kCases) {
    const JsonObject list = ParseObject(std::string(R"({"item_list": )") + each.owned + "}");
    EXPECT_EQ(Utility::hasEventParameterUpItem(master, list), each.has) << each.owned;
  }
}

TEST(EventAssets, OnlyPathsInsideTheEventsFolderAreRead) {
  // Both the code and the path can cause a refusal. In the third row the three ".." steps merely
  // undo the three folders before them, which would leave e2/logo.png still under e1, and the path
  // is refused all the same. A leading slash, a backslash and an empty code are refused too.
  const struct {
    const char* code;
    const char* path;
    const char* full;  // empty when refused
  } kCases[] = {
      {"e1", "common/bg.png", "/e1/common/bg.png"},
      {"e1", "scenes/mypage/routes/r1.png", "/e1/scenes/mypage/routes/r1.png"},
      {"e1", "common/routes/thumbnail/../../../e2/logo.png", ""},
      {"..", "common/bg.png", ""},
      {"e1/../e2", "common/bg.png", ""},
      {"", "common/bg.png", ""},
      {"e1", "/common/bg.png", ""},
      {"e1", "common\\bg.png", ""},
  };
  for (const auto& each : kCases) {
    const ScenarioEvent event(JsonObject{{"event_cd", each.code}});
    EXPECT_EQ(events::AssetsLoader::FullPath(event, each.path).value_or(""), each.full)
        << each.code << " " << each.path;
    // A notice that has the code alone reads through the same rule.
    EXPECT_EQ(events::AssetsLoader::FullPath(std::string_view(each.code), each.path).value_or(""),
              each.full)
        << each.code << " " << each.path;
  }
}

TEST(EventStylePreview, TakesOnlyCharactersNamedAsFiguresAndWithAFace) {
  // The accepted names have four parts joined by single underscores, and the number may have more
  // than one digit. A trailing underscore leaves the last part empty and is refused, as is a slash
  // inside the name. A well-formed name still needs a face.
  const struct {
    const char* baseNo;
    const char* faceType;
    bool previewable;
  } cases[] = {
      {"keeper_1_stand_a", "smile", true},   {"keeper_12_stand_b", "shy", true},
      {"keeper_1_stand_a", "", false},       {"1", "smile", false},
      {"keeper_1_stand", "smile", false},    {"keeper__1_stand", "smile", false},
      {"keeper_1_stand_", "smile", false},   {"../1_stand_a", "smile", false},
      {"keeper_1/_stand_a", "smile", false}, {"", "smile", false},
  };
  for (const auto& [baseNo, faceType, previewable] : cases) {
    EXPECT_EQ(EventStyleTest::IsPreviewable({baseNo, faceType}), previewable) << baseNo;
  }
}

TEST(EventStyle, TheCharaKeyTurnsTheEventsOwnPicturesOn) {
  // An empty chara object is enough to set isResourceOpt, since the presence of the key counts and
  // not its contents. Fields left out inside it take neutral values.
  const events::Style withChara(R"({"chara": {}, "logo": {"normal": {"pos": {"x": 12, "y": 3.5},
    "size": {"x": 300, "y": 120}}}})");
  EXPECT_TRUE(withChara.isResourceOpt);
  EXPECT_FALSE(withChara.chara.use_chara);
  EXPECT_EQ(withChara.chara.color_dodge, Color::Clear());
  EXPECT_EQ(withChara.logo.normal.pos, (Vec2{12, 3.5f}));
  EXPECT_EQ(withChara.logo.normal.size, (Vec2{300, 120}));
  // Each logo stands alone: the epilog one, which is not given, stays at 0 by 0 and does not copy
  // the normal one.
  EXPECT_EQ(withChara.logo.epilog.size, (Vec2{0, 0}));
  EXPECT_FALSE(events::Style(R"({"logo": {"normal": {}}})").isResourceOpt);
  EXPECT_FALSE(events::Style(R"({"chara": {"use_chara": true}})").chara.use_chara);
  // Colour channels come as bytes from 0 to 255, and an alpha of 255 equals what FromBytes gives
  // when no alpha is passed.
  EXPECT_EQ(
      events::Style(R"({"band_base": {"font_color": {"r": 255, "g": 128, "b": 0, "a": 255}}})")
          .band_base.font_color,
      Color::FromBytes(255, 128, 0));

  // A missing file, text that is not JSON and JSON that is not an object all end in the fallback
  // style. Its font colours must have some alpha, or the text drawn with them could not be seen.
  const events::Style fallback = events::Style::Fallback();
  for (const std::optional<std::string>& file :
       {std::optional<std::string>(), std::optional<std::string>("not json"),
        std::optional<std::string>("[]")}) {
    const events::Style style = events::Style::FromFile(file);
    EXPECT_EQ(style.band_base.font_color, fallback.band_base.font_color);
    EXPECT_NE(style.band_base.font_color.a, 0);
    EXPECT_NE(style.banner.font_color.a, 0);
    EXPECT_FALSE(style.isResourceOpt);
  }
  // An empty object is a readable file, so it does not get the fallback: a colour that it leaves
  // out becomes clear.
  EXPECT_EQ(events::Style::FromFile("{}").banner.font_color, Color::Clear());
}

class EventSoundPlayerTest : public EngineTest {};

TEST_F(EventSoundPlayerTest, AnOddOrMissingCueKeepsTheOneBefore) {
  // A player starts on BUILDIN_BGM/1001 with no restart. When a cue is refused, its restart flag
  // is dropped with it: "loud" and "10x" both carry restart_flg 1, yet Restart stays false.
  const struct {
    const char* json;
    const char* path;
    bool restart;
  } kCases[] = {
      {R"({"sound_cd": "1004", "restart_flg": 1})", "BUILDIN_BGM/1004", true},
      {R"({"sound_cd": "loud", "restart_flg": 1})", "BUILDIN_BGM/1001", false},
      {R"({"sound_cd": "10x", "restart_flg": 1})", "BUILDIN_BGM/1001", false},
      {R"({"sound_cd": ""})", "BUILDIN_BGM/1001", false},
  };
  for (const auto& each : kCases) {
    // Each row builds a new player, so a cue taken in one row cannot hide a failure in the next.
    const auto object = Build("<Object><EventSoundPlayer/></Object>");
    const auto player = object->GetComponent<events::EventSoundPlayer>();
    const events::Bgm bgm(ParseObject(each.json));
    player->Init(&bgm);
    EXPECT_EQ(player->SoundPath, each.path) << each.json;
    EXPECT_EQ(player->Restart, each.restart) << each.json;
    // Null leaves the player as it was, which in the first row means the cue just set and not the
    // starting one.
    player->Init(nullptr);
    EXPECT_EQ(player->SoundPath, each.path) << each.json;
  }
}

}  // namespace
}  // namespace meridian
