#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/scenario_event_entries.h"

// The event's search: the players of the event and the hub's friends whom the server
// recommends, each in its tab, and one found by her code; a found player leaves once applied to.
namespace meridian::scenario_event {
namespace {

const FriendListSpec kSpec{
    .circle = &EventFriendCircle(),
    .listAction = "event/friend/search",
    .listParams = {{{"friend_key", 1}}, {{"friend_key", 2}}},
    .row = {.buttons = {FriendRowLook::Button::ApplyByStatus},
            .detail = FriendRowLook::Detail::Points},
    .titleKey = "SCENARIO_EVENT_FRIEND_SEARCH_SCENE_TITLE",
    .emptyKey = "FRIEND_RECOMMAND_CAUTION",
    .back = ScenarioEventFriendTopEntry::ChangeScene,
    .reopen = ScenarioEventFriendSearchEntry::ChangeScene,
    .hideFoundAfterApply = true,
};
const bool kRegistered = RegisterFriendListSpec("EventSearch", &kSpec);

}  // namespace
}  // namespace meridian::scenario_event
