#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"

// The special stories that the collection keeps, as plain data.
namespace meridian::collection {

/// One special story: a row of the master "story/special" joined with the player's row of
/// "story/listspecial".
struct SavedStory {
  enum class Types { PRL, PRM, HIS, EVT, EXT, BUY };

  static constexpr char SelectAll[] = "0";
  static constexpr char CommonChara1000[] = "1000";
  static constexpr char CommonChara1001[] = "1001";

  /// The stories on offer at `now`, in the master's order. A master row of the main story's kind
  /// is never one, and a code that the master repeats is kept once.
  static std::vector<SavedStory> List(const std::vector<JsonObject>& master,
                                      const std::vector<JsonObject>& owned, int64_t now);
  /// The type's place in the list of types; -1 for another.
  static int64_t IndexOfType(const std::string& type);
  /// The common keeper's two codes become one.
  static std::string GetSelectCharaCode(const std::string& code);
  /// The keepers that the picker offers, in the order of their first story.
  static std::vector<std::string> ListCharaCodes(const std::vector<SavedStory>& stories);

  /// Prologue, premium or his point of view.
  bool MainFlag() const { return TypeIndex >= 0 && TypeIndex <= 2; }
  bool IsType(Types type) const { return TypeIndex == static_cast<int64_t>(type); }
  /// Whether the filter of `charaCode` ("0" for all, "1001" for the common ones) keeps it.
  bool MatchesChara(const std::string& charaCode) const;

  std::string SpecialStoryCode;
  std::string ChapterCode;
  std::string TicketCode;
  std::string CharaCode;
  std::string PresentCode;
  int64_t TypeIndex = -1;
  std::string Title;
  std::string GetSituation;
  int64_t StartAt = 0;
  int64_t EndAt = 0;
  bool GetFlag = false;
  bool ReadFlag = false;
};

/// By keeper (as text), type and ticket; equal keys keep their order.
void SortSavedStories(std::vector<SavedStory>& stories);

/// How many of the stories of a keeper are owned, and how many there are.
struct SavedStoryCount {
  static SavedStoryCount Of(const std::vector<SavedStory>& stories, const std::string& charaCode);
  /// "3 / 5", or "3" alone.
  std::string Format(bool onlyOwned) const;

  int owned = 0;
  int total = 0;
};

/// The screen on which a replayed story ends.
enum class SavedStoryCompletion { Prologue, Pov, Common, Event, Buy, Premium };
SavedStoryCompletion ChooseCompletion(const SavedStory& story);

}  // namespace meridian::collection
