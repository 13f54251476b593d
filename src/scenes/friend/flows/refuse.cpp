/*
 * Asks the player to confirm turning down one application, sends the refusal and turns the same
 * dialog into its finish notice. The caller's removed() runs before the wait on that notice.
 */
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

Routine RunRefuse(FriendFlowContext context, RefuseKeys keys, FriendPtr target,
                  std::function<void()> removed) {
  const Ref<FriendActionModal> dialog = context.MakeDialog(target);
  dialog->SetLook({.title = Localize("FRIEND_APPLOVAL_PENDING_REFUSE_TITLE"),
                   .announce = Localize(keys.askKey, target->nickname),
                   .negative = Localize("FRIEND_APPLOVAL_PENDING_REFUSE")});
  // The refusal sits on the negative button, for which AwaitButton gives 1. The dialog can be gone
  // after the wait, so it is tested before use.
  if (co_await AwaitButton(dialog) == 1 && dialog) {
    std::string refused;
    const auto sent =
        co_await context.Send(keys.action, TargetsParam({target}), keys.codes, &refused);
    // Each of its codes says that the application is gone already.
    if (sent || !refused.empty()) {
      dialog->SetLook({.title = Localize("FRIEND_APPLOVAL_PENDING_REFUSE_FINISH_TITLE"),
                       .announce = Localize(keys.finishKey, target->nickname)});
      removed();
      co_await AwaitButton(dialog);
    }
  }
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
