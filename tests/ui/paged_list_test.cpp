/*
 * Checks paging at two levels: first the page arithmetic, filter and order of PagedList on plain
 * integers, then a grid view bound to such a list. For the grid, SetUp publishes and loads a
 * package of pictures before it builds the scene. Picture n is n pixels wide, so the width in a
 * cell tells which item it shows. A grid test fills the list, calls Show, turns pages and steps
 * frames until the pictures are in.
 */
#include "ui/views/paged_list.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/package_data_request.h"
#include "tests/resources/package_test.h"
#include "ui/localize.h"
#include "ui/pictures.h"
#include "ui/views/paged_grid_view.h"

namespace meridian {
namespace {

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

TEST(PagedListTest, CountsPagesAndKeepsThePageWithinThem) {
  struct Case {
    int items, pageSize, turns, pages, page, firstOnPage;
  };
  // With 17 items and 16 to a page there are two pages, and one turn reaches page 1, which starts
  // at 17. With 40 items five turns stop at page 2, which starts at 2 * 16 + 1 = 33. An empty list
  // still counts one page, and -1 stands for its missing first item.
  for (const Case c : {Case{0, 16, 1, 1, 0, -1}, Case{16, 16, 1, 1, 0, 1},
                       Case{17, 16, 1, 2, 1, 17}, Case{40, 16, 5, 3, 2, 33}}) {
    PagedList<int> list(c.pageSize);
    list.SetItems(Numbers(c.items));
    for (int turn = 0; turn < c.turns; ++turn) list.TurnForward();
    EXPECT_EQ(list.CountPages(), c.pages) << c.items;
    EXPECT_EQ(list.GetPage(), c.page) << c.items;
    EXPECT_EQ(list.GetPageItems().empty() ? -1 : list.GetPageItems()[0], c.firstOnPage);
  }
}

TEST(PagedListTest, NarrowingClampsThePageAndOrderIsStable) {
  PagedList<int> list(16);
  list.SetItems(Numbers(48));
  list.TurnTo(2);
  // Twenty numbers remain, which fill two pages, so page 2 falls back to page 1 with the four
  // items 17 to 20.
  list.SetFilter({"", [](int n) { return n <= 20; }});
  EXPECT_EQ(list.GetPage(), 1);
  EXPECT_EQ(list.GetPageItems().size(), 4u);
  EXPECT_FALSE(list.TurnForward());

  list.SetFilter({});
  // The multiples of three tie at remainder 0 and come first, so a stable sort must leave them as
  // 3, 6, 9. Sorting keeps the page.
  list.SetOrder({"", [](int a, int b) { return a % 3 < b % 3; }});
  EXPECT_EQ(list.GetPage(), 1);
  EXPECT_EQ(std::vector(list.GetShown().begin(), list.GetShown().begin() + 3),
            (std::vector{3, 6, 9}));
  // From page 1 one turn back succeeds; the second returns false and ends the chain.
  EXPECT_FALSE(list.TurnBack() && list.TurnBack() && list.TurnBack());
  EXPECT_EQ(list.GetPage(), 0);
}

/// The loaded package that the cells read.
const PackageTextureCard& Cards() {
  static const PackageTextureCard cards;
  return cards;
}

/// Each number is a picture, told apart by its width.
class NumberCell : public PagedGridCell<int> {
 public:
  static void Describe(Schema<NumberCell>& schema) {
    schema.Field("_picture", &NumberCell::_picture);
  }
  void UpdateContent(const int& number) override {
    LoadPicture(_picture, Cards(), std::to_string(number) + ".png");
  }

  Ref<Image> _picture;
};

// Gives the template a plain name for the registration below and for the markup in SetUp.
class NumberGrid : public PagedGridView<int> {};

MERIDIAN_COMPONENT(NumberCell);
MERIDIAN_COMPONENT(NumberGrid);

class PagedGridViewTest : public PackageTest {
 protected:
  static std::string Png(int width) {
    Bitmap picture{width, 1};
    picture.pixels.assign(width * Bitmap::kChannels, 255);
    return picture.EncodePng();
  }

  void SetUp() override {
    PackageTest::SetUp();
    Files files;
    for (int number = 1; number <= 6; ++number)
      files[std::to_string(number) + ".png"] = Png(number);
    Publish("PackageTextureCard", 1, files);
    // A fatal failure here keeps the test body from running, so no test meets an unset root.
    ASSERT_TRUE(Load({Cards()}));
    root = Build(R"(<Object>
        <Object id="Grid"><NumberGrid _cellBase="#Cell" pageSize="2" _counterText="#Counter"
                                      _emptyText="#Empty" emptyKey="EMPTY_LIST_HINT"
                                      _nextButton="#Next" _previousButton="#Previous"/>
          <Object id="Cell"><NumberCell _picture="#Picture"/><Image id="Picture"/></Object>
        </Object>
        <Text id="Counter"/><Text id="Empty"/><Button id="Next"/><Button id="Previous"/>
      </Object>)");
    Step();
  }

  NumberGrid& Grid() { return *root->FindDescendant("Grid")->GetComponent<NumberGrid>(); }
  // A disabled image counts as width 0, which no published picture has, so expecting a width also
  // demands that the picture is visible.
  float WidthAt(int cell) {
    const auto image = Grid().GetCells()[cell].As<NumberCell>()->_picture;
    return image->IsEnabled() ? image->GetSprite().GetSize().x : 0;
  }
  std::string TextOf(std::string_view name) {
    return root->FindDescendant(name)->GetComponent<Text>()->GetText();
  }

  Ref<GameObject> root;
};

TEST_F(PagedGridViewTest, ACellShowsOnlyThePictureOfItsCurrentItem) {
  Grid().List().SetItems({1, 2, 3, 4, 5});
  Grid().Show();
  // The second page is bound before the first page's pictures have arrived.
  Grid().OnClickNext();
  Step(6);
  EXPECT_EQ(WidthAt(0), 3);
  EXPECT_EQ(WidthAt(1), 4);
  EXPECT_EQ(TextOf("Counter"), "2 / 3");

  Grid().OnClickNext();
  Step(6);
  EXPECT_EQ(WidthAt(0), 5);
  // Five items leave one for the third page. The spare cell is hidden, not removed, hence still
  // two cells.
  EXPECT_FALSE(Grid().GetCells()[1]->Object().IsActive());
  EXPECT_EQ(Grid().GetCells().size(), 2u);
  EXPECT_FALSE(root->FindDescendant("Next")->GetComponent<Button>()->IsInteractable());
  EXPECT_FALSE(root->FindDescendant("Empty")->IsActive());
}

TEST_F(PagedGridViewTest, AnEmptyListShowsItsTextOnOnePage) {
  Grid().List().SetItems({});
  Grid().Show();
  EXPECT_EQ(TextOf("Counter"), "1 / 1");
  EXPECT_TRUE(root->FindDescendant("Empty")->IsActive());
  EXPECT_EQ(TextOf("Empty"), Localize("EMPTY_LIST_HINT"));
  EXPECT_FALSE(root->FindDescendant("Previous")->GetComponent<Button>()->IsInteractable());
}

}  // namespace
}  // namespace meridian
