#pragma once

#include "events/common/models/item_event.h"

/// Only the first fever that runs at `timestamp` is looked at, whatever its kind.
namespace meridian::events::FeverUtility {

const ItemFever* FindActiveAnyFever(const ItemEvent& mst, int64_t timestamp);
const ItemFever* FindActiveStoryFever(const ItemEvent& mst, int64_t timestamp);
const ItemFever* FindActiveMinigameFever(const ItemEvent& mst, int64_t timestamp);

inline bool InAnyFever(const ItemEvent& mst, int64_t timestamp) {
  return FindActiveAnyFever(mst, timestamp);
}
inline bool InStoryFever(const ItemEvent& mst, int64_t timestamp) {
  return FindActiveStoryFever(mst, timestamp);
}
inline bool InMinigameFever(const ItemEvent& mst, int64_t timestamp) {
  return FindActiveMinigameFever(mst, timestamp);
}

}  // namespace meridian::events::FeverUtility
