/*
 * Accepts one or more applications in a single request. With `asked` the dialog first puts a
 * question that gives their number; without it the request goes out at once, and the dialog gets
 * its look when the completion is due. A refusal closes this dialog before the error is shown in
 * another.
 */
#include "core/core_manager.h"
#include "core/user/user_badge.h"
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {
namespace {

std::string ApprovalErrorMessage(const std::string& status) {
  // Codes outside these three get the default text, so a code added to the keys needs no entry
  // here.
  if (status == "0304") return Localize("FRIEND_APPLOVAL_PENDING_ERROR2");
  if (status == "0313" || status == "0314") return Localize("FRIEND_APPLOVAL_PENDING_ERROR1");
  return Localize("FRIEND_APPLOVAL_PENDING_ERROR_DEFAULT");
}

}  // namespace

Routine RunApprove(FriendFlowContext context, ApproveKeys keys, std::vector<FriendPtr> targets,
                   bool asked, std::function<void()> accepted) {
  // Without `asked`, `targets` must hold at least one player, as the first is shown and named.
  const Ref<FriendActionModal> dialog = context.MakeDialog(asked ? nullptr : targets[0]);
  if (asked) {
    dialog->SetLook({.title = Localize("FRIEND_APPLOVAL_PENDING_ALL_TITLE"),
                     .announce = Localize(keys.askAllKey, targets.size()),
                     .positive = Localize("FRIEND_APPLOVAL_PENDING_ACCEPT")});
    if (co_await AwaitButton(dialog) != 0 || !dialog) {
      if (dialog) dialog->CloseDestroy();
      co_return;
    }
  }
  std::string refused;
  JsonObject params = TargetsParam(targets);
  for (const auto& [key, value] : keys.extra) params.Set(key, value);
  const auto sent = co_await context.Send(keys.action, params, keys.codes, &refused);
  if (!sent) {
    // The rows and their marks stay as they were.
    if (dialog) dialog->CloseDestroy();
    // An empty `refused` means that the failure was not one of `keys.codes`, and no text is added
    // here.
    if (!refused.empty()) {
      co_await ShowFriendError(context.dialog, Localize("FRIEND_APPLOVAL_PENDING_ERROR_TITLE"),
                               ApprovalErrorMessage(refused));
    }
    co_return;
  }
  // Called without a test, so it must not be empty. It runs before the completion is shown, and
  // the rows do not wait for the closing tap.
  accepted();
  CoreManager::Instance().UserBadge().RefreshRequest();
  dialog->SetLook({.title = Localize("FRIEND_APPLOVAL_PENDING_FINISH_TITLE"),
                   .announce = asked ? Localize(keys.finishAllKey, targets.size())
                                     : Localize(keys.finishOneKey, targets[0]->nickname)});
  co_await AwaitButton(dialog);
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
