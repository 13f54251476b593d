#pragma once

#include "foundation/json/json.h"
#include "platform/scene/routine.h"

namespace meridian::story {

/// Saves the player's tutorial step.
namespace SaveTutorialId {

constexpr int kPrologueNotBegun = 1;
constexpr int kPrologueSkipped = 1100;
constexpr int kTutorialEnded = 9999;

/// Answers the reply of "tutorial/save", or nothing when the request failed. The last step also
/// collects the compensations.
Task<Option<JsonObject>> Request(Owner owner, int tutorialIdToBecome);

}  // namespace SaveTutorialId

namespace UserStatusminRequest {

Task<Option<JsonObject>> Request(Owner owner);

}  // namespace UserStatusminRequest

namespace SkipPrologueService {

/// Saves the skip and forgets the suspended reading. False when the save failed.
Task<bool> Skip(Owner owner);

}  // namespace SkipPrologueService
}  // namespace meridian::story
