#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/friend_top_scene_control.h"

// The applications the hub's player has received, with their words, to accept or turn down.
namespace meridian {
namespace {

using Button = FriendRowLook::Button;

const FriendListSpec kSpec{
    .circle = &HubFriendCircle(),
    .listAction = "friend/list",
    .listParams = {{{"friend_key", 2}}},
    .row = {.buttons = {Button::Refuse, Button::Accept, Button::Check},
            .date = FriendRowLook::Date::LastLogin,
            .detail = FriendRowLook::Detail::ApplicationMessage},
    .titleKey = "FRIEND_APPLOVAL_PENDING_TITLE",
    .emptyKey = "FRIEND_APPLOVAL_PENDING_CAUTION",
    .back = FriendTopSceneControl::ChangeScene,
    .reopen = FriendApplovalPendingEntry::ChangeScene,
};
const bool kRegistered = RegisterFriendListSpec("ApplovalPending", &kSpec);

}  // namespace
}  // namespace meridian
