/*
 * Checks the lists behind the collection's galleries: stills, cards, letters and movies. Master
 * rows and the player's rows are turned into items, a filter made from the kind and the keeper is
 * set on a PagedList, and the shown items, pages and counters are compared. Other tests cover the
 * periods that admit rows and the codes offered by the keeper picker. Time is always an argument,
 * so the edges of a period can be tested to the second.
 */
#include "scenes/collection/gallery/gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/collection/letters/collection_letter_scene_controller.h"
#include "scenes/collection/movies/collection_movie.h"
#include "tests/support/parse_json.h"

namespace meridian::collection {
namespace {

using testing::ElementsAre;

// A held still gets a player row without read_flg, so it also counts as unread.
std::shared_ptr<Still> MakeStill(const std::string& code, const std::string& chara, bool held,
                                 bool isEvent = false) {
  const JsonObject master = ParseObject(R"({"still_cd": ")" + code + R"(", "chara_cd": ")" + chara +
                                        R"(", "event_flg": )" + (isEvent ? "1" : "0") + "}");
  std::vector<JsonObject> user;
  if (held) user.push_back(ParseObject(R"({"still_cd": ")" + code + R"("})"));
  return std::make_shared<Still>(master, user);
}

std::vector<std::string> Codes(std::span<const std::shared_ptr<Still>> stills) {
  std::vector<std::string> codes;
  for (const auto& still : stills) codes.push_back(still->StillCode);
  return codes;
}

TEST(GalleryTest, SixteenToAPageAndAnEmptyListHasOneEmptyPage) {
  struct Case {
    int count;
    int pages;
    int lastPageSize;
  };
  // Covers an empty list, a page exactly full, one item over, and two full pages. With 17 stills
  // the last page shows a single one.
  for (const Case& test : {Case{0, 1, 0}, Case{16, 1, 16}, Case{17, 2, 1}, Case{32, 2, 16}}) {
    PagedList<std::shared_ptr<Still>> list(kGalleryPageSize);
    std::vector<std::shared_ptr<Still>> stills;
    for (int i = 0; i < test.count; ++i) stills.push_back(MakeStill(std::to_string(i), "1", i < 3));
    list.SetItems(stills);
    list.SetFilter(MakeGalleryFilter<Still>(0, SelectAll));
    EXPECT_EQ(list.CountPages(), test.pages) << test.count;
    // Pages are numbered from 0, so the last one is the count less one. An empty list turns to
    // page 0, which exists but has no items.
    list.TurnTo(list.CountPages() - 1);
    EXPECT_EQ(std::ssize(list.GetPageItems()), test.lastPageSize) << test.count;
  }
  EXPECT_EQ(CountOwned<Still>({}), "0 / 0");
}

TEST(GalleryTest, TheKindCombinesWithTheKeeperAndTheCounterCountsWhatIsShown) {
  PagedList<std::shared_ptr<Still>> list(kGalleryPageSize);
  list.SetItems({MakeStill("a", "1", true), MakeStill("b", "1", false, true),
                 MakeStill("c", "2", true, true), MakeStill("d", "1000", false),
                 MakeStill("e", "1001", true)});
  // Sets the filter on the shared list, so a CountOwned after a call reflects the latest choice.
  const auto shown = [&](int refine, const std::string& chara) {
    list.SetFilter(MakeGalleryFilter<Still>(refine, chara));
    return Codes(list.GetShown());
  };
  EXPECT_THAT(shown(0, "1"), ElementsAre("a", "b"));
  // Kind 1 keeps the held stills, whatever their keeper. The counter then reads "3 / 3", as it
  // counts within the shown stills and not within all five.
  EXPECT_THAT(shown(1, SelectAll), ElementsAre("a", "c", "e"));
  EXPECT_EQ(CountOwned(list.GetShown()), "3 / 3");
  // Kind 3 keeps event stills and kind 2 the others, whether held or not. For keeper "1" kind 2
  // leaves a, because b belongs to an event.
  EXPECT_THAT(shown(3, SelectAll), ElementsAre("b", "c"));
  EXPECT_THAT(shown(2, "1"), ElementsAre("a"));
  // The shared keeper's choice shows the stills of both shared codes.
  EXPECT_THAT(shown(0, CommonChara1001), ElementsAre("d", "e"));
  // Of d, under "1000", and e, under "1001", only e is held.
  EXPECT_EQ(CountOwned(list.GetShown()), "1 / 2");
}

TEST(GalleryTest, ACardIsOfTheMainStoryOrOfAnEventByItsFilterType) {
  const std::vector<JsonObject> held = {ParseObject(R"({"card_cd": "n", "count": 1})")};
  // The three cards differ in filter type: "nml" is the main story and "evt" an event, while an
  // empty type belongs to neither and must appear under neither kind.
  const auto card = [&](const char* code, const char* type) {
    return std::make_shared<Card>(
        ParseObject(std::string(R"({"card_cd": ")") + code + R"(", "filter_type": ")" + type +
                    R"(", "chara_cd": "3"})"),
        held);
  };
  PagedList<std::shared_ptr<Card>> list;
  list.SetItems({card("n", "nml"), card("e", "evt"), card("x", "")});
  list.SetFilter(MakeGalleryFilter<Card>(2, "3"));
  ASSERT_EQ(list.GetShown().size(), 1u);
  EXPECT_EQ(list.GetShown()[0]->CardCode, "n");
  list.SetFilter(MakeGalleryFilter<Card>(3, "3"));
  ASSERT_EQ(list.GetShown().size(), 1u);
  EXPECT_EQ(list.GetShown()[0]->CardCode, "e");
  // Kind 0 admits every type, so the list is empty here because of the keeper alone.
  list.SetFilter(MakeGalleryFilter<Card>(0, CommonChara1001));
  EXPECT_TRUE(list.IsEmpty());
}

TEST(GalleryTest, OnlyRowsInTheirPeriodAreKeptAndARepeatedCodeOnce) {
  // Judged at time 100, with both ends inclusive: a start at 100 and an end at 100 are kept, 101
  // and 99 are not. An end of 0 means no end. The second "open" row and the row without a code are
  // dropped.
  const std::vector<JsonObject> rows = {
      ParseObject(R"({"still_cd": "open", "started_at": 0, "ended_at": 0})"),
      ParseObject(R"({"still_cd": "starts_now", "started_at": 100})"),
      ParseObject(R"({"still_cd": "ends_now", "started_at": 0, "ended_at": 100})"),
      ParseObject(R"({"still_cd": "later", "started_at": 101})"),
      ParseObject(R"({"still_cd": "over", "started_at": 0, "ended_at": 99})"),
      ParseObject(R"({"still_cd": "open", "still_name": "again"})"),
      ParseObject(R"({"still_name": "no code"})"),
  };
  std::vector<std::string> kept;
  for (const JsonObject& row : KeepRowsInPeriod(rows, "still_cd", "started_at", "ended_at", 100)) {
    kept.push_back(row.GetAsString("still_cd"));
  }
  EXPECT_THAT(kept, ElementsAre("open", "starts_now", "ends_now"));
  // Repeats are dropped and the rest keep the order in which they first appear, except that "0"
  // moves to the end. It is added even to an empty list.
  EXPECT_THAT(ListPickerCharas({"3", "1", "3", "0", "1"}), ElementsAre("3", "1", "0"));
  EXPECT_THAT(ListPickerCharas({}), ElementsAre("0"));
  // Both shared codes select everything here, whereas SavedStory::GetSelectCharaCode turns "1000"
  // into "1001".
  EXPECT_EQ(GetSelectCharaCode(CommonChara1000), SelectAll);
  EXPECT_EQ(GetSelectCharaCode(CommonChara1001), SelectAll);
  EXPECT_EQ(GetSelectCharaCode("12"), "12");
}

TEST(StillTest, HeldWhenThePlayerHasItsRowAndNewUntilRead) {
  // The event_flg of 2 is deliberate: only some values make an event, and 2 is not among them.
  const JsonObject master = ParseObject(
      R"({"still_cd": "s", "chara_cd": "12", "event_flg": 2, "deadline_at": 50,
          "still_image_1": "s.jpg"})");
  const Still none(master, {});
  EXPECT_FALSE(none.ShowStillFlag);
  EXPECT_FALSE(none.UnreadFlag);
  EXPECT_FALSE(none.EventFlag);
  // The deadline is 50, and that second itself is still in time.
  EXPECT_TRUE(none.ShortDeadline(51));
  EXPECT_FALSE(none.ShortDeadline(50));
  // A player row without read_flg counts as unread; without a row the still is neither held nor
  // new.
  const Still fresh(master, {ParseObject(R"({"still_cd": "s"})")});
  EXPECT_TRUE(fresh.ShowStillFlag);
  EXPECT_TRUE(fresh.UnreadFlag);
  const Still seen(master, {ParseObject(R"({"still_cd": "s", "read_flg": 1})")});
  EXPECT_FALSE(seen.UnreadFlag);
  EXPECT_FALSE(seen.ThumbnailLoadFlag);
}

TEST(LetterListTest, TheUnreadChoiceAndTheKeeperCombine) {
  const auto letter = [](const std::string& chara, bool isRead) {
    auto made = std::make_shared<Letter>();
    made->CharaCode = chara;
    made->ReadFlag = isRead;
    return made;
  };
  PagedList<std::shared_ptr<Letter>> list(LetterPagingListViewController::ListMaxCountPerPage);
  list.SetItems({letter("1", false), letter("1", true), letter("2", false)});
  // Passing false for showAll keeps only unread letters, and the keeper "0" stands for every
  // keeper. So "1" with false leaves one letter of three.
  const auto count = [&](bool showAll, const char* chara) {
    list.SetFilter(LetterPagingListViewController::MakeFilter(showAll, chara));
    return list.GetShown().size();
  };
  EXPECT_EQ(count(true, "0"), 3u);
  EXPECT_EQ(count(false, "0"), 2u);
  EXPECT_EQ(count(false, "1"), 1u);
  EXPECT_EQ(count(true, "1"), 2u);
  // A letter read while the unread ones show stays until the choice changes.
  list.SetFilter(LetterPagingListViewController::MakeFilter(false, "0"));
  // Changes the item that the list shares. The filter ran when it was set, so the letter stays
  // although it no longer matches.
  list.GetShown()[0]->ReadFlag = true;
  EXPECT_EQ(list.GetShown().size(), 2u);
}

TEST(MovieListTest, KeepsTheMoviesThatRunAndOrdersThemByNumberStably) {
  // Movies 3 and 5 lie outside their period at time 100. Movies 2 and 4 share number 1 and keep
  // the file's order, and movie 1 follows with number 2.
  const JsonObject meta = ParseObject(R"({"youtube": [
      {"id": 1, "title": "late", "order_no": 2, "started_at": 100},
      {"id": 2, "title": "ends now", "order_no": 1, "ended_at": 100},
      {"id": 3, "title": "over", "order_no": 0, "ended_at": 99},
      {"id": 4, "title": "open", "order_no": 1, "ended_at": 0},
      {"id": 5, "title": "later", "started_at": 101}]})");
  std::vector<int> ids;
  for (const auto& movie : ListMovies(meta, 100)) ids.push_back(movie.id);
  EXPECT_THAT(ids, ElementsAre(2, 4, 1));
  // A missing list, or a value that is not a list, gives no movies and no error.
  EXPECT_TRUE(ListMovies(ParseObject(R"({"other": []})"), 100).empty());
  EXPECT_TRUE(ListMovies(ParseObject(R"({"youtube": 3})"), 100).empty());
}

}  // namespace
}  // namespace meridian::collection
