/*
 * Checks how saved stories are built from master and player rows, then filtered, counted, sorted
 * and matched to the screen that ends them, and which keepers the strategy list shows as released.
 * The first tests work on plain data. The last one lays out both tabs with their lists, passes
 * stories in through the tab controller and watches the page of the main list. There SetData comes
 * first, and later changes go through UpdateStories, which keeps the page.
 */
#include "scenes/collection/saved_stories/saved_story.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "scenes/collection/saved_stories/saved_story_views.h"
#include "scenes/collection/strategy/strategy_chara.h"
#include "tests/support/engine_test.h"

namespace meridian::collection {
namespace {

// The defaults give keeper "12", whom the tab test selects, and a period without limits, since an
// end of 0 means no end.
JsonObject Special(const char* code, const char* type, const char* chara = "12", int64_t start = 0,
                   int64_t end = 0) {
  return {{"special_story_cd", code}, {"ticket_cd", std::string(code) + "_1"},
          {"chara_cd", chara},        {"type", type},
          {"started_at", start},      {"ended_at", end}};
}

JsonObject Owned(const char* code, int64_t readFlag) {
  return {{"special_story_cd", code}, {"read_flg", readFlag}};
}

std::vector<std::string> Codes(const std::vector<SavedStory>& stories) {
  std::vector<std::string> codes;
  for (const SavedStory& story : stories) codes.push_back(story.SpecialStoryCode);
  return codes;
}

TEST(SavedStoryTest, ListsTheStoriesInTheirPeriodButNeverAMainOneOrACodeTwice) {
  const std::vector<JsonObject> master = {Special("main", "nml"),
                                          Special("open", "prm"),
                                          Special("starts", "evt", "12", 100),
                                          Special("ended", "evt", "12", 0, 99),
                                          Special("ends", "buy", "12", 0, 100),
                                          Special("open", "his"),
                                          Special("", "his"),
                                          Special("later", "extra", "12", 101)};
  // At time 100 both edges count, so "starts" and "ends" stay, while an end at 99 and a start at
  // 101 fall out. The type "nml", the empty code and the second "open" are dropped whatever their
  // period.
  EXPECT_EQ(Codes(SavedStory::List(master, {}, 100)),
            (std::vector<std::string>{"open", "starts", "ends"}));
}

TEST(SavedStoryTest, TheFirstRowOfTheCodeSaysWhetherItIsOwnedAndRead) {
  // Story a has two player rows that disagree, and the first one, unread, wins. Story c has no row
  // and an unknown type.
  const auto stories =
      SavedStory::List({Special("a", "prl"), Special("b", "prm"), Special("c", "odd")},
                       {Owned("x", 1), Owned("a", 0), Owned("a", 1), Owned("b", 1)}, 0);
  ASSERT_EQ(stories.size(), 3u);
  EXPECT_TRUE(stories[0].GetFlag);
  EXPECT_FALSE(stories[0].ReadFlag);
  EXPECT_TRUE(stories[1].ReadFlag);
  EXPECT_FALSE(stories[2].GetFlag);
  // An unknown type is listed all the same, with the index -1, so the index must be checked before
  // it is used to look anything up.
  EXPECT_EQ(stories[2].TypeIndex, -1);
  EXPECT_FALSE(stories[2].MainFlag());
  EXPECT_TRUE(stories[0].MainFlag());
}

TEST(SavedStoryTest, EachStoryEndsOnTheScreenOfItsTypeAndTheCommonOnesOnTheirOwn) {
  using enum SavedStoryCompletion;
  // Keeper "1001" sends "buy" and "evt" stories to the Common screen, but "prl" and "his" keep
  // their own. Keeper "1000" gets no such treatment. Types without a screen of their own, even
  // unknown ones, end on Premium.
  const struct {
    const char* type;
    const char* chara;
    SavedStoryCompletion screen;
  } cases[] = {
      {"prl", "1001", Prologue}, {"his", "1001", Pov},   {"buy", "1001", Common},
      {"evt", "1001", Common},   {"evt", "1000", Event}, {"evt", "3", Event},
      {"buy", "3", Buy},         {"prm", "3", Premium},  {"extra", "3", Premium},
      {"odd", "3", Premium},
  };
  for (const auto& [type, chara, screen] : cases) {
    const auto stories = SavedStory::List({Special("s", type, chara)}, {}, 0);
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(ChooseCompletion(stories[0]), screen) << type << " of " << chara;
  }
}

TEST(SavedStoryTest, TheCommonKeeperFiltersBothOfItsCodesAndTheCountIgnoresOwnership) {
  auto stories = SavedStory::List(
      {Special("a", "evt", "2"), Special("b", "evt", "1000"), Special("c", "buy", "1001"),
       Special("d", "prm", "10"), Special("e", "his", "2")},
      {Owned("a", 0), Owned("c", 0)}, 0);
  // Choosing "1001" takes in b, filed under "1000", as well as c, and only c is owned.
  EXPECT_EQ(SavedStoryCount::Of(stories, "1001").Format(false), "1 / 2");
  EXPECT_EQ(SavedStoryCount::Of(stories, "2").Format(false), "1 / 2");
  // With true, Format gives a single number: the two owned stories, a and c, out of five.
  EXPECT_EQ(SavedStoryCount::Of(stories, "0").Format(true), "2");
  // Codes come in order of first appearance, and "1000" is reported as "1001", so the two shared
  // codes make one entry.
  EXPECT_EQ(SavedStory::ListCharaCodes(stories), (std::vector<std::string>{"2", "1001", "10"}));
  EXPECT_EQ(SavedStory::GetSelectCharaCode("1000"), "1001");
  EXPECT_EQ(SavedStory::GetSelectCharaCode("7"), "7");

  // Codes sort as text, then by type and ticket.
  SortSavedStories(stories);
  // As text, "10" comes before "1000", "1001" and "2". Keeper "2" has two stories, and the "his"
  // one precedes the "evt" one, so types follow an order of their own and not the alphabet.
  EXPECT_EQ(Codes(stories), (std::vector<std::string>{"d", "b", "c", "e", "a"}));
}

TEST(StrategyCharaTest, OnlySelectableKeepersShowAndTheyAreReleasedAfterTheirStart) {
  using Type = StrategyChara::Type;
  const auto Row = [](const char* code, int selectable, int64_t start) {
    return JsonObject{{"chara_cd", code}, {"selectable_flg", selectable}, {"story_start", start}};
  };
  // Judged at time 100. Keeper "2" is not selectable and is left out although he is among the
  // chosen codes. Keeper "3" starts at exactly 100 and is not yet released, while "5", from 99,
  // is. Keeper "4" starts at 200 but counts as Selected, so having been chosen outweighs the
  // start.
  const auto charas = StrategyChara::List(
      {Row("1", 1, 0), Row("2", 0, 0), Row("3", 1, 100), Row("4", 1, 200), Row("5", 1, 99)},
      {"4", "2"}, 100);
  ASSERT_EQ(charas.size(), 4u);
  EXPECT_EQ(charas[0].ShowType, Type::NotSelected);
  EXPECT_EQ(charas[1].ShowType, Type::NotDerivered);
  EXPECT_EQ(charas[2].ShowType, Type::Selected);
  EXPECT_EQ(charas[3].ShowType, Type::NotSelected);
}

/// Both tabs with their lists, as the collection lays them out.
class SavedStoryTabsTest : public EngineTest {
 protected:
  // Begins in the middle of a tag: the constructor writes the opening of each list element and
  // this text completes it. The placeholder prefixes every id, so the two lists can share one tree
  // without their references clashing.
  static constexpr char kList[] = R"(
      _cellBase="#{0}Row" _previousButton="#{0}Left" _nextButton="#{0}Right" pageSize="20"
      _refineAllButton="#{0}All" _refineUnlockedButton="#{0}Unlocked" _textCount="#{0}Count"/>
    <Text id="{0}Count"/><Button id="{0}All"/><Button id="{0}Unlocked"/>
    <Button id="{0}Left"/><Button id="{0}Right"/>
    <Button id="{0}Row" active="false">
      <SavedStoryListViewinPagingViewCell _icomImage="#{0}Book" _unreadImage="#{0}Unread"
          _notGetImage="#{0}NotGet" _titleText="#{0}Title" _infoText="#{0}Info"
          _readButton="#{0}Row"/>
      <Image id="{0}Book"/><Image id="{0}Unread"/><Object id="{0}NotGet"/>
      <Text id="{0}Title"/><Text id="{0}Info"/>
    </Button>)";

  SavedStoryTabsTest() {
    root = Build(fmt::format(R"(<Object>
        <Object id="Tabs">
          <SavedStoryTabViewController tabViews="#MainTab #SubTab" _panels="#MainPanel #SubPanel"/>
          <Button id="MainTab"><SavedStoryTabView _list="#MainList"/></Button>
          <Button id="SubTab"><SavedStoryTabView _list="#SubList"/></Button>
        </Object>
        <Object id="MainPanel"><SavedStoryPagingListViewController id="MainList" {}</Object>
        <Object id="SubPanel"><SavedStoryPagingListViewController id="SubList" {}</Object>
      </Object>)",
                             fmt::format(kList, "Main"), fmt::format(kList, "Sub")));
    Step();
    // With 20 rows to a page, 25 stories leave five on the second page. Padding the codes to two
    // digits keeps their text order equal to their number order.
    for (int i = 0; i < 25; ++i) {
      const std::string code = fmt::format("{:02}", i);
      master.push_back(Special(code.c_str(), "prm"));
      owned.push_back(Owned(code.c_str(), 0));
    }
  }

  SavedStoryTabViewController& Tabs() {
    return *root->FindDescendant("Tabs")->GetComponent<SavedStoryTabViewController>();
  }
  SavedStoryPagingListViewController& Main() {
    return *root->FindDescendant("MainList")->GetComponent<SavedStoryPagingListViewController>();
  }

  Ref<GameObject> root;
  std::vector<JsonObject> master;
  std::vector<JsonObject> owned;
};

TEST_F(SavedStoryTabsTest, AStoryReadOnTheSecondPageLeavesTheListOnThatPage) {
  std::vector<SavedStory> stories = SavedStory::List(master, owned, 0);
  Tabs().SetData(stories, "12");
  Main().OnClickNext();
  // Guards the checks below, which would prove nothing if the list had never left the first page.
  ASSERT_EQ(Main().List().GetPage(), 1);

  // Story 22 is the third on the second page: 22 - 20 = 2, the index read below.
  stories[22].ReadFlag = true;
  Tabs().UpdateStories(stories);
  EXPECT_EQ(Main().List().GetPage(), 1);
  EXPECT_TRUE(Main().List().GetPageItems()[2].ReadFlag);

  // Choosing a keeper, even the same one, starts from the first page again.
  Tabs().SelectCharaPicker("12");
  EXPECT_EQ(Main().List().GetPage(), 0);
}

}  // namespace
}  // namespace meridian::collection
