/*
 * Sends a friend application with its message and words the refusals. `RunApply` keeps one dialog
 * in a loop: it asks, checks the message locally, sends, and then either returns to the question
 * after a refusal or shows the completion. `FriendApplyErrorTexts` turns a status into a title and
 * message, and the message flow borrows it for one of its codes.
 */
#include <map>

#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/common/friend_message_validator.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

/// The title and message of a refused application or message.
std::pair<std::string, std::string> FriendApplyErrorTexts(const std::string& status) {
  // Holds text keys rather than texts, since the table is built once while `Localize` runs on each
  // call. "0304", for example, yields `NOT_RECOMMAND_TITLE` and `FRIEND_WARNING_FRIEND_MAX`.
  static const std::map<std::string, std::pair<const char*, const char*>> kTable{
      {"0115", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
      {"0201", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0202", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0203", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0204", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0205", {"ERROR_TITLE", "FRIEND_WARNING_NGWORD"}},
      {"0208", {"ERROR_TITLE", "FRIEND_WARNING_STRING_OVER"}},
      {"0301", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
      {"0304", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX"}},
      {"0312", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX_ME"}},
      {"0315", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_APPIEL_MAX_ME"}},
      {"0316", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_APPIEL_MAX"}},
      {"0317", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX_ME"}},
      {"0318", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_FRIEND_MAX"}},
      {"0321", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
      {"0632", {"NOT_RECOMMAND_TITLE", "FRIEND_WARNING_OTHER"}},
  };
  const auto found = kTable.find(status);
  // An unlisted status is shown as it came: "0999" would read "ERROR: 0999".
  if (found == kTable.end()) return {Localize("NOT_RECOMMAND_TITLE"), "ERROR: " + status};
  return {Localize(found->second.first), Localize(found->second.second)};
}

Task<bool> RunApply(FriendFlowContext context, ApplyKeys keys, Ref<FriendActionModal> dialog,
                    FriendPtr target, std::function<void()> applied) {
  // Set once, outside the loop, so a retry does not overwrite what she typed.
  dialog->SetMessage(Localize("FRIEND_MESSAGE_DEFAULT"));
  const FriendActionModal::Look ask{.title = Localize("APPLICATE_CONFIRM_TITLE"),
                                    .announce = Localize("TO_RECOMMAND_ANNOUNCE", target->nickname),
                                    .positive = Localize("FRIEND_APPLY_SEND"),
                                    .input = true};
  bool sent = false;
  while (dialog) {
    dialog->SetLook(ask);
    // Answer 0 is the positive button; any other gives up with `sent` still false. The dialog can
    // be gone after a wait, so it is tested again before use.
    if (co_await AwaitButton(dialog) != 0 || !dialog) break;
    const std::string problem = FriendMessageValidator::ProblemKey(dialog->GetMessage());
    if (!problem.empty()) {
      co_await ShowFriendError(context.dialog, Localize("ERROR_TITLE"), Localize(problem));
      continue;
    }
    // Flat keys send this object as it is; otherwise it becomes the one entry of a "friend_list"
    // array.
    const JsonObject one{{"friend_search_code", target->friend_search_code},
                         {"message", dialog->GetMessage()}};
    // Declared inside the loop so that each try starts empty. A code left from an earlier try
    // would make an unlisted failure look like a refusal.
    std::string refused;
    const auto reply = co_await context.Send(
        keys.action, keys.flat ? one : JsonObject{{"friend_list", JsonArray{one}}}, keys.codes,
        &refused);
    if (!reply) {
      if (refused.empty()) co_return false;  // The common notice leads to the title.
      const auto [title, message] = FriendApplyErrorTexts(refused);
      co_await ShowFriendError(context.dialog, title, message);
      continue;  // The dialog comes back with the text as typed.
    }
    // Changed before `applied` runs, so a callback that redraws from `target` finds the new
    // status. The callback is optional here.
    target->status = FriendStatus::Appiel;
    if (applied) applied();
    sent = true;
    dialog->SetLook({.title = Localize("FRIEND_RECOMMAND_FINISH_TITLE"),
                     .announce = Localize(keys.finishKey, target->nickname)});
    // The answer is not looked at: the application has been sent, and the result is true however
    // the completion is closed.
    co_await AwaitButton(dialog);
    break;
  }
  if (dialog) dialog->CloseDestroy();
  co_return sent;
}

}  // namespace meridian
