#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/scenario_event_entries.h"

// The event's friends against the event's limit, newest first and the new ones marked; each
// opens her event profile.
namespace meridian::scenario_event {
namespace {

using Order = FriendListSpec::Order;

const FriendListSpec kSpec{
    .circle = &EventFriendCircle(),
    .listAction = "event/friend/list",
    .listParams = {{{"friend_key", 1}}},
    .row = {.buttons = {FriendRowLook::Button::Confirm}, .detail = FriendRowLook::Detail::Points},
    .titleKey = "SCENARIO_EVENT_FRIEND_LIST_SCENE_TITLE",
    .emptyKey = "FRIEND_LIST_CAUTION",
    .limit = 0,
    .back = ScenarioEventFriendTopEntry::ChangeScene,
    .reopen = ScenarioEventFriendListEntry::ChangeScene,
    .marksNew = true,
    .sortByFriendDate = true,
    .emptyNoticeKey = "SCENARIO_EVENT_FRIEND_LIST_EMPTY",
    .sorts = {{"SCENARIO_EVENT_FRIEND_LIST_SORT_POINT", Order::EventPoint},
              {"FRIEND_LIST_SORT_LOGIN", Order::Login}},
};
const bool kRegistered = RegisterFriendListSpec("EventFriendList", &kSpec);

}  // namespace
}  // namespace meridian::scenario_event
