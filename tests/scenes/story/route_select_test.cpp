/*
 * Checks the story's route choice panel and the love point gauge by pressing buttons and reading
 * what is shown. A panel comes from a factory parsed out of markup, and the test must advance time
 * before the panel is ready and after each press.
 */
#include "scenes/story/missions/love_point_gauge.h"
#include "scenes/story/missions/mission_controller.h"
#include "tests/support/core_test.h"

namespace meridian::story {
namespace {

class RouteSelectTest : public CoreTest {
 protected:
  static Ref<MissionController> Create(MissionType type, int pointA, int pointB) {
    // The factory is built from inline markup that names just the route prefab, so another mission
    // type yields no panel.
    const auto factory = Template::Parse(R"(<Object><MissionControllerFactory
        _routeSelectPrefab="Prefabs/Story/RouteSelectMission"/></Object>)")
                             .Instantiate<MissionControllerFactory>();
    return factory->Create("12", {type, "12_route", 0, 0, RouteSelectCondition{20, 20}}, pointA,
                           pointB);
  }
  void PressAndWait(std::string_view button) {
    Press(Shown(button));
    Advance(0.5f);
  }
};

TEST_F(RouteSelectTest, ARouteOpensAtExactlyItsPointsAndAClosedOneLeadsToTheShop) {
  // Both routes need 20 points. A has exactly 20 and opens; B has 13, so the message shows the
  // missing 7.
  const auto panel = Create(MissionType::RouteSelect, 20, 13);
  std::vector<std::string> events;
  panel->OnEvent.AddListener(panel, [&](const std::string& event) { events.push_back(event); });
  Advance(3);
  ASSERT_TRUE(panel->IsReady());

  for (const std::string route : {"A", "B"}) {
    panel->Show();
    Advance(0.5f);
    EXPECT_TRUE(TextOf(Shown("Message")).find(">7<") != std::string::npos);
    PressAndWait("Peep" + route);
    EXPECT_FALSE(Shown("Top"));
    PressAndWait("Select" + route);
    EXPECT_FALSE(Shown("RouteSelectDialog"));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"a", "item_shop"}));
}

TEST_F(RouteSelectTest, AMissionWithoutATemplateGetsNoPanel) {
  EXPECT_FALSE(Create(MissionType::LetterAnnouncement, 0, 0));
}

TEST_F(RouteSelectTest, TheGaugeCapsEachRouteBeforeSumming) {
  Instantiate<LovePointGauge>("Prefabs/Story/LovePointGauge")->ShowLovePoint(150, 30);
  // Each side is capped at 100 first: 100 + 30 = 130, not 180. The bars draw 3 units a point, so
  // 300 and 90.
  EXPECT_EQ(TextOf(Shown("Total")), "130");
  EXPECT_FLOAT_EQ(Shown("Beloved", "Bar")->GetSize().x, 300);
  EXPECT_FLOAT_EQ(Shown("Loving", "Bar")->GetSize().x, 90);
}

}  // namespace
}  // namespace meridian::story
