/*
 * Checks how a ranking is cut into pages and how the pager moves through them, using a screen
 * built from markup. Load takes the ranking, the border rows, a callback that opens a profile and
 * optionally the page to start on; the paging buttons then swap the page the list shows. The tests
 * read labels, button states and list data after a step. Several of them load the same pager
 * twice, because nothing from the earlier ranking may remain in its labels, buttons or reused
 * rows.
 */
#include "events/common/ranking/ranking_pager.h"

#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian::events {
namespace {

// Ranks run from 1 and the rank doubles as the profile code, so a test can tell from the code
// which row was pressed. The scores follow from the rank: row 1 has 999 and 7.
std::vector<RankingPagerRow> Rows(int count) {
  std::vector<RankingPagerRow> rows;
  for (int rank = 1; rank <= count; ++rank) {
    rows.push_back({rank, "林小雨", std::to_string(rank), {1000 - rank, 7}});
  }
  return rows;
}

TEST(RankingPagerChunkTest, CutsTheRankingIntoPagesOfAHundredInOrder) {
  // An empty ranking still gives one empty page, so there is always a page to show and the pager
  // reads 1 of 1. The full page at 100 and the split at 101 fix the limit as inclusive.
  const struct {
    int rows;
    std::vector<size_t> pages;
  } kCases[] = {{0, {0}}, {1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
  for (const auto& each : kCases) {
    const auto pages = ChunkRanking(Rows(each.rows), RankingConfig::MaxNumPerPage);
    std::vector<size_t> sizes;
    for (const auto& page : pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, each.pages) << each.rows << " rows";
    if (each.rows > 100) {
      EXPECT_EQ(pages[1].front().rank, 101);
      EXPECT_EQ(pages[0].back().rank, 100);
    }
  }
}

class RankingPagerTest : public ControlsTest {
 protected:
  RankingPagerTest() {
    // The pager finds its parts through the # ids, so a renamed object must be renamed in the
    // attribute as well. Both lists build their rows from the same template, and the names inside
    // a row therefore occur under List and under BorderList.
    Show(R"(<Object id="Ranking" size="702 1100">
      <ThumbnailLoader/>
      <EventRankingPager _listViewController="#List" _noListTextObject="#NoList"
          _borderButton="#Border" _borderButtonText="#Border/ButtonText"
          _currentPageText="#Pager/Numerator" _maxPageText="#Pager/Denominator"
          _prevPageButton="#Pager/Left" _nextPageButton="#Pager/Right" _borderModal="#Borders"/>
      <Button id="Border" style="small-secondary" key="CLOSE" anchor="top-left"/>
      <Object id="Pager" style="pager" anchor="top"/>
      <Object id="NoList" active="false"/>
      <ScrollView id="List" style="list" size="702 800" anchor="bottom">
        <EventRankingListViewController _cellBase="#Row"/>
        <Include id="Row" template="Prefabs/Ranking/EventRankingRow"/>
      </ScrollView>
      <EventRankingBorderModal id="Borders" style="dialog" _listViewController="#BorderList">
        <ScrollView id="BorderList" style="list" size="640 600">
          <EventRankingListViewController _cellBase="#BorderRow"/>
          <Include id="BorderRow" template="Prefabs/Ranking/EventRankingRow"/>
        </ScrollView>
      </EventRankingBorderModal>
    </Object>)");
  }
  EventRankingPager& Pager() { return Get<EventRankingPager>("Ranking"); }
  bool CanPress(std::string_view name) { return Get<Button>(name).IsInteractable(); }
  std::string Page() { return Get<Text>("Numerator").GetText(); }
};

TEST_F(RankingPagerTest, PagesStopAtBothEndsAndAReturnComesBackToItsPage) {
  std::vector<std::string> opened;
  const OpenProfile open = [&](const std::string& code) { opened.push_back(code); };
  // 101 rows make two pages, the second holding rank 101 alone.
  Pager().Load(Rows(101), Rows(3), open);
  Step();
  EXPECT_EQ(Page(), "1");
  EXPECT_EQ(Get<Text>("Denominator").GetText(), "2");
  EXPECT_FALSE(CanPress("Left"));
  EXPECT_TRUE(CanPress("Right"));
  EXPECT_FALSE(Named("NoList").IsActive());

  Get<Button>("Right").Click();
  Step();
  EXPECT_EQ(Page(), "2");
  EXPECT_TRUE(CanPress("Left"));
  EXPECT_FALSE(CanPress("Right"));
  // Calls the handler directly, past the disabled button: the page must stop at the last one by
  // its own check, not only because the button cannot be pressed.
  Pager().OnClickPagingButton(1);
  EXPECT_EQ(Pager().CurrentPage(), 2);
  const auto& shown = Get<EventRankingListViewController>("List").GetData();
  ASSERT_EQ(shown.size(), 1u);
  // Pressing the row's thumbnail must pass that row's code, "101", to the callback given to Load.
  Get<EventRankingListViewController>("List").OnThumbnailButtonPress(shown[0]);
  EXPECT_EQ(opened, std::vector<std::string>{"101"});

  // Coming back from a profile asks for the page it left; past the last it shows the last.
  Pager().Load(Rows(101), Rows(3), open, 5);
  // Page 5 was asked for and there are two, so it is brought back to 2.
  EXPECT_EQ(Page(), "2");
}

TEST_F(RankingPagerTest, AnEmptyRankingSaysSoAndItsBorderButtonCannotBePressed) {
  Pager().Load({}, {}, nullptr);
  Step();
  EXPECT_TRUE(Named("NoList").IsActive());
  EXPECT_EQ(Get<Text>("Denominator").GetText(), "1");
  EXPECT_FALSE(CanPress("Left"));
  EXPECT_FALSE(CanPress("Right"));
  EXPECT_FALSE(CanPress("Border"));
  // A click on a button that is not interactable must do nothing, so the border dialog stays
  // closed.
  Get<Button>("Border").Click();
  Step();
  EXPECT_FALSE(Named("Borders").IsActive());

  // Another ranking with borders, as after a change of panel, lights the label again.
  const Color dimmed = RankingConfig::InactiveButtonColor();
  Pager().Load(Rows(3), Rows(2), nullptr);
  EXPECT_TRUE(CanPress("Border"));
  EXPECT_NE(Get<Text>("ButtonText").GetColor(), dimmed);
  // Loading without borders after a ranking that had them must dim the label again; the state
  // follows each Load, not the first one.
  Pager().Load(Rows(3), {}, nullptr);
  EXPECT_EQ(Get<Text>("ButtonText").GetColor(), dimmed);
}

TEST_F(RankingPagerTest, ARowShowsOnlyTheScoresThatItsRankingKnows) {
  // Searches from the first cell under List, since a search by name from the screen could meet the
  // border list's row instead.
  const auto shown = [this](std::string_view name) -> GameObject& {
    return *Named("List")
                .GetComponentInChildren<EventRankingListViewCell>()
                ->Object()
                .FindDescendant(name);
  };
  const auto says = [&](std::string_view name) {
    return shown(name).GetComponent<Text>()->GetText();
  };

  // One keeper's voters are ranked by their votes for him, which know no charm.
  Pager().Load({{1, "林小雨", "1", {1500}, {"票數"}}}, {}, nullptr);
  Step();
  // Scores are shown with thousands separators, and the title comes from the row itself when it
  // brings one.
  EXPECT_EQ(says("EventParameter"), "1,500");
  EXPECT_EQ(says("EventParameterTitle"), "票數");
  EXPECT_TRUE(shown("EventParameterArea").IsActive());
  // The row gave one score instead of two, so the area of the second is hidden rather than showing
  // 0.
  EXPECT_FALSE(shown("AvatarPointArea").IsActive());

  // The same row back in the total ranking has its charm again.
  Pager().Load(Rows(1), {}, nullptr);
  Step();
  EXPECT_EQ(says("EventParameter"), "999");
  EXPECT_TRUE(shown("AvatarPointArea").IsActive());
  EXPECT_EQ(says("AvatarPoint"), "7");
}

}  // namespace
}  // namespace meridian::events
