/*
 * Builds the list of special stories from the master and the player's rows, and answers questions
 * about it: which keeper a story falls under, how many are owned and which screen ends a replay.
 * List makes the records that the other functions work on. Types are kept as indices, and the two
 * common character codes are treated as one keeper in the filter and the picker.
 */
#include "scenes/collection/saved_stories/saved_story.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "foundation/log.h"
#include "foundation/text/date_time.h"

namespace meridian::collection {
namespace {

// The order must match SavedStory::Types, because IsType compares the index with the enumerator's
// value: "his" stands at 2, as HIS does. MainFlag also relies on the first three places.
constexpr std::array<const char*, 6> kTypes = {"prl", "prm", "his", "evt", "extra", "buy"};
constexpr char kMainStoryType[] = "nml";

bool IsCommon(const std::string& code) {
  return code == SavedStory::CommonChara1000 || code == SavedStory::CommonChara1001;
}

SavedStory Make(const JsonObject& row, const std::vector<JsonObject>& owned) {
  SavedStory story{.SpecialStoryCode = row.GetAsString("special_story_cd"),
                   .ChapterCode = row.GetAsString("chapter_cd"),
                   .TicketCode = row.GetAsString("ticket_cd"),
                   .CharaCode = row.GetAsString("chara_cd"),
                   .PresentCode = row.GetAsString("present_cd"),
                   .TypeIndex = SavedStory::IndexOfType(row.GetAsString("type")),
                   .Title = row.GetAsString("title"),
                   .GetSituation = row.GetAsString("get_situation"),
                   .StartAt = row.GetAsLong("started_at"),
                   .EndAt = row.GetAsLong("ended_at")};
  const auto user = std::ranges::find_if(owned, [&](const JsonObject& each) {
    return each.GetAsString("special_story_cd") == story.SpecialStoryCode;
  });
  story.GetFlag = user != owned.end();
  // GetFlag is tested first, because `user` may be the end iterator and must not be read then.
  story.ReadFlag = story.GetFlag && user->GetAsLong("read_flg") == 1;
  return story;
}

}  // namespace

std::vector<SavedStory> SavedStory::List(const std::vector<JsonObject>& master,
                                         const std::vector<JsonObject>& owned, int64_t now) {
  std::vector<SavedStory> stories;
  std::set<std::string> codes;
  for (const JsonObject& row : master) {
    if (row.GetAsString("type") == kMainStoryType) continue;
    // Rows out of their period leave before the check for repeats, so an expired row does not
    // block a later one with the same code.
    if (!IsInPeriod(now, row.GetAsLong("started_at"), row.GetAsLong("ended_at"))) continue;
    SavedStory story = Make(row, owned);
    // The first row with a code wins. The insertion both tests and records the code, and an empty
    // code is never recorded.
    if (story.SpecialStoryCode.empty() || !codes.insert(story.SpecialStoryCode).second) {
      LogWarning("The special story '{}' is missing or repeated in the master",
                 story.SpecialStoryCode);
      continue;
    }
    stories.push_back(std::move(story));
  }
  return stories;
}

int64_t SavedStory::IndexOfType(const std::string& type) {
  const auto found = std::ranges::find(kTypes, type);
  // "evt" gives 3. An unknown type gives -1, which no IsType call matches.
  return found == kTypes.end() ? -1 : found - kTypes.begin();
}

std::string SavedStory::GetSelectCharaCode(const std::string& code) {
  return IsCommon(code) ? CommonChara1001 : code;
}

std::vector<std::string> SavedStory::ListCharaCodes(const std::vector<SavedStory>& stories) {
  std::vector<std::string> codes;
  for (const SavedStory& story : stories) {
    // Codes "3", "1000", "1001", "3" give the picker "3" and "1001".
    const std::string code = story.CharaCode == CommonChara1000 ? CommonChara1001 : story.CharaCode;
    if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

bool SavedStory::MatchesChara(const std::string& charaCode) const {
  if (charaCode == SelectAll) return true;
  // The common filter takes stories of either code, in line with the merging in ListCharaCodes.
  if (charaCode == CommonChara1001) return IsCommon(CharaCode);
  return CharaCode == charaCode;
}

void SortSavedStories(std::vector<SavedStory>& stories) {
  std::ranges::stable_sort(stories, [](const SavedStory& a, const SavedStory& b) {
    // Codes compare as text, so "10" comes before "2".
    return std::tie(a.CharaCode, a.TypeIndex, a.TicketCode) <
           std::tie(b.CharaCode, b.TypeIndex, b.TicketCode);
  });
}

SavedStoryCount SavedStoryCount::Of(const std::vector<SavedStory>& stories,
                                    const std::string& charaCode) {
  SavedStoryCount count;
  for (const SavedStory& story : stories) {
    // The filter applies to both numbers: of five matching stories with three owned, `total` is 5
    // and `owned` is 3.
    if (!story.MatchesChara(charaCode)) continue;
    ++count.total;
    if (story.GetFlag) ++count.owned;
  }
  return count;
}

std::string SavedStoryCount::Format(bool onlyOwned) const {
  return onlyOwned ? std::to_string(owned) : fmt::format("{} / {}", owned, total);
}

// The order of the checks decides. A prologue or point-of-view story ends on its own screen
// whoever its character is, but an event story of "1001" ends on the common screen, not the event
// one. Premium, extra and unknown types fall through to the premium screen.
SavedStoryCompletion ChooseCompletion(const SavedStory& story) {
  using enum SavedStory::Types;
  if (story.IsType(PRL)) return SavedStoryCompletion::Prologue;
  if (story.IsType(HIS)) return SavedStoryCompletion::Pov;
  if (story.CharaCode == SavedStory::CommonChara1001) return SavedStoryCompletion::Common;
  if (story.IsType(EVT)) return SavedStoryCompletion::Event;
  if (story.IsType(BUY)) return SavedStoryCompletion::Buy;
  return SavedStoryCompletion::Premium;
}

}  // namespace meridian::collection
