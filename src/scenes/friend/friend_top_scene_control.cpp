/*
 * Runs the friend hub: it hands the table of buttons to FriendTopScreen, sets up the header,
 * counts what the badges show and opens the tutorial. The base class is given the positions of the
 * buttons and gets the numbers through AskCounts.
 */
#include "scenes/friend/friend_top_scene_control.h"

#include <array>

#include "core/core_manager.h"
#include "core/screen.h"
#include "core/user/user_badge.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "net/request.h"
#include "scenes/friend/common/friend_badge_manager.h"
#include "scenes/friend/common/friend_models.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/history/friend_history_scene_controller.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"

namespace meridian {
namespace {

/// Search, list, received applications, own applications, history.
constexpr std::array<FriendTopButton, 5> kHubButtons{{
    {"/ZEL_friend_btn_search.png", &FriendSearchEntry::ChangeScene},
    {"/ZEL_friend_btn_list.png", &FriendListEntry::ChangeScene},
    {"/ZEL_friend_btn_wait.png", &FriendApplovalPendingEntry::ChangeScene},
    {"/ZEL_friend_btn_apply.png", &FriendApplicateEntry::ChangeScene},
    {"/ZEL_friend_btn_history.png", &FriendHistorySceneController::ChangeScene},
}};

}  // namespace

MERIDIAN_COMPONENT(FriendTopSceneControl);

// These numbers are indexes into kHubButtons: 1 is the friend list, 2 the received applications
// and 4 the history. Reordering the table means changing them too.
FriendTopSceneControl::FriendTopSceneControl()
    : FriendTopScreen({.buttons = kHubButtons, .list = 1, .agree = 2, .history = 4}) {}

void FriendTopSceneControl::Describe(Schema<FriendTopSceneControl>& schema) {
  schema.Inherit<FriendTopScreen>();
  schema.Optional("_tutorial", &FriendTopSceneControl::_tutorial);
}

Task<void> FriendTopSceneControl::Present() {
  co_await SetUpHeader("FRIEND_TITLE", {.backButton = false});
  Reveal({this, &FriendTopSceneControl::StartTutorial});
}

// Asks for friends and received messages in one request, and gives no counts at all if it fails.
Task<Option<FriendTopCounts>> FriendTopSceneControl::AskCounts() {
  // Key 0 asks for the received messages, as the first list of the history does. The mask is sent
  // only while the display of fixed phrases is off.
  JsonObject messageParams{{"message_key", 0}};
  if (!UserConfig::GetFixedPhraseMessageDispFlg()) messageParams.Set("greeting_mask_flg", 1);
  const auto reply = co_await RequestUser(
      this, {{"friend/list", {{"friend_key", 1}}}, {"friendmessage/list", messageParams}});
  if (!reply) co_return std::nullopt;
  FriendBadgeManager badgeManager;
  badgeManager.Initialize();
  const FriendListModel friends(reply->GetObject("friend/list"));
  const FriendMessage messages(reply->GetObject("friendmessage/list"));
  FriendTopCounts counts;
  for (const FriendPtr& model : friends.friend_list) {
    counts.newFriends += badgeManager.IsNewFriendlist(*model);
  }
  // This number is in neither reply; it comes from the user badge that CoreManager holds.
  counts.waiting = CoreManager::Instance().UserBadge().Friend.GetValue();
  counts.newMessages = badgeManager.ExistNewFriendMessage(messages);
  co_return counts;
}

void FriendTopSceneControl::StartTutorial() {
  if (!_tutorial) {
    LogError("The friend hub has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial, tutorial::TutorialControllerBase::Type::Friend);
}

}  // namespace meridian
