/*
 * Loads one canned masters reply into the present database and reads captions, stars, names and
 * thumbnails back out of it. Caption is first checked alone with plain numbers, then through
 * GetDisplayPresentName, which takes the count from the present's code and the name and stars from
 * the master of its type. The reply holds repeated codes and a count of the wrong kind, and the
 * cases ask for codes it lacks, so the fallbacks are covered too.
 */
#include "events/common/bonus/present_database.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using events::EventPresent;
using Style = PresentCatalogue::CaptionStyle;

// p2 writes its count as a string and ends up with no count in its caption. c1 and s1 are listed
// twice on purpose, to fix which row a lookup uses.
Response Masters() {
  return Response(ParseObject(R"({"header": {"status": "200"}, "response": [
    {"action": "present/mst", "data": {"p1": {"item_count": 1}, "p5": {"item_count": 5},
                                       "p2": {"item_count": "2"}}},
    {"action": "item/mst", "data": [{"item_cd": "i1", "item_name": "Lamp", "rarity": 4}]},
    {"action": "card/mst", "data": [{"card_cd": "c1", "name": "Harbour", "rarity": 3},
                                    {"card_cd": "c1", "name": "Second", "rarity": 1}]},
    {"action": "avatar/mst", "data": [{"avatar_item_cd": "a1", "item_name": "Veil", "rarity": 2}]},
    {"action": "letter/mst", "data": [{"cd": "l1", "title": "From the pier"}]},
    {"action": "story/special", "data": [
      {"special_story_cd": "s1", "title": "Tide", "chara_cd": "2"},
      {"special_story_cd": "s1", "title": "Again", "chara_cd": "3"}]}]})"),
                  true);
}

class PresentDatabaseTest : public EngineTest {};

TEST_F(PresentDatabaseTest, EachCaptionStyleJoinsNameCountAndStars) {
  // A count shows only from 2 up, so 1 and 0 both leave the bare name. Zero stars drop the star
  // line after a name, but RarityFirst keeps its line break and gives "\nRose × 4".
  const struct {
    Style style;
    int count, rarity;
    const char* caption;
  } kCases[] = {
      {Style::RarityFirst, 1, 3, "★3\nRose"}, {Style::RarityFirst, 4, 0, "\nRose × 4"},
      {Style::NameFirst, 1, 3, "Rose\n★3"},   {Style::NameFirst, 5, 3, "Rose × 5\n★3"},
      {Style::NameFirst, 5, 0, "Rose × 5"},   {Style::NameFirstTight, 5, 2, "Rose×5\n★2"},
      {Style::NameFirstTight, 0, 0, "Rose"},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(PresentCatalogue::Caption(each.style, "Rose", each.count, each.rarity), each.caption)
        << each.caption;
  }
}

TEST_F(PresentDatabaseTest, NamesCountsAndStarsFallBackToEmptyAndZero) {
  const auto database =
      Build("<Object><PresentDatabase/></Object>")->GetComponent<events::PresentDatabase>();
  database->Initialize(Masters(), {}, {}, {}, {});
  // The item master gives i1 a rarity of 4, yet an item has no stars. An unlisted avatar or an
  // unknown type gives an empty caption and 0.
  const struct {
    EventPresent present;
    const char* caption;
    int rarity;
  } kCases[] = {
      {{"p1", "card", "", "c1", ""}, "Harbour\n★3", 3},
      {{"p5", "card", "", "c1", ""}, "Harbour × 5\n★3", 3},
      {{"p5", "item", "i1", "", ""}, "Lamp × 5", 0},
      {{"p1", "avatar", "", "", "a1"}, "Veil\n★2", 2},
      {{"p1", "avatar", "", "", "a9"}, "", 0},
      {{"p2", "item", "i1", "", ""}, "Lamp", 0},
      {{"p9", "gold", "i1", "", ""}, "", 0},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(database->GetDisplayPresentName(each.present), each.caption) << each.caption;
    EXPECT_EQ(database->GetPresentRarity(each.present), each.rarity) << each.caption;
  }
  EXPECT_EQ(database->GetLetterName("l1"), "From the pier");
  EXPECT_EQ(database->GetLetterName("l9"), "");
  // With s1 listed twice, the title comes from the first row but the character from the last.
  EXPECT_EQ(database->GetSpecialStoryName("s1"), "Tide");
  EXPECT_EQ(database->Catalogue().GetSpecialStoryChara("s1"), "3");
  EXPECT_EQ(database->Catalogue().GetSpecialStoryChara("s9"), "");
  EXPECT_EQ(database->ThumbnailOf({"p9", "gold"}).second, "error.png");
  EXPECT_EQ(database->ThumbnailOf({"p1", "avatar", "", "", "a1"}).second, "thumbnail/a1.png");
  EXPECT_TRUE(database->GetCharaMst().empty());
}

}  // namespace
}  // namespace meridian
