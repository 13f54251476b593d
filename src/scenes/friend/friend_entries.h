#pragma once

#include "core/screen.h"

namespace meridian {

// Each loads its scene with a history entry; the list screens' back buttons lead to the hub.

/// The player's friends.
class FriendListEntry : public PlainEntry<"FriendListScene"> {};

/// The search for new friends, by code or among the suggested players.
class FriendSearchEntry : public PlainEntry<"FriendSearchScene"> {};

/// The applications that the player has sent.
class FriendApplicateEntry : public PlainEntry<"FriendApplicateScene"> {};

/// The applications that wait for the player's answer.
class FriendApplovalPendingEntry : public PlainEntry<"FriendApplovalPendingScene"> {};

/// The players whom the player has blocked.
class FriendBlacklistEntry : public PlainEntry<"FriendBlacklistScene"> {};

}  // namespace meridian
