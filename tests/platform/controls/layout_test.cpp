/*
 * Lays out small scenes and compares the resulting boxes, mostly as text. BoxOf measures downwards
 * from the top left corner of Root, while y on the screen goes up, so a scene that uses it needs
 * an object of that name. Beyond plain placing, the tests change texts, sizes and activity and
 * check that the layout settles within one frame, and they vary the screen to check safe areas and
 * the portrait column.
 */
#include "platform/controls/layout/layout.h"

#include "platform/text/text.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

class LayoutTest : public ControlsTest {
 protected:
  /// "left top width height", from the top left corner of the object "Root".
  std::string BoxOf(std::string_view name) const {
    const Rect root = GetScreenRect(Named("Root"));
    const Rect box = GetScreenRect(Named(name));
    return fmt::format("{} {} {} {}", std::lround(box.x - root.x),
                       std::lround(root.Max().y - box.Max().y), std::lround(box.width),
                       std::lround(box.height));
  }
};

TEST_F(LayoutTest, PlacesChildren) {
  // In the first column, padding 10, height 20 and spacing 5 put the box at 35, centred at (200 -
  // 50) / 2 = 75. In the second, 300 less 80 and two spacings leaves 200, shared 1 to 3 as 50 and
  // 150, so the box starts at 50 + 10. In the third, the inactive, filling and ignored children
  // take no room. In the nested row, 200 less two paddings of 5 and the 30 leaves 160.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Column id="Root" size="200 300" padding="10" spacing="5">
            <Object height="20"/><Object id="It" size="50 40"/></Column>)",
       "75 35 50 40"},
      {R"(<Column id="Root" size="200 300" spacing="10">
            <Object grow="1"/><Object id="It" grow="3"/><Object height="80"/></Column>)",
       "0 60 200 150"},
      {R"(<Column id="Root" size="200 300" align="Right" valign="Bottom">
            <Object id="It" size="50" pivot="0 0"/><Object height="99" active="false"/>
            <Object fill="0"/><Object size="99" ignoreLayout="true"/></Column>)",
       "150 250 50 50"},
      {R"(<Row id="Root" size="300 100" spacing="10">
            <Object size="40"/><Object grow="1"/><Object id="It" size="60 20"/></Row>)",
       "240 40 60 20"},
      {R"(<Column id="Root" width="200"><Object height="10"/>
            <Row padding="5"><Object size="30"/><Object id="It" grow="1"/></Row></Column>)",
       "35 15 160 30"},
      {R"(<Grid id="Root" width="250" cellSize="100 50" spacing="10">
            <Object/><Object/><Object id="It"/></Grid>)",
       "20 60 100 50"},
      {R"(<Grid id="Root" width="320" columns="3" spacing="10">
            <Object height="70"/><Object id="It"/></Grid>)",
       "110 0 100 70"},
  };
  // The grids end the table: 250 holds two cells of 100 with a spacing of 10, and the 40 left over
  // is split to both sides, so the third cell starts the second line at 20, 60. Three columns in
  // 320 are (320 - 20) / 3 = 100 wide, and the tallest child sets the line's height.
  for (const auto& [xml, box] : cases) {
    Show(xml);
    EXPECT_EQ(BoxOf("It"), box) << xml;
  }
}

TEST_F(LayoutTest, FollowsChangesInTheSameFrame) {
  Show(R"(<Column id="Root" width="200">
            <Row><Object size="80 10"/><Text id="Label" fontSize="40" text="子午"/></Row>
            <Object id="Gap" height="10"/><Object id="It" height="10"/></Column>)");
  // The label is a single line of 50 here, and the gap adds 10.
  EXPECT_EQ(BoxOf("It"), "0 60 200 10");

  Get<Text>("Label").SetText("子午港鐘塔");
  Step();
  // The object of 80 leaves 120, room for three characters of 40, so five take two lines of 50.
  // The root grows to 100 + 10 + 10.
  EXPECT_EQ(BoxOf("Label"), "80 0 120 100");
  EXPECT_EQ(BoxOf("Root"), "0 0 200 120");

  Named("Gap").SetSizeDelta({200, 30});
  Step();
  EXPECT_EQ(BoxOf("It"), "0 130 200 10");

  Named("Gap").SetActive(false);
  Step();
  EXPECT_EQ(BoxOf("It"), "0 100 200 10");

  // Once settled, the layout has to leave the scene alone, so further frames count no change.
  const auto changes = Engine::GetChangeCount();
  Step(3);
  EXPECT_EQ(Engine::GetChangeCount(), changes);
}

TEST_F(LayoutTest, CopyOfALaidOutRowStillFitsItsOwnText) {
  Show(R"(<Column id="Root" width="100"><Text id="Label" fontSize="40" text="子"/></Column>)");
  Named("Root").SetActive(false);
  // The label has been laid out already, and its copy must not hold on to that size when its own
  // text grows.
  const Ref<GameObject> copy = Named("Label").Clone(Named("Root"));
  copy->GetComponent<Text>()->SetText("子午港");
  RebuildLayout(*canvas);
  // Two characters of 40 fit into 100, so three take two lines, and the original's single line
  // makes the root 150 high. RebuildLayout gets there without a frame, although Root is inactive.
  EXPECT_EQ(copy->GetSize(), Vec2(100, 100));
  EXPECT_EQ(Named("Root").GetSize().y, 150);
}

TEST_F(LayoutTest, SizeFitterOverridesAGivenSizeUntilItIsSwitchedOff) {
  Show(R"(<Text id="Label" size="100 10" fontSize="40" text="子午港"><SizeFitter/></Text>)");
  EXPECT_EQ(Named("Label").GetSize().y, 100);
  Get<SizeFitter>("Label").SetEnabled(false);
  Get<Text>("Label").SetText("子");
  Step();
  // Once off, the fitter leaves its last size standing, though a single character needs only 50.
  EXPECT_EQ(Named("Label").GetSize().y, 100);
}

TEST_F(LayoutTest, SafeAreaAvoidsTheNotchOnce) {
  Show(R"(<Object id="Outer" fill="safe"><Object id="Inner" fill="safe"/></Object>)");
  engine->SetScreen({1500, 2668}, {.top = 100, .bottom = 40});
  Step();
  // The size is in units of two pixels: (2668 - 100 - 40) / 2 = 1264. If Inner took the insets off
  // again, 1194 would be left.
  EXPECT_EQ(Named("Inner").GetSize(), Vec2(750, 1264));
}

// A screen that opts into the portrait column keeps its canvas to a centred column of at most 3:4
// on a wider screen, framed as that shape would be; its backdrop still covers the whole screen.
TEST_F(LayoutTest, PortraitColumnKeepsAScaledCanvasToAColumnOfAWideScreen) {
  struct Case {
    Vec2 screen;
    bool column;
    std::string canvas, backdrop, content;  // Screen rectangles "x y width height".
  };
  // A height of 750 allows a width of 562.5, which starts at (1334 - 562.5) / 2 = 385.75; both are
  // rounded. 1536 by 2048 is exactly 3:4 and is kept whole.
  const Case cases[] = {
      {{1334, 750}, true, "386 0 563 750", "0 0 1334 750", "386 0 563 750"},
      {{1334, 750}, false, "0 0 1334 750", "0 0 1334 750", "0 0 1334 750"},
      {{750, 1334}, true, "0 0 750 1334", "0 0 750 1334", "0 0 750 1334"},
      {{1536, 2048}, true, "0 0 1536 2048", "0 0 1536 2048", "0 0 1536 2048"},
      {{2000, 2000}, true, "250 0 1500 2000", "0 0 2000 2000", "250 0 1500 2000"},
  };
  for (const Case& c : cases) {
    engine->SetScreen(c.screen, {.left = 60, .right = 60});
    const std::string column = c.column ? "<PortraitColumn/>" : "";
    const Ref<GameObject> root = Build("<Object>" + column +
                                       R"(<Canvas id="Canvas"><CanvasScaler attach="true"/>
      <Object id="Backdrop" fill="screen"/><Object id="Content" fill="safe"/></Canvas></Object>)");
    Step();
    const auto box = [&](std::string_view name) {
      const Rect rect = GetScreenRect(*root->FindDescendant(name));
      return fmt::format("{} {} {} {}", std::lround(rect.x), std::lround(rect.y),
                         std::lround(rect.width), std::lround(rect.height));
    };
    const std::string where = fmt::format("{}x{} column {}", c.screen.x, c.screen.y, c.column);
    EXPECT_EQ(box("Canvas"), c.canvas) << where;
    EXPECT_EQ(box("Backdrop"), c.backdrop) << where;
    // A column away from the sides is clear of what keeps the screen's sides.
    const bool away = c.canvas != c.backdrop;
    // Where canvas and backdrop agree, the table's content is not read, and the box follows from
    // the insets of 60 at each side.
    EXPECT_EQ(box("Content"),
              away ? c.content : fmt::format("60 0 {:g} {:g}", c.screen.x - 120, c.screen.y))
        << where;
    // Removed before the next case sets another screen, so that each case has its scene to itself.
    root->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace meridian
