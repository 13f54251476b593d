/*
 * Runs the event's friend hub on top of the shared FriendTopScreen. The constructor hands the base
 * four buttons and the places of the two that carry badges, and the overrides supply preparation,
 * presentation and the counts. Prepare and Present go through EventFriendCircle, so the hub gets
 * its frame and header in the same way as the event's other friend screens.
 */
#include "events/scenario/friend/scenario_event_friend_top.h"

#include <array>

#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "net/request.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_models.h"

namespace meridian::scenario_event {
namespace {

/// Search, friends, received applications, sent applications.
constexpr std::array<FriendTopButton, 4> kTopButtons{{
    {"/ZEL_event_btn_friend_search1.png", &ScenarioEventFriendSearchEntry::ChangeScene},
    {"/ZEL_event_btn_friend_list1.png", &ScenarioEventFriendListEntry::ChangeScene},
    {"/ZEL_event_btn_friend_wait1.png", &ScenarioEventFriendApplovalPendingEntry::ChangeScene},
    {"/ZEL_event_btn_friend_apply1.png", &ScenarioEventFriendApplicateEntry::ChangeScene},
}};

}  // namespace

MERIDIAN_COMPONENT(ScenarioEventFriendTopScreen);

// The numbers are zero-based places in kTopButtons: 1 is the friend list and 2 the received
// applications. Reordering that array means changing them too.
ScenarioEventFriendTopScreen::ScenarioEventFriendTopScreen()
    : FriendTopScreen({.buttons = kTopButtons, .list = 1, .agree = 2}) {}

void ScenarioEventFriendTopScreen::Describe(Schema<ScenarioEventFriendTopScreen>& schema) {
  using Self = ScenarioEventFriendTopScreen;
  schema.Inherit<FriendTopScreen>();
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("guideModalManager", &Self::guideModalManager);
}

Task<bool> ScenarioEventFriendTopScreen::Prepare() { return EventFriendCircle().prepare(this); }

Task<void> ScenarioEventFriendTopScreen::Present() {
  // The event's guide of its friends, the first time she comes here in the event.
  StartRoutine(guideModalManager->ShowModal({}, {}));
  // The guide above is started as a routine of its own and not awaited, so the header is set up
  // without waiting for the guide to finish.
  co_await EventFriendCircle().header(this, "SCENARIO_EVENT_FRIEND_TITLE",
                                      [] { ScenarioEventMypageEntry::ChangeScene(); });
  // Comes last, so the screen is revealed with its title and back button already in place.
  Reveal();
}

Task<Option<FriendTopCounts>> ScenarioEventFriendTopScreen::AskCounts() {
  const auto event = ScenarioEventManager::Instance().ActiveEvent();
  // An empty option means that the counts are unknown, which is different from counts of zero.
  if (!event) co_return std::nullopt;
  // Both actions travel in one request, and their parts of the reply are read back by action name
  // below.
  const auto reply = co_await RequestUser(this, {EventAction(ActionNames::EventFriendList, *event),
                                                 EventAction(ActionNames::EventUserBadge, *event)});
  if (!reply) co_return std::nullopt;
  FriendBadgeManager badges;
  // Binds the manager to this event before it is asked about any friend.
  badges.InitializeForEvent(event->event_cd);
  const FriendListModel friends(reply->GetObject(ActionNames::EventFriendList));
  FriendTopCounts counts;
  // Each friend judged new adds one: answers of true, false and true raise newFriends by 2.
  for (const FriendPtr& model : friends.friend_list)
    counts.newFriends += badges.IsNewFriendlist(*model);
  counts.waiting = reply->GetObject(ActionNames::EventUserBadge).GetAsInt("friend");
  co_return counts;
}

}  // namespace meridian::scenario_event
