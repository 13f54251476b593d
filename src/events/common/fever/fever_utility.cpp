/*
 * Finds the fever running at a given time by a linear search in list order; the searches by type
 * filter that one result.
 */
#include "events/common/fever/fever_utility.h"

namespace meridian::events::FeverUtility {
namespace {

using FeverType = ItemFever::FeverType;

const ItemFever* FindActiveFeverOf(FeverType type, const ItemEvent& mst, int64_t timestamp) {
  const ItemFever* fever = FindActiveAnyFever(mst, timestamp);
  if (!fever) return nullptr;
  const bool isMixed = fever->type == FeverType::MinigameAndStory;
  // A mixed fever counts as Story and as Minigame only if the kit says so. If a Story fever and a
  // later Minigame fever both run, asking for Minigame gives null.
  return fever->type == type || (isMixed && mst.kit->mixedFeverIsOfEachKind) ? fever : nullptr;
}

}  // namespace

const ItemFever* FindActiveAnyFever(const ItemEvent& mst, int64_t timestamp) {
  for (const ItemFever& fever : mst.fever_list) {
    // The result points into `mst.fever_list`, so it must not outlive that list.
    if (fever.isActive(timestamp)) return &fever;
  }
  return nullptr;
}

const ItemFever* FindActiveStoryFever(const ItemEvent& mst, int64_t timestamp) {
  return FindActiveFeverOf(FeverType::Story, mst, timestamp);
}

const ItemFever* FindActiveMinigameFever(const ItemEvent& mst, int64_t timestamp) {
  return FindActiveFeverOf(FeverType::Minigame, mst, timestamp);
}

}  // namespace meridian::events::FeverUtility
