/*
 * Asks the player to confirm withdrawing one application, sends it and sorts the outcome into
 * done, gone already or neither. The first two call removed(); the last only closes the dialog.
 */
#include <algorithm>

#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

Routine RunWithdraw(FriendFlowContext context, WithdrawKeys keys, FriendPtr target,
                    std::function<void()> removed) {
  const Ref<FriendActionModal> dialog = context.MakeDialog(target);
  dialog->SetLook({.title = Localize("FRIEND_APPLICATE_CANCEL_ASK_TITLE"),
                   .announce = Localize(keys.askKey, target->nickname),
                   .negative = Localize("FRIEND_APPLICATE_CANCEL")});
  if (co_await AwaitButton(dialog) == 1 && dialog) {
    // A flat request carries the friend's code directly; otherwise TargetsParam builds the
    // parameters from a list of one.
    JsonObject params = keys.flat ? JsonObject{{"friend_search_code", target->friend_search_code}}
                                  : TargetsParam({target});
    for (const auto& [key, value] : keys.extra) params.Set(key, value);
    // Send is given both lists, so that either kind of code comes back in refused. The lists are
    // told apart again below, where done codes count as success and gone codes show an error
    // instead of the finish text.
    std::vector<std::string> codes = keys.doneCodes;
    codes.insert(codes.end(), keys.goneCodes.begin(), keys.goneCodes.end());
    std::string refused;
    const auto sent = co_await context.Send(keys.action, params, codes, &refused);
    const auto among = [&](const std::vector<std::string>& list) {
      return std::ranges::find(list, refused) != list.end();
    };
    if (sent || among(keys.doneCodes)) {
      dialog->SetLook({.title = Localize("FRIEND_APPLICATE_CANCEL_TITLE"),
                       .announce = Localize(keys.finishKey, target->nickname)});
      removed();
      co_await AwaitButton(dialog);
    } else if (among(keys.goneCodes)) {
      removed();
      co_await ShowFriendError(context.dialog, Localize("FRIEND_APPLICATE_CANCEL_ERROR_TITLE"),
                               Localize("FRIEND_APPLICATE_ABANDON_ERROR"));
    }
  }
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
