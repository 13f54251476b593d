/*
 * Describes the list of blocked players as data and registers it under "Blacklist" during static
 * initialisation.
 */
#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/friend_top_scene_control.h"

// The players the hub's player has blocked, each to release.
namespace meridian {
namespace {

// Unlike the other lists, it calls blacklist/list without a friend_key and sets blacklistReply.
const FriendListSpec kSpec{
    .circle = &HubFriendCircle(),
    .listAction = "blacklist/list",
    .listParams = {{}},
    .row = {.buttons = {FriendRowLook::Button::BlacklistDelete}},
    .titleKey = "BLACKLIST_TITLE",
    .emptyKey = "BLACKLIST_CAUTION",
    .back = FriendTopSceneControl::ChangeScene,
    .reopen = FriendBlacklistEntry::ChangeScene,
    .blacklistReply = true,
};
const bool kRegistered = RegisterFriendListSpec("Blacklist", &kSpec);

}  // namespace
}  // namespace meridian
