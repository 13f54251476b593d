#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/scenario_event_entries.h"

// The applications sent in the event, against its limit, each with its date, to withdraw.
namespace meridian::scenario_event {
namespace {

const FriendListSpec kSpec{
    .circle = &EventFriendCircle(),
    .listAction = "event/friend/list",
    .listParams = {{{"friend_key", 3}}},
    .row = {.buttons = {FriendRowLook::Button::Cancel},
            .date = FriendRowLook::Date::FriendDate,
            .detail = FriendRowLook::Detail::Points},
    .titleKey = "SCENARIO_EVENT_FRIEND_APPLICATE_SCENE_TITLE",
    .emptyKey = "FRIEND_APPLICATE_CAUTION",
    .limit = 0,
    .back = ScenarioEventFriendTopEntry::ChangeScene,
    .reopen = ScenarioEventFriendApplicateEntry::ChangeScene,
};
const bool kRegistered = RegisterFriendListSpec("EventApplicate", &kSpec);

}  // namespace
}  // namespace meridian::scenario_event
