/*
 * Greets one friend or a whole list with a single request, asking first and then showing the gold
 * before and after in the same dialog. A listed refusal brings a notice and returns to the
 * question, while another failure ends the routine. The friends are marked as greeted last, after
 * the completion.
 */
#include "core/ad_utility.h"
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

Routine RunGreet(FriendFlowContext context, GreetKeys keys, std::vector<FriendPtr> targets,
                 bool isSummary) {
  // A single greeting reads the first target, so the list must not be empty then.
  const Ref<FriendActionModal> dialog = context.MakeDialog(isSummary ? nullptr : targets[0]);
  const std::string announce = isSummary
                                   ? Localize("FRIEND_LIST_ALL_GREET_MESSAGE1", targets.size())
                                   : Localize("FRIEND_GREET_MESSAGE");
  dialog->SetLook({.title = Localize("FRIEND_LIST_GREET_TITLE"),
                   .announce = announce,
                   .positive = Localize("FRIEND_LIST_GREET")});
  while (dialog) {
    if (co_await AwaitButton(dialog) != 0 || !dialog) break;
    // New for each try, because an empty string is what tells an unlisted failure from a refusal.
    std::string refused;
    JsonObject params = TargetsParam(targets);
    params.Set("greeting_type", isSummary ? 1 : 0);
    const auto sent = co_await context.Send(keys.action, params, keys.codes, &refused);
    if (!sent) {
      if (refused.empty()) co_return;
      co_await ShowFriendError(context.dialog, Localize("FRIEND_LIST_GREET_ERROR_TITLE"),
                               Localize("FRIEND_LIST_GREET_ERROR_MESSAGE"));
      continue;  // The question stays.
    }
    dialog->SetLook(
        {.title = Localize("FRIEND_LIST_GREET_FINISH_TITLE"),
         .announce = isSummary ? Localize("FRIEND_LIST_ALL_GREET_MESSAGE2", targets.size())
                               : Localize("FRIEND_GREET_MESSAGE"),
         .gold = std::pair{sent->GetAsInt("before_gold"), sent->GetAsInt("after_gold")}});
    // Tracked for the summary greeting alone, and after the server has accepted it.
    if (isSummary) AdUtility::TrackFriendGreeting();
    co_await AwaitButton(dialog);
    // This does not touch the dialog, so the friends are marked even if it has gone during the
    // wait.
    for (const FriendPtr& target : targets) target->Greet();
    break;
  }
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
