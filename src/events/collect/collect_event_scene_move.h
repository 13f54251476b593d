#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "events/collect/collect_mst.h"
#include "platform/scene/routine.h"

namespace meridian::collect_event {

/// The ways into a collect event from other screens.
struct SceneMove {
  /// What opens an event of another type that comes in the collect events' list, by its code.
  using Opener = Routine (*)(std::string eventCode);
  /// A constant of this type, beside the code of such a type, names its opener:
  /// `const collect_event::SceneMove::Registration kVote("vote", OpenVote);`.
  struct Registration {
    Registration(std::string_view eventType, Opener open);
  };

  /// Loads the collect events again and opens the hub of the one that runs at `timestamp`, after
  /// `preChangeScene`; an event of a type that has registered its opener, as a vote, is opened by
  /// that. With none running the player stays where they are, with input on again, after
  /// `notExistEvent`.
  static Routine MoveToDuringEvent(std::int64_t timestamp,
                                   Callback<CollectMst::EventPtr> preChangeScene = {},
                                   Callback<> notExistEvent = {});
  /// The event's help page; its back button leads to the my page.
  static void MoveToHelp(const CollectEvent& mst);
};

}  // namespace meridian::collect_event
