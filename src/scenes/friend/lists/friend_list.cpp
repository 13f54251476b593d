#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/friend_top_scene_control.h"

// The hub's friends: newest friendship first, the new ones marked, each to greet or write to.
namespace meridian {
namespace {

using Button = FriendRowLook::Button;

const FriendListSpec kSpec{
    .circle = &HubFriendCircle(),
    .listAction = "friend/list",
    .listParams = {{{"friend_key", 1}}},
    .row = {.buttons = {Button::Message, Button::Greet}},
    .titleKey = "FRIEND_LIST_TITLE",
    .emptyKey = "FRIEND_LIST_CAUTION",
    .limit = FriendConfig::MaxFriendCount,
    .back = FriendTopSceneControl::ChangeScene,
    .reopen = FriendListEntry::ChangeScene,
    .marksNew = true,
    .sortByFriendDate = true,
};
const bool kRegistered = RegisterFriendListSpec("FriendList", &kSpec);

}  // namespace
}  // namespace meridian
