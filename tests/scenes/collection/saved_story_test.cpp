#include "scenes/collection/saved_stories/saved_story.h"

#include <gtest/gtest.h>

#include "scenes/collection/strategy/strategy_chara.h"

namespace meridian::collection {
namespace {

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
  EXPECT_EQ(Codes(SavedStory::List(master, {}, 100)),
            (std::vector<std::string>{"open", "starts", "ends"}));
}

TEST(SavedStoryTest, TheFirstRowOfTheCodeSaysWhetherItIsOwnedAndRead) {
  const auto stories =
      SavedStory::List({Special("a", "prl"), Special("b", "prm"), Special("c", "odd")},
                       {Owned("x", 1), Owned("a", 0), Owned("a", 1), Owned("b", 1)}, 0);
  ASSERT_EQ(stories.size(), 3u);
  EXPECT_TRUE(stories[0].GetFlag);
  EXPECT_FALSE(stories[0].ReadFlag);
  EXPECT_TRUE(stories[1].ReadFlag);
  EXPECT_FALSE(stories[2].GetFlag);
  EXPECT_EQ(stories[2].TypeIndex, -1);
  EXPECT_FALSE(stories[2].MainFlag());
  EXPECT_TRUE(stories[0].MainFlag());
}

TEST(SavedStoryTest, EachStoryEndsOnTheScreenOfItsTypeAndTheCommonOnesOnTheirOwn) {
  using enum SavedStoryCompletion;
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
  EXPECT_EQ(SavedStoryCount::Of(stories, "1001").Format(false), "1 / 2");
  EXPECT_EQ(SavedStoryCount::Of(stories, "2").Format(false), "1 / 2");
  EXPECT_EQ(SavedStoryCount::Of(stories, "0").Format(true), "2");
  EXPECT_EQ(SavedStory::ListCharaCodes(stories), (std::vector<std::string>{"2", "1001", "10"}));
  EXPECT_EQ(SavedStory::GetSelectCharaCode("1000"), "1001");
  EXPECT_EQ(SavedStory::GetSelectCharaCode("7"), "7");

  // Codes sort as text, then by type and ticket.
  SortSavedStories(stories);
  EXPECT_EQ(Codes(stories), (std::vector<std::string>{"d", "b", "c", "e", "a"}));
}

TEST(StrategyCharaTest, OnlySelectableKeepersShowAndTheyAreReleasedAfterTheirStart) {
  using Type = StrategyChara::Type;
  const auto Row = [](const char* code, int selectable, int64_t start) {
    return JsonObject{{"chara_cd", code}, {"selectable_flg", selectable}, {"story_start", start}};
  };
  const auto charas = StrategyChara::List(
      {Row("1", 1, 0), Row("2", 0, 0), Row("3", 1, 100), Row("4", 1, 200), Row("5", 1, 99)},
      {"4", "2"}, 100);
  ASSERT_EQ(charas.size(), 4u);
  EXPECT_EQ(charas[0].ShowType, Type::NotSelected);
  EXPECT_EQ(charas[1].ShowType, Type::NotDerivered);
  EXPECT_EQ(charas[2].ShowType, Type::Selected);
  EXPECT_EQ(charas[3].ShowType, Type::NotSelected);
}

}  // namespace
}  // namespace meridian::collection
