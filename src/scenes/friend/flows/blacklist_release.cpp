/*
 * Asks before taking a player off the blacklist, sends one request and shows the completion in the
 * same dialog.
 */
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

Routine RunBlacklistRelease(FriendFlowContext context, FriendPtr target,
                            std::function<void()> removed) {
  const Ref<FriendActionModal> dialog = context.MakeDialog(target);
  dialog->SetLook({.title = Localize("BLACKLIST_RELEASE"),
                   .announce = Localize("BLACKLIST_ANNOUNCE1", target->nickname) + "\n" +
                               Localize("BLACKLIST_ANNOUNCE", target->nickname),
                   .positive = Localize("BLACKLIST_RELEASE_BUTTON")});
  if (co_await AwaitButton(dialog) == 0 && dialog) {
    std::string refused;
    const auto sent = co_await context.Send("blacklist/delete", TargetsParam({target}),
                                            {"0115", "0309"}, &refused);
    // Both listed refusals, "0115" and "0309", count as done and take the same path as a success.
    // Another failure leaves `refused` empty and just closes the dialog.
    if (sent || !refused.empty()) {
      dialog->SetLook({.title = Localize("BLACKLIST_FINISH_TITLE"),
                       .announce = Localize("BLACKLIST_ANNOUNCE2", target->nickname)});
      // Runs before the wait, so the removal does not depend on how the completion is closed.
      removed();
      co_await AwaitButton(dialog);
    }
  }
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
