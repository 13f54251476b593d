#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/collection/collection_card.h"
#include "scenes/collection/stills/still.h"
#include "ui/views/paged_list.h"

// The rules that the card and the still galleries share, as plain data: a paged grid of pictures
// of one keeper or of all, narrowed by kind, with a count of those held.
namespace meridian::collection {

inline constexpr char SelectAll[] = "0";
inline constexpr char CommonChara1000[] = "1000";
inline constexpr char CommonChara1001[] = "1001";
inline constexpr int kGalleryPageSize = 16;

/// The shared keepers stand for all of them.
std::string GetSelectCharaCode(const std::string& code);

/// What a gallery asks of the things that it shows.
inline bool IsOwned(const Card& card) { return card.ShowCardFlag; }
inline bool IsOwned(const Still& still) { return still.ShowStillFlag; }
inline bool IsMainStory(const Card& card) { return card.FilterType == "nml"; }
inline bool IsMainStory(const Still& still) { return !still.EventFlag; }
inline bool IsEvent(const Card& card) { return card.FilterType == "evt"; }
inline bool IsEvent(const Still& still) { return still.EventFlag; }
inline const std::string& GetCode(const Card& card) { return card.CardCode; }
inline const std::string& GetCode(const Still& still) { return still.StillCode; }
/// The request that marks a held picture as looked at.
struct ReadRequest {
  const char* action;
  const char* key;
};
inline ReadRequest GetReadRequest(const Card&) { return {"card/read", "card_cd"}; }
inline ReadRequest GetReadRequest(const Still&) { return {"still/read", "still_cd"}; }
/// A card belongs to its keeper alone; the shared keeper's choice shows the stills of both
/// shared codes.
bool MatchesChara(const Card& card, const std::string& code);
bool MatchesChara(const Still& still, const std::string& code);

/// The rows of the kind picker, in their order.
inline constexpr std::array<const char*, 4> kRefineKeys = {
    "FILTER_ALL", "FILTER_ONLY_GET", "FILTER_STORY_MAIN", "FILTER_STORY_EVENT"};

/// The master rows in their period at `now`, in master order. A code that comes again is logged
/// and left out, as is a row without one.
std::vector<JsonObject> KeepRowsInPeriod(const std::vector<JsonObject>& rows, std::string_view key,
                                         std::string_view startKey, std::string_view endKey,
                                         int64_t now);

/// The keepers that the picker offers: each code once, in order, "0" for all at the end.
std::vector<std::string> ListPickerCharas(std::vector<std::string> codes);

template <class T>
bool KeepsKind(const T& item, int refineIndex) {
  switch (refineIndex) {
    case 1:
      return IsOwned(item);
    case 2:
      return IsMainStory(item);
    case 3:
      return IsEvent(item);
    default:
      return true;
  }
}

/// The kind picker's row `refineIndex` (see `kRefineKeys`) combined with the keeper's choice.
template <class T>
ListFilter<std::shared_ptr<T>> MakeGalleryFilter(int refineIndex, std::string charaCode) {
  return {kRefineKeys.at(refineIndex), [refineIndex, charaCode](const std::shared_ptr<T>& item) {
            return KeepsKind(*item, refineIndex) &&
                   (charaCode == SelectAll || MatchesChara(*item, charaCode));
          }};
}

/// "held / shown", as the counter writes it.
template <class T>
std::string CountOwned(const std::vector<std::shared_ptr<T>>& shown) {
  const auto owned =
      std::ranges::count_if(shown, [](const std::shared_ptr<T>& item) { return IsOwned(*item); });
  return std::to_string(owned) + " / " + std::to_string(shown.size());
}

}  // namespace meridian::collection
