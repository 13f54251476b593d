/*
 * Describes the list of sent applications as data and registers it under "Applicate" while static
 * objects are initialised.
 */
#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/friend_top_scene_control.h"

// The hub's own applications, each with its date, to withdraw.
namespace meridian {
namespace {

// In friend/list, friend_key 3 asks for sent applications, where 1 gives friends and 2 received
// ones.
const FriendListSpec kSpec{
    .circle = &HubFriendCircle(),
    .listAction = "friend/list",
    .listParams = {{{"friend_key", 3}}},
    .row = {.buttons = {FriendRowLook::Button::Cancel}, .date = FriendRowLook::Date::RequestDate},
    .titleKey = "FRIEND_APPLICATE_TITLE",
    .emptyKey = "FRIEND_APPLICATE_CAUTION",
    .limit = FriendConfig::MaxFriendCount,
    .back = FriendTopSceneControl::ChangeScene,
    .reopen = FriendApplicateEntry::ChangeScene,
};
// Must stay below kSpec, whose address it registers.
const bool kRegistered = RegisterFriendListSpec("Applicate", &kSpec);

}  // namespace
}  // namespace meridian
