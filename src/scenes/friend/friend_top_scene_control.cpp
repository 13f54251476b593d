#include "scenes/friend/friend_top_scene_control.h"

#include "core/core_manager.h"
#include "core/user/user_badge.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_models.h"
#include "scenes/friend/friend_scenes.h"
#include "scenes/friend/history/friend_history_scene_controller.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "ui/widgets/badge.h"

namespace meridian {
namespace {

struct HubButton {
  const char* picture;
  void (*open)();
};

constexpr std::array<HubButton, 5> kHubButtons{{
    {"/ZEL_friend_btn_search.png", &FriendSearchSceneController::ChangeScene},
    {"/ZEL_friend_btn_list.png", &FriendListSceneController::ChangeScene},
    {"/ZEL_friend_btn_wait.png", &FriendApplovalPendingSceneController::ChangeScene},
    {"/ZEL_friend_btn_apply.png", &FriendApplicateSceneController::ChangeScene},
    {"/ZEL_friend_btn_history.png", &FriendHistorySceneController::ChangeScene},
}};

constexpr size_t kList = 1;
constexpr size_t kAgree = 2;
constexpr size_t kHistory = 4;

}  // namespace

MERIDIAN_COMPONENT(FriendTopSceneControl);

void FriendTopSceneControl::Describe(Schema<FriendTopSceneControl>& schema) {
  using Self = FriendTopSceneControl;
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Field("_buttons", &Self::_buttons);
  schema.Field("_badges", &Self::_badges);
  schema.Field("_images", &Self::_images);
}

Routine FriendTopSceneControl::Start() {
  co_await CoverScreen();
  co_await Init();
}

Routine FriendTopSceneControl::Init() {
  if (_buttons.size() != kButtonCount || _badges.size() != kButtonCount ||
      _images.size() != kButtonCount) {
    LogError("the friend hub needs five buttons, badges and pictures");
    co_return;
  }
  const NotPackageTextureDownload pictures;
  if (!co_await LoadPackage({pictures})) co_return;  // A notice leads back to the title.
  for (size_t i = 0; i < kButtonCount; ++i) {
    _images[i]->SetTexture(co_await pictures.LoadTexture(kHubButtons[i].picture));
    // One tap leaves; the cover takes any further one.
    Observe(_buttons[i]->OnClick).First().Subscribe(this, [open = kHubButtons[i].open] { open(); });
    _badges[i]->SetVisibility(false);
  }
  for (const size_t index : {kList, kAgree}) {
    auto& count = index == kList ? _friendListCount : _friendAgreeCount;
    count.Subscribe(this, [badge = _badges[index]](int value) {
      if (value <= 0) return;
      badge->SetText(value);
      badge->SetVisibility(true);
    });
  }
  _messageHistoryEnable.Subscribe(this, [badge = _badges[kHistory]](bool on) {
    badge->SetText("!");
    badge->SetVisibility(on);
  });

  JsonObject messageParams{{"message_key", 0}};
  if (!UserConfig::GetFixedPhraseMessageDispFlg()) messageParams.Set("greeting_mask_flg", 1);
  co_await SetUpHeader("FRIEND_TITLE", {.backButton = false});
  Reveal({this, &FriendTopSceneControl::StartTutorial});

  // The badges appear when the reply arrives, after the screen has shown.
  const auto reply = co_await RequestUser(
      this, {{"friend/list", {{"friend_key", 1}}}, {"friendmessage/list", messageParams}});
  if (!reply) co_return;
  FriendBadgeManager badgeManager;
  badgeManager.Initialize();
  const FriendListModel friends(reply->GetObject("friend/list"));
  const FriendMessage messages(reply->GetObject("friendmessage/list"));
  int fresh = 0;
  for (const FriendPtr& model : friends.friend_list) fresh += badgeManager.IsNewFriendlist(*model);
  _friendListCount.SetValue(fresh);
  _friendAgreeCount.SetValue(CoreManager::Instance().UserBadge().Friend.GetValue());
  _messageHistoryEnable.SetValue(badgeManager.ExistNewFriendMessage(messages));
}

void FriendTopSceneControl::StartTutorial() {
  if (!_tutorial) {
    LogError("The friend hub has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial, tutorial::TutorialControllerBase::Type::Friend);
}

}  // namespace meridian
