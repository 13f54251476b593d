#pragma once

#include <cstdint>

#include "events/collect/collect_mst.h"
#include "platform/scene/routine.h"

namespace meridian::collect_event {

/// The ways into a collect event from other screens.
struct SceneMove {
  /// Loads the collect events again and opens the hub of the one that runs at `timestamp`, after
  /// `preChangeScene`; a vote, which comes in the same list, opens its own my page. With none
  /// running the player stays where they are, with input on again, after `notExistEvent`.
  static Routine MoveToDuringEvent(std::int64_t timestamp,
                                   Callback<CollectMst::EventPtr> preChangeScene = {},
                                   Callback<> notExistEvent = {});
  /// The event's help page; its back button leads to the my page.
  static void MoveToHelp(const CollectEvent& mst);
};

}  // namespace meridian::collect_event
