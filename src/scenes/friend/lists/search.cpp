#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/friend_top_scene_control.h"

// The hub's search: the players the server recommends, and one found by her code.
namespace meridian {
namespace {

const FriendListSpec kSpec{
    .circle = &HubFriendCircle(),
    .listAction = "friend/list",
    .listParams = {{{"friend_key", 4}}},
    .row = {.buttons = {FriendRowLook::Button::ApplyByStatus}},
    .titleKey = "FRIEND_SERCH_TITLE",
    .emptyKey = "FRIEND_RECOMMAND_CAUTION",
    .back = FriendTopSceneControl::ChangeScene,
    .reopen = FriendSearchEntry::ChangeScene,
};
const bool kRegistered = RegisterFriendListSpec("Search", &kSpec);

}  // namespace
}  // namespace meridian
