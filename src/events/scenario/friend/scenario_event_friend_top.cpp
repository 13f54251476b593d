#include "events/scenario/friend/scenario_event_friend_top.h"

#include <array>

#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/friend/event_friend_circle.h"
#include "events/scenario/screens/scenario_event_friend_scenes.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_models.h"
#include "ui/widgets/badge.h"

namespace meridian::scenario_event {
namespace {

struct TopButton {
  const char* picture;
  void (*open)();
};

constexpr std::array<TopButton, 4> kTopButtons{{
    {"/ZEL_event_btn_friend_search1.png", &FriendSearchSceneController::ChangeScene},
    {"/ZEL_event_btn_friend_list1.png", &FriendListSceneController::ChangeScene},
    {"/ZEL_event_btn_friend_wait1.png", &FriendApplovalPendingSceneController::ChangeScene},
    {"/ZEL_event_btn_friend_apply1.png", &FriendApplicateSceneController::ChangeScene},
}};

constexpr size_t kList = 1;
constexpr size_t kAgree = 2;

}  // namespace

MERIDIAN_COMPONENT(ScenarioEventFriendTopScreen);

void ScenarioEventFriendTopScreen::Describe(Schema<ScenarioEventFriendTopScreen>& schema) {
  using Self = ScenarioEventFriendTopScreen;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_buttons", &Self::_buttons);
  schema.Field("_badges", &Self::_badges);
  schema.Field("_images", &Self::_images);
  schema.Field("guideModalManager", &Self::guideModalManager);
}

Routine ScenarioEventFriendTopScreen::Start() {
  co_await CoverScreen();
  if (_buttons.size() != kButtonCount || _badges.size() != kButtonCount ||
      _images.size() != kButtonCount) {
    LogError("the event's friend hub needs four buttons, badges and pictures");
    co_return;
  }
  for (const Ref<Badge>& badge : _badges) badge->SetVisibility(false);
  if (!co_await EventFriendCircle().prepare(this)) co_return;
  const NotPackageTextureDownload pictures;
  if (!co_await LoadPackage({pictures})) co_return;  // A notice leads back to the title.
  for (size_t i = 0; i < kButtonCount; ++i) {
    _images[i]->SetTexture(co_await pictures.LoadTexture(kTopButtons[i].picture));
    // One tap leaves; the cover takes any further one.
    Observe(_buttons[i]->OnClick).First().Subscribe(this, [open = kTopButtons[i].open] { open(); });
  }
  for (const size_t index : {kList, kAgree}) {
    auto& count = index == kList ? _friendListCount : _friendAgreeCount;
    count.Subscribe(this, [badge = _badges[index]](int value) {
      if (value <= 0) return;
      badge->SetText(value);
      badge->SetVisibility(true);
    });
  }
  // The event's guide of its friends, the first time she comes here in the event.
  StartRoutine(guideModalManager->ShowModal({}, {}));
  co_await EventFriendCircle().header(this, "SCENARIO_EVENT_FRIEND_TITLE",
                                      [] { ScenarioEventMypageController::ChangeScene(); });
  Reveal();

  // The badges appear when the reply arrives, after the screen has shown.
  const auto event = EventManager::Instance().ScenarioEventManager().ActiveEvent();
  if (!event) co_return;
  const auto reply =
      co_await RequestUser(this,
                           {EventAction(ActionNames::EventFriendList, *event),
                            EventAction(ActionNames::EventUserBadge, *event)},
                           events::ErrorHandler::CommonHandler(events::kScenarioKit));
  if (!reply) co_return;
  FriendBadgeManager badges;
  badges.InitializeForEvent(event->event_cd);
  const FriendListModel friends(reply->GetObject(ActionNames::EventFriendList));
  int fresh = 0;
  for (const FriendPtr& model : friends.friend_list) fresh += badges.IsNewFriendlist(*model);
  _friendListCount.SetValue(fresh);
  _friendAgreeCount.SetValue(reply->GetObject(ActionNames::EventUserBadge).GetAsInt("friend"));
}

}  // namespace meridian::scenario_event
