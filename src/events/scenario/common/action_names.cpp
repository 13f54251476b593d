/*
 * Turns an event and an action path into a request by way of the shared event layer, and picks the
 * message that goes with a story-clear reward.
 */
#include "events/scenario/common/action_names.h"

#include "events/common/requests/event_action.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/event_mst.h"

namespace meridian::scenario_event {

RequestParam EventAction(std::string_view path, const ScenarioEvent& mst, JsonObject params) {
  return events::EventAction(events::kScenarioKit, path, mst.event_cd, std::move(params));
}

std::string_view Consts::StoryConfig::MessageTextKey(ClearKind kind) {
  switch (kind) {
    case ClearKind::Item:
    case ClearKind::Avatar:
    case ClearKind::Card:
      return "RECEIVABLE_FROM_PBOX";
    case ClearKind::Letter:
      return "LETTER_SAVED";
    case ClearKind::Story:
      return "SCENARIO_EVENT_STORY_COMPLETE_GOT_STORY";
    case ClearKind::Epilogue:
      return "SCENARIO_EVENT_STORY_COMPLETE_UNLOCK_EPILOGUE";
    case ClearKind::Still:
      return "STILL_SAVED";
    case ClearKind::Mission:
    case ClearKind::SecretEnd:
      // These two are named instead of left to a default, so a compiler that checks enum switches
      // can warn about a new kind.
      break;
  }
  return {};
}

}  // namespace meridian::scenario_event
