/*
 * Registers a constant description of the received applications list while static objects are
 * initialized.
 */
#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/scenario_event_entries.h"

// The applications received in the event, with their words, to accept or turn down.
namespace meridian::scenario_event {
namespace {

using Button = FriendRowLook::Button;

// The value 2 of friend_key asks for received applications; the same action serves the friends
// with 1 and the sent applications with 3.
const FriendListSpec kSpec{
    .circle = &EventFriendCircle(),
    .listAction = "event/friend/list",
    .listParams = {{{"friend_key", 2}}},
    .row = {.buttons = {Button::Refuse, Button::Accept, Button::Check},
            .date = FriendRowLook::Date::LastLogin,
            .detail = FriendRowLook::Detail::ApplicationMessage},
    .titleKey = "SCENARIO_EVENT_FRIEND_APPLOVAL_PENDING_SCENE_TITLE",
    .emptyKey = "FRIEND_APPLOVAL_PENDING_CAUTION",
    .back = ScenarioEventFriendTopEntry::ChangeScene,
    .reopen = ScenarioEventFriendApplovalPendingEntry::ChangeScene,
};
// Initializing this constant performs the registration. It stays below kSpec, whose address it
// passes on.
const bool kRegistered = RegisterFriendListSpec("EventApplovalPending", &kSpec);

}  // namespace
}  // namespace meridian::scenario_event
