#pragma once

#include "scenes/friend/common/friend_list_spec.h"

namespace meridian::scenario_event {

/// The running scenario event's friends: its actions carry the event's code and its period, its
/// screens stand in the event's frame and header, and its profile is the event's.
const FriendCircle& EventFriendCircle();

}  // namespace meridian::scenario_event
