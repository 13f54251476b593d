/*
 * Gives the hub's list screens what they share: one FriendCircle with the header, the way to a
 * profile, and the actions, codes and texts for the friend flows. The list specs keep a pointer to
 * it.
 */
#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/friend_top_scene_control.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"

// The hub's friends: its actions and codes, its header, and its profile.
namespace meridian {
namespace {

// The title is taken by value, so the coroutine owns it while it waits. The back action is set
// after the header has been set up.
Task<void> HubHeader(Component* screen, std::string titleKey, void (*back)()) {
  co_await SetUpHeader(titleKey);
  UIManager::Instance().Header()->SetOnClickBack({screen, [back] { back(); }});
}

void OpenHubProfile(std::string code, void (*back)()) {
  FriendProfileSceneController::ChangeSceneFromFriend(std::move(code), back);
}

}  // namespace

// Built at the first call, so a list spec can take its address during static initialisation
// whichever file comes first.
const FriendCircle& HubFriendCircle() {
  // Withdrawing splits its codes: 0115 and 0308 end with the finish text, while 0323 shows an
  // error, though the row is removed in each case. Refusing has a single list, since RunRefuse
  // ends with the finish text for each of its codes.
  static const FriendCircle kHub{
      .header = HubHeader,
      .openProfile = OpenHubProfile,
      .flows =
          {
              .search = {"friend/status", {{"user_status_type", 1}}, {"0321"}},
              .greet = {"friend/greet", {"0115", "0305", "0306", "0301", "0321"}},
              .withdraw = {.action = "friend/cancel",
                           .doneCodes = {"0115", "0308"},
                           .goneCodes = {"0323"},
                           .askKey = "FRIEND_APPLICATE_ABANDON_ASK",
                           .finishKey = "FRIEND_APPLICATE_ABANDON_FINISH"},
              .refuse = {"friend/refuse",
                         {"0115", "0307", "0308", "0321"},
                         "FRIEND_APPLOVAL_PENDING_REFUSE_ASK",
                         "FRIEND_APPLOVAL_PENDING_REFUSE_FINISH"},
              .approve = {"friend/approval",
                          {{"summary_flg", 0}},
                          {"0304", "0313", "0314", "0307", "0308", "0115", "0301", "0632", "0321"},
                          "FRIEND_APPLOVAL_PENDING_APPLOVE_ANNOUNCE1",
                          "FRIEND_APPLOVAL_PENDING_ALL_APPLOVE_ANNOUNCE",
                          "FRIEND_APPLOVAL_PENDING_ALL_APPLOVE_ANNOUNCE1"},
              .apply = {"friend/request",
                        false,
                        {"0304", "0312", "0316", "0315", "0115", "0301", "0632", "0321", "0208",
                         "0205", "0201", "0203", "0204", "0202"},
                        "FRIEND_RECOMMAND_FINISH"},
          },
  };
  return kHub;
}

}  // namespace meridian
