/*
 * Drives scroll views by pulls, the wheel and direct calls, then checks where the content stands.
 * Each test gets the same tree anew: a vertical list with a horizontal strip inside it and a
 * scrollbar bound to it. A check between Pull and LetGo sees the drag itself; one after Advance
 * sees what the release set going.
 */
#include "platform/controls/scroll_view.h"

#include "platform/controls/button.h"
#include "platform/controls/scrollbar.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

class ScrollViewTest : public ControlsTest {
 protected:
  // The column stacks 100 + 300 + 1900 + 100 = 2400 units in a view of 400, so the list scrolls by
  // up to 2000. The numbers expected below rest on these heights.
  ScrollViewTest() {
    Show(R"(<ScrollView id="List" size="400" verticalScrollbar="#Bar">
              <Column id="Rows">
                <ScrollView id="Strip" height="100" horizontal="true">
                  <Object id="Cards" width="1000"/>
                </ScrollView>
                <Button id="Row" height="300"/>
                <Object id="Filler" height="1900"/>
                <Object id="Last" height="100"/>
              </Column>
              <Scrollbar id="Bar" anchor="right-stretch" width="20" handle="#Handle">
                <Object id="Handle" fill="0"/>
              </Scrollbar>
            </ScrollView>)");
  }

  ScrollView& List() const { return Get<ScrollView>("List"); }
  // Runs from 0 at the top to 2000 at the end, and below 0 where the content is pulled past its
  // top.
  float Scrolled() const { return Named("Rows").GetAnchoredPosition().y; }
};

TEST_F(ScrollViewTest, DragTakesThePressFromAButtonAndGlidesToRest) {
  Get<Button>("Row").OnClick.AddListener(Owner::App(), [] { ADD_FAILURE() << "clicked"; });
  Pull(CenterOf("Row"), {0, 200});
  EXPECT_FALSE(Get<Button>("Row").IsPressed());
  // About 20 of the 200 units pulled do not move the content; the glide must then add over 70.
  EXPECT_NEAR(Scrolled(), 180, 1);
  LetGo();
  Advance(4);
  EXPECT_GT(Scrolled(), 250);
  EXPECT_EQ(List().Velocity, Vec2(0));
}

// A speed across the list, as a list's jump to its top gives, moves nothing and dies at once, so
// that a still screen can rest.
TEST_F(ScrollViewTest, ASpeedAlongAnAxisThatDoesNotScrollDiesAndTheScreenRests) {
  List().Velocity = {-100, -100};
  Advance(2);
  EXPECT_EQ(List().Velocity, Vec2(0));
  EXPECT_TRUE(engine->IsAtRest());
}

TEST_F(ScrollViewTest, ElasticEndGivesAndSpringsBackWhileAClampedOneHolds) {
  Pull(CenterOf("Row"), {0, -200});
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -150);
  LetGo();
  Advance(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);

  List().MovementType = ScrollView::Movement::Clamped;
  Pull(CenterOf("Row"), {0, -200});
  EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(ScrollViewTest, NestedViewsEachTakeTheirOwnDirection) {
  Pull(CenterOf("Strip"), {-150, 20});
  LetGo();
  EXPECT_LT(Named("Cards").GetAnchoredPosition().x, -100);
  EXPECT_EQ(Scrolled(), 0);

  // The pointer was left 20 above the strip's centre, within its height of 100, yet a vertical
  // wheel moves the list.
  Send(WheelInput{{0, -0.1f}});
  EXPECT_GT(Scrolled(), 0);
  Pull(CenterOf("Strip"), {20, 150});
  EXPECT_GT(Scrolled(), 100);
}

TEST_F(ScrollViewTest, PositionScrollbarAndEventAgree) {
  float reported = -1;
  List().OnValueChanged.AddListener(Owner::App(), [&](Vec2 position) { reported = position.y; });
  // 1 is the top and 0 the end, so 0.75 stands (1 - 0.75) * 2000 = 500 down.
  List().SetVerticalNormalizedPosition(0.75f);
  Step();
  EXPECT_FLOAT_EQ(Scrolled(), 500);
  EXPECT_FLOAT_EQ(reported, 0.75f);
  EXPECT_FLOAT_EQ(Get<Scrollbar>("Bar").GetValue(), 0.75f);

  Pull(CenterOf("Handle"), {0, 400});
  LetGo();
  EXPECT_FLOAT_EQ(reported, 1);

  List().ScrollIntoView(Named("Last"));
  EXPECT_FLOAT_EQ(Scrolled(), 2000);
}

TEST_F(ScrollViewTest, ContentThatShrinksToFitReturnsToTheTop) {
  List().SetVerticalNormalizedPosition(0);
  // Only 200 units remain in a view of 400, while the list still stands 2000 down.
  Named("Filler").SetActive(false);
  Named("Row").SetActive(false);
  Advance(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);
  EXPECT_EQ(List().GetVerticalNormalizedPosition(), 1);
  EXPECT_FALSE(Named("Bar").IsActive());
}

}  // namespace
}  // namespace meridian
