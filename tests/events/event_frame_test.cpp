/*
 * Checks the parts that event screens share: the menu's buttons, the banners' time limits, the
 * fever rows, the frame width and the text gradient. Most tests are tables of cases run through a
 * function that maps data to a state or text. The menu's rules are tested that way through
 * StateFor and StateOf, and then on the real template, whose buttons must match the table that the
 * rules use. The kept-menu test depends on its order of opening, closing and letting time pass.
 */
#include "events/collect/collect_kit.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/common/frame/menu.h"
#include "events/common/views/banners.h"
#include "events/elect/elect_kit.h"
#include "events/scenario/common/scenario_event_menu.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "platform/controls/button.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using events::MenuButton;

struct Shown {
  bool shown, interactable;
  // Lets one EXPECT_EQ compare both flags of a button.
  bool operator==(const Shown&) const = default;
};

// An id that the table lacks is reported as a failure with its name, and the test goes on with
// both flags false.
Shown ShownFor(std::string_view id, const events::MenuState& state) {
  for (const MenuButton& button : events::kScenarioMenu) {
    if (button.id != id) continue;
    const auto each = events::StateOf(button, state);
    return {each.isShown, each.isInteractable};
  }
  ADD_FAILURE() << id;
  return {};
}

TEST(EventMenu, TheMastersFlagsAndTheEntryDecideTheButtons) {
  const EventMst::ScenarioEvent bare(ParseObject(R"({"event_cd": "e1", "combinedsale_cd": "s1"})"));
  const EventMst::ScenarioEvent full(ParseObject(R"({"event_cd": "e1", "fever_list": [{}],
    "event_prologue_ticket_cd": "t0", "epilog_flg": 1, "vote_flg": 1})"));
  const struct {
    const EventMst::ScenarioEvent* event;
    bool entered;
    const char* id;
    Shown expected;
  } kCases[] = {
      {&bare, false, "RouteStatusButton", {true, false}},
      {&bare, true, "RouteStatusButton", {true, true}},
      {&bare, false, "FriendButton", {true, false}},
      {&bare, true, "FeverScheduleButton", {true, false}},
      {&full, false, "FeverScheduleButton", {true, true}},
      {&bare, true, "PrologButton", {false, true}},
      {&full, true, "PrologButton", {true, true}},
      {&bare, true, "EpilogButton", {false, true}},
      {&full, true, "EpilogButton", {true, true}},
      {&bare, true, "HistoryButton", {false, true}},
      {&full, true, "HistoryButton", {true, true}},
      {&bare, false, "HelpButton", {true, true}},
  };
  // Two kinds of rule meet here. A missing entry or an empty fever list leaves the button in view
  // but disabled, while missing prologue, epilogue or vote data hide the button and leave it
  // enabled. The fever list works without entry, and a single empty row in it is enough.
  for (const auto& each : kCases) {
    const auto state = ScenarioEventMenuModal::StateFor(*each.event, each.entered);
    EXPECT_EQ(ShownFor(each.id, state), each.expected) << each.id << " " << each.entered;
  }
  const auto state = ScenarioEventMenuModal::StateFor(bare, true);
  for (const MenuButton& button : events::kScenarioMenu) {
    // The fever schedule and the prologue have no scene action to name. The other buttons carry a
    // code, the sale's "s1" for the combined sale and the event's "e1" for the rest.
    const auto action = events::ActionOf(button, state);
    if (button.action == MenuButton::kFeverSchedule || button.action == MenuButton::kPrologue) {
      EXPECT_TRUE(action.name.empty());
      continue;
    }
    EXPECT_EQ(action.param.GetAsString("code"), button.action == "combinedsale" ? "s1" : "e1");
  }
}

class EventBannerTest : public EngineTest {};

TEST_F(EventBannerTest, TheTimeLeftShowsUntilItEndsAndThenTheExpiryForAnEnteredPlayer) {
  const struct {
    int64_t left;
    int got, limited;
    bool entered;
    const char* text;  // empty when hidden
  } kCases[] = {
      {3725, 0, 0, false, "剩餘 01 小時 02 分"},
      {360000, 0, 0, false, "剩餘 100 小時 00 分"},
      {0, 0, 0, true, ""},
      {0, 0, 1, true, "已超過期限"},
      {0, 0, 1, false, ""},
      {120, 1, 1, true, "已超過期限"},
      {120, 1, 1, false, "剩餘 00 小時 02 分"},
      {120, 1, 0, true, "剩餘 00 小時 02 分"},
      {-5, 1, 0, true, ""},
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the seconds are dropped; 360000 show as
  // 100 hours, not as days. The expiry needs an entered player and the limit flag, and then either
  // no time left or a banner already taken, which wins over the 120 seconds remaining. Otherwise
  // zero or less hides the text.
  for (const auto& each : kCases) {
    const events::BannerList::Banner banner(JsonObject{
        {"limit_time", each.left}, {"get_flg", each.got}, {"is_limit_flg", each.limited}});
    EXPECT_EQ(events::BannerLimitText(events::kScenarioKit, banner, each.entered).value_or(""),
              each.text)
        << each.left << " " << each.got << each.limited << each.entered;
  }
}

TEST_F(EventBannerTest, ACollectEventsBannerCountsDownFromZeroAndExpiresOnceTaken) {
  const struct {
    int64_t left;
    int got, limited;
    const char* text;  // empty when hidden
  } kCases[] = {
      {3661, 0, 0, "剩餘 01 小時 01 分"},
      {0, 0, 0, "剩餘 00 小時 00 分"},
      {0, 1, 1, "已超過期限"},
      {120, 1, 0, "剩餘 00 小時 02 分"},
      {-1, 0, 0, ""},
      {-1, 0, 1, "已超過期限"},
  };
  // Here zero still counts as time left and shows 00 and 00; the text goes away only below zero.
  // With the limit flag set, a taken banner or a negative time shows the expiry, even though the
  // player passed in has not entered.
  for (const auto& each : kCases) {
    const events::BannerList::Banner banner(JsonObject{
        {"limit_time", each.left}, {"get_flg", each.got}, {"is_limit_flg", each.limited}});
    // Both kits must give the same text, so a rule changed for one of them fails here.
    for (const events::Kit* kit : {&events::kCollectKit, &events::kElectKit}) {
      EXPECT_EQ(events::BannerLimitText(*kit, banner, false).value_or(""), each.text)
          << each.left << " " << each.got << each.limited;
    }
  }
}

class EventMenuTemplateTest : public EngineTest {};

TEST_F(EventMenuTemplateTest, EveryButtonOfTheTableIsInTheTemplateAndListed) {
  const auto menu = Instantiate<ScenarioEventMenuModal>("Prefabs/ScenarioEventMenuModal");
  ASSERT_TRUE(menu);
  // One more than the table, for the close button, which the next test finds at the end of the
  // list.
  EXPECT_EQ(menu->Buttons.size(), std::size(events::kScenarioMenu) + 1);
  for (const MenuButton& button : events::kScenarioMenu) {
    EXPECT_TRUE(menu->FindButton(button.id)) << button.id;
  }
  EXPECT_TRUE(menu->RouteStatusButton() && menu->FriendButton());
}

// The scene keeps its menu: closed by its own button, even as it fades out, it opens again with
// the buttons set up for the state of the new opening.
TEST_F(EventMenuTemplateTest, AKeptMenuClosesAndOpensAgainWithTheNewState) {
  const auto menu = Instantiate<ScenarioEventMenuModal>("Prefabs/ScenarioEventMenuModal");
  ASSERT_TRUE(menu);
  const Ref<GameObject> host = GameObject::Create("Scene");
  host->SetActive(false);  // Its start would look for an active event.
  const Ref<events::EventScene> root = host->AddComponent<ScenarioEventScene>();
  const int close = static_cast<int>(menu->Buttons.size()) - 1;
  const auto fever = [&] { return menu->FindButton("FeverScheduleButton")->IsInteractable(); };
  const auto epilogue = [&] { return menu->FindButton("EpilogButton")->Object().IsActive(); };

  // The qualified name calls the base class's Open, which takes a finished state, so no event has
  // to be loaded.
  menu->EventMenuModal::Open(root, {.isEntered = false, .hasFever = false, .hasEpilogue = false});
  Advance(1);
  ASSERT_TRUE(menu->IsShowing());
  EXPECT_FALSE(fever() || epilogue() || menu->RouteStatusButton()->IsInteractable());

  // The first round waits 2 seconds after closing, the second only 0.05, to reopen the menu in the
  // middle of its fade. The epilogue is on in the first round and off in the second, so a button
  // left over from the previous opening would show.
  for (const float fading : {2.0f, 0.05f}) {
    menu->OnClickButton(menu, close);
    Advance(fading);
    ASSERT_TRUE(menu) << fading;
    EXPECT_EQ(menu->IsShowing(), fading < Modal::FadeTime) << fading;
    menu->EventMenuModal::Open(root,
                               {.isEntered = true, .hasFever = true, .hasEpilogue = fading > 1});
    Advance(1);
    EXPECT_TRUE(menu->IsShowing()) << fading;
    EXPECT_TRUE(fever() && menu->RouteStatusButton()->IsInteractable()) << fading;
    EXPECT_EQ(epilogue(), fading > 1) << fading;
  }
}

TEST_F(EventBannerTest, ACollectFeverRowIsMarkedWithTheWholeMultiplierOfItsKind) {
  const collect_event::CollectEvent mst(ParseObject(R"({"event_cd": "e", "fever_list": [
      {"type": "story", "coefficient_story": 2},
      {"type": "minigame", "coefficient_story": 2, "coefficient_minigame": 3.5},
      {"type": "both", "coefficient_story": 3, "coefficient_minigame": 2},
      {"type": "minigame", "coefficient_minigame": 1.5},
      {"type": "Story", "coefficient_story": 2, "coefficient_minigame": 2}]})"));
  const struct {
    bool isDouble, isTriple;
  } kRows[] = {{true, false}, {false, true}, {true, false}, {false, false}, {false, false}};
  ASSERT_EQ(mst.fever_list.size(), std::size(kRows));
  // A row uses the coefficient of its own kind: the second has 2 for the story, but as a minigame
  // row it takes 3.5, whose whole part marks it triple. 1.5 is cut to 1 and gets no mark. Kinds
  // are matched by case, so "Story" gets none either, yet its text is still filled.
  for (size_t index = 0; index < std::size(kRows); ++index) {
    const events::FeverRow row =
        collect_event::CollectEventFeverScheduleModal::RowOf(mst.fever_list[index]);
    EXPECT_EQ(row.IsDouble(), kRows[index].isDouble) << index;
    EXPECT_EQ(row.IsTriple(), kRows[index].isTriple) << index;
    EXPECT_FALSE(row.text.empty()) << index;
  }
}

TEST(EventMenuFrame, OnlyAScreenWiderThanTheStandardWidensTheFrames) {
  const struct {
    Vec2 screen;
    float width;  // 0 when the frames keep theirs
  } kCases[] = {{{1080, 2160}, 0},       {{750, 1334}, 0},  {{1080, 1920}, 375.1875f},
                {{1536, 2048}, 500.25f}, {{1125, 2436}, 0}, {{0, 0}, 0}};
  // The width is the screen's aspect times 667: 1080 / 1920 * 667 = 375.1875. 750 by 1334 is the
  // standard itself and gives exactly 375, so nothing is widened. A screen of zero size must give
  // no width rather than a division by zero.
  for (const auto& each : kCases) {
    const auto width = events::EventMenuFrame::FrameWidth(each.screen);
    EXPECT_FLOAT_EQ(width ? *width : 0, each.width) << each.screen.x << "x" << each.screen.y;
  }
}

TEST(EventGradient, TintsFromTheBottomToTheTopAndAFlatMeshInBetween) {
  const Color bottom = Color::FromBytes(255, 0, 0);
  const Color top = Color::FromBytes(0, 0, 255);
  const auto tinted = [&](std::vector<float> heights, Color under = Color::White()) {
    std::vector<Vertex> vertices;
    for (const float y : heights) vertices.push_back({{0, y}, {}, under});
    // Changes the vertices in place, multiplying each colour by the gradient's colour at its
    // height between the lowest and the highest vertex.
    events::TopToBottomGradient::ApplyGradient(vertices, bottom, top);
    std::vector<Color> colors;
    for (const Vertex& vertex : vertices) colors.push_back(vertex.color);
    return colors;
  };
  // Heights are relative, so 0 gets the bottom colour and 10 the top one. A single vertex or a
  // flat mesh has no span to divide by and takes the middle, half red and half blue. The cyan
  // vertex shows the product: times red it is black, times blue it is blue.
  EXPECT_EQ(tinted({0, 10, 10, 0}), (std::vector{bottom, top, top, bottom}));
  EXPECT_EQ(tinted({5}), (std::vector{Color::FromBytes(128, 0, 128)}));
  EXPECT_EQ(tinted({3, 3}), (std::vector(2, Color::FromBytes(128, 0, 128))));
  EXPECT_EQ(tinted({0, 10}, Color::FromBytes(0, 255, 255)),
            (std::vector{Color::FromBytes(0, 0, 0), Color::FromBytes(0, 0, 255)}));
  EXPECT_TRUE(tinted({}).empty());

  // A white gradient must leave the mesh as it was, the alpha of 40 included, hence the copy taken
  // before the call.
  std::vector<Vertex> white{{{0, 0}, {}, Color::FromBytes(10, 20, 30, 40)}, {{0, 8}, {}, {}}};
  const auto before = white;
  events::TopToBottomGradient::ApplyGradient(white, Color::White(), Color::White());
  EXPECT_EQ(white[0].color, before[0].color);
  EXPECT_EQ(white[1].color, before[1].color);
}

}  // namespace
}  // namespace meridian
