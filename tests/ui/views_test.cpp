/*
 * Drives the scrolling list, grid, paged list, tabs and picker through a canvas, using scrolls,
 * messages and taps. The list tests build their own markup and compare each row with a position
 * worked out separately from the data. The grid, paging and first tab tests load a sample scene
 * instead, where a ShowView message selects the view for the grid and paging. Views keep cells
 * they no longer need and hide them, so many checks tell the cells that exist from those that are
 * active.
 */
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "tests/platform/controls/controls_test.h"
#include "ui/pickers/picker_list_view.h"
#include "ui/samples/sample_views.h"
#include "ui/views/tab_view.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/toggle.h"

namespace meridian {
namespace {

/// Each item is its row's height.
class HeightList : public DataListView<float> {
  float CellHeightAtIndex(int index) override { return GetData().at(index); }
};

class HeightRow : public ListViewCell<float> {
 public:
  // Counts how often the row is given an item, which shows how much work scrolling causes. The
  // height itself is applied by the list.
  void UpdateContent(const float&) override { ++bindings; }

  int bindings = 0;
};

MERIDIAN_COMPONENT(HeightList);
MERIDIAN_COMPONENT(HeightRow);

class ViewsTest : public ControlsTest {
 protected:
  // The viewport is 500 high and the padding is 10 above and 10 below. ExpectCovered repeats these
  // figures, so change them together.
  void ShowList(std::vector<float> heights) {
    Show(R"(<ScrollView id="List" style="list" size="600 500">
              <HeightList _cellBase="#Row" _padding="0 10"/>
              <Object id="Row" anchor="top-stretch"><HeightRow/></Object>
            </ScrollView>)");
    List().LoadData(std::move(heights));
  }
  HeightList& List() { return Get<HeightList>("List"); }
  GameObject& Content() { return *List().CachedScrollRect()->GetContent(); }

  void ScrollTo(float distance) {
    // Raising the content's y moves it up and brings later rows into view; the step lets the list
    // bind them.
    Content().SetAnchoredPosition({0, distance});
    Step();
  }

  /// Every item that meets the viewport has a row, at the place that the heights above it give.
  void ExpectCovered() {
    const float scrolled = Content().GetAnchoredPosition().y;
    // The first row starts below the padding, and each later one a spacing of 4 after the last.
    // Three rows of 150 thus start at 10, 164 and 318.
    float top = 10;
    for (int index = 0; const float height : List().GetData()) {
      // Both comparisons are strict, so a row that merely touches an edge isn't demanded: scrolled
      // by 160, a first row from 10 to 160 may be absent.
      if (top + height > scrolled && top < scrolled + 500) {
        const auto& rows = List().GetCells();
        // Reuse leaves the rows in no fixed order, so a row is sought by its data index and not by
        // its place.
        const auto row = std::ranges::find(rows, index, [](auto& r) { return r->GetDataIndex(); });
        // Leaves only this helper when it fails, so a caller that loops has to look at HasFailure
        // itself.
        ASSERT_NE(row, rows.end()) << index << " at " << scrolled;
        EXPECT_TRUE((*row)->Object().IsActive());
        // Positions grow upwards, so a row below the content's top edge has a negative y.
        EXPECT_FLOAT_EQ((*row)->GetTop().y, -top);
        EXPECT_FLOAT_EQ((*row)->GetHeight(), height);
      }
      top += height + 4;
      ++index;
    }
  }

  void ShowSamples() {
    canvas = Instantiate("Scenes/UISampleScene");
    Step();
  }
  static size_t CountShown(const auto& cells) {
    return std::ranges::count_if(cells, [](auto& cell) { return cell->Object().IsActive(); });
  }
};

TEST_F(ViewsTest, AListSizesItsContentAndHidesRowsPastItsData) {
  ShowList({});
  EXPECT_TRUE(List().GetCells().empty());
  EXPECT_EQ(Content().GetSizeDelta().y, 20);
  List().LoadData({150, 150, 150});
  // Three rows of 150, two gaps of 4 and the padding of 20 make 478.
  EXPECT_EQ(Content().GetSizeDelta().y, 478);
  ExpectCovered();
  List().LoadData({150});
  EXPECT_EQ(List().GetCells().size(), 3u);
  EXPECT_EQ(CountShown(List().GetCells()), 1u);
}

TEST_F(ViewsTest, RowsOfAnyHeightCoverTheViewportThroughScrollsAndReloads) {
  const auto someHeights = [] {
    // The upper bound is exclusive, as the index into the four heights shows. A row of 700 is
    // taller than the viewport, so a single row may have to cover it.
    std::vector<float> heights(Random::Range(1, 80));
    for (float& height : heights) height = std::array{20, 40, 140, 700}[Random::Range(0, 4)];
    return heights;
  };
  ShowList(someHeights());
  for (int turn = 0; turn < 300 && !HasFailure(); ++turn) {
    // Reloads come while the list is scrolled, so new data also meets a position left over from
    // the old.
    if (turn % 15 == 0) List().LoadData(someHeights());
    // Content shorter than the viewport can't scroll, and the range must not become negative.
    const float range = std::max(0.f, Content().GetSizeDelta().y - 500);
    ScrollTo(std::clamp(Content().GetAnchoredPosition().y + Random::Range(-900, 1100), 0.f, range));
    ExpectCovered();
  }
}

TEST_F(ViewsTest, TenThousandRowsNeedOneScreenfulOfObjects) {
  ShowList(std::vector<float>(10000, 96));
  for (const float distance : {50.f, 330.f, 999000.f, 998850.f, 0.f}) {
    ScrollTo(distance);
    ExpectCovered();
  }
  // Rows lie 100 apart, so at most six meet a viewport of 500; the limit leaves one spare.
  EXPECT_LE(List().GetCells().size(), 7u);
  // A jump across thousands of items must bind only the rows where it lands, not those it passes.
  for (const auto& row : List().GetCells()) EXPECT_LT(row.As<HeightRow>()->bindings, 8);
}

TEST_F(ViewsTest, AGridReusesItsHiddenCells) {
  ShowSamples();
  canvas->SendMessage("ShowView", std::string("1"));
  Step();
  auto& grid = Get<SimpleGridViewController>("Grid");
  EXPECT_TRUE(grid.GetCells()[3].As<SimpleGridViewCell>()->Badge->Object().IsActive());
  // Four items leave the twelve existing cells in place with eight hidden; thirteen need one cell
  // more.
  for (const size_t count : {4, 13}) {
    grid.LoadData(std::vector<SimpleGridData>(count, {"1_s"}));
    EXPECT_EQ(CountShown(grid.GetCells()), count);
    EXPECT_EQ(grid.GetCells().size(), std::max<size_t>(count, 12));
  }
}

TEST_F(ViewsTest, PagesStopAtBothEndsAndRestartAfterASort) {
  ShowSamples();
  canvas->SendMessage("ShowView", std::string("2"));
  Step(2);
  auto& pages = Get<SimplePagingListViewController>("PagedList");
  // Gives the page number, the page count, the name of the shown page and its number of items.
  const auto describe = [&] {
    const auto list = pages.Object().GetComponentInChildren<ListViewInPagingViewController>();
    return fmt::format("{}/{} {} {}", pages.Numerator->GetText(), pages.Denominator->GetText(),
                       list->Object().GetName(), list->GetData().size());
  };
  Tap("Left");
  EXPECT_EQ(describe(), "1/3 Page0 14");
  // One tap more than the two that reach the last page. The pages hold 14, 14 and 9 items.
  for (int i = 0; i < 3; ++i) Tap("Right");
  EXPECT_EQ(describe(), "3/3 Page2 9");
  // The sort also narrows the list, here to 14 + 2 items, and goes back to the first page.
  pages.Sort("チケット");
  EXPECT_EQ(describe(), "1/2 Page0 14");
  Tap("Right");
  EXPECT_EQ(describe(), "2/2 Page1 2");
  // With the flag off a reload keeps the second page, unless the new list is too short: the next
  // sort leaves six items and so only page one.
  SetField(pages, "_isReloadContentsAlwaysResetPage", "false");
  pages.RevertList();
  EXPECT_EQ(describe(), "2/3 Page1 14");
  pages.Sort("タンス");
  EXPECT_EQ(describe(), "1/1 Page0 6");
}

TEST_F(ViewsTest, ATapOnATabRecoloursTheBar) {
  ShowSamples();
  EXPECT_EQ(Get<SimpleTabViewController>("Tabs").ActiveTabIndex(), 0);
  Tap("Tab1");
  const auto titleColor = [&](const char* tab) {
    return Named(tab).Find("TabTitle")->GetComponent<Text>()->GetColor();
  };
  EXPECT_EQ(titleColor("Tab1"), ParseColor("#800240"));
  EXPECT_EQ(titleColor("Tab0"), ParseColor("#490628"));
}

TEST_F(ViewsTest, APressedTabIsDisabledInThePressedLookNotGreyed) {
  Show(R"(<Row size="600 80">
            <Button id="First" style="tab" key="CLOSE" width="280"/>
            <Button id="Second" style="tab" key="CLOSE" width="280"/>
          </Row>)");
  Step();  // The theme's button settings give their colours at the start.
  auto& first = Get<Button>("First");
  auto& second = Get<Button>("Second");
  const auto face = [](Button& tab) { return tab.GetComponent<Image>(); };
  const auto title = [](Button& tab) {
    return tab.Object().Find("TabTitle")->GetComponent<Text>()->GetColor();
  };
  // The second round swaps the tabs, so each must also return from pressed to resting.
  for (const bool firstPressed : {true, false}) {
    PressTab(first, firstPressed);
    PressTab(second, !firstPressed);
    Step();
    Button& pressed = firstPressed ? first : second;
    Button& resting = firstPressed ? second : first;
    EXPECT_FALSE(pressed.IsInteractable());
    EXPECT_TRUE(resting.IsInteractable());
    // Nothing tints the pressed one; its face is in full colour and its title in the pressed one.
    EXPECT_EQ(face(pressed)->GetTint(), Color::White());
    EXPECT_EQ(face(pressed)->GetColor(), Color::White());
    EXPECT_NE(face(resting)->GetColor(), Color::White());
    EXPECT_EQ(title(pressed), ParseColor("#800240"));
    EXPECT_EQ(title(resting), ParseColor("#490628"));
  }
}

TEST_F(ViewsTest, ThePickerCentresInCanvasUnitsAndKeepsOneRowMarked) {
  engine->SetScreen({1125, 2436});
  Show(R"(<Include template="Prefabs/Picker"/>)");
  auto& picker = Get<PickerController>("Picker");
  auto& list = Get<PickerListViewController>("List");
  list.Object().SetSize({560, 500});
  picker.SetData({"a", "b", "c", "d", "e", "f"});
  // Adds to the first six instead of replacing them, which gives the rows 0 to 11 used below.
  picker.SetData({"g", "h", "i", "j", "k", "l"});
  picker.OnSelectedToggleExclusion(5);
  // Position 1 is the top and 0 the bottom. The end rows can't reach the middle, so the list stops
  // at its ends; row 5 of twelve lies just above halfway.
  for (const auto& [index, position] : {std::pair{0, 1.f}, {11, 0.f}, {5, 0.571f}}) {
    picker.Centering(index);
    EXPECT_NEAR(list.CachedScrollRect()->GetVerticalNormalizedPosition(), position, 0.001);
  }

  std::string answer;
  picker.OnClickSelect.AddListener(
      picker, [&](int index, const std::string& text) { answer = std::to_string(index) + text; });
  picker.Show();
  Advance(0.2f);
  // The list is still centred on row 5, so a point 150 above its centre hits row 4. That takes the
  // mark from 5, and a second tap must not remove it.
  for (int tap = 0; tap < 2; ++tap) {
    Point(Kind::Down, CenterOf("List") + Vec2(0, 150));
    LetGo();
    for (const auto& toggle : list.Object().GetComponentsInChildren<Toggle>()) {
      EXPECT_EQ(toggle->IsOnFlag(), toggle->Index == 4);
    }
  }
  // The rows go, but Select must still yield index 4 with its text "e".
  picker.ClearData();
  EXPECT_TRUE(list.GetCells().empty());
  Tap("Select");
  EXPECT_EQ(answer, "4e");
}

}  // namespace
}  // namespace meridian
