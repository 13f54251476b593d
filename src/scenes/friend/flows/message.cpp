/*
 * Sends a message to a friend through one dialog with a write step and a confirm step. `writing`
 * says which step the next pass of the loop shows: a valid text moves on to confirming, while the
 * back button or a refusal returns to writing. The text stays in the dialog throughout, so no step
 * has to carry it over. Breaking out of the loop closes the dialog.
 */
#include "core/user/user_config.h"
#include "platform/scene/engine.h"
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/common/friend_message_validator.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

namespace {

// The refusals this flow words itself. A status must be listed here to reach the branches that
// choose an error text.
const std::vector<std::string> kMessageCodes{"0304", "0312", "0316", "0315", "0115",
                                             "0301", "0632", "0321", "0208", "0205",
                                             "0201", "0203", "0204", "0202"};

/// Which of the message codes say that the words themselves were refused.
bool IsContentsError(const std::string& status) {
  // "0208" is not among these, as its texts come from `FriendApplyErrorTexts`.
  return status == "0201" || status == "0202" || status == "0203" || status == "0204" ||
         status == "0205";
}

}  // namespace

Routine RunFriendMessage(Component* host, Template dialogTemplate, Ref<FriendActionModal> dialog,
                         FriendPtr target) {
  const FriendActionModal::Look write{.title = Localize("FRIEND_LIST_MESSAGE_MODAL_TITLE"),
                                      .announce = Localize("NAME_ENTRY_NOTICE_3"),
                                      .positive = Localize("FRIEND_LIST_MESSAGE_CONFIRM"),
                                      .input = true};
  // The input stays visible but locked, so the text confirmed and sent is the one that passed the
  // check in the write step.
  FriendActionModal::Look confirm{.title = Localize("FRIEND_LIST_MESSAGE_MODAL_CONFIRM_TITLE"),
                                  .announce = Localize("FRIEND_LIST_SEND_MESSAGE_ANNOUNCE2"),
                                  .positive = Localize("FRIEND_LIST_MESSAGE_SEND"),
                                  .negative = Localize("BACK"),
                                  .close = false,
                                  .input = true,
                                  .inputEditable = false};
  static constexpr const char* kDefaultMessages[] = {
      "FRIEND_MESSAGE_DEFAULT_1", "FRIEND_MESSAGE_DEFAULT_2", "FRIEND_MESSAGE_DEFAULT_3"};
  // One of the three phrases is drawn when the flag is set, else the box starts empty. This
  // happens before the loop, so coming back to the write step does not replace her text.
  dialog->SetMessage(UserConfig::GetFixedPhraseMessageDispFlg()
                         ? Localize(kDefaultMessages[Random::Range(0, 3)])
                         : "");
  // Each step is shown anew only once the last has faded out, so the dialog never ends hidden.
  bool writing = true;
  while (dialog) {
    // The write step's announce comes back, whatever the confirm step showed.
    dialog->SetLook(writing ? write : confirm);
    const int answer = co_await AwaitButton(dialog);
    // With the dialog gone there is nothing left to close.
    if (!dialog) co_return;
    if (writing) {
      // In the write step any answer but the positive one ends the flow with nothing sent.
      if (answer != 0) break;
      const std::string problem = FriendMessageValidator::ProblemKey(dialog->GetMessage());
      if (!problem.empty()) {
        co_await ShowFriendError(dialogTemplate, Localize("ERROR_TITLE"), Localize(problem));
        continue;
      }
      writing = false;
      continue;
    }
    // Answer 1 is the negative button, here the way back.
    if (answer == 1) {
      writing = true;
      continue;
    }
    if (answer != 0) break;
    std::string refused;
    // Goes out directly rather than through a `FriendFlowContext`, so no circle adds its
    // parameters or handlers.
    const auto sent = co_await SendFriendAction(
        host, "friendmessage/send",
        {{"friend_search_code", target->friend_search_code}, {"message", dialog->GetMessage()}},
        kMessageCodes, &refused);
    if (!sent) {
      if (refused.empty()) co_return;  // The common notice leads to the title.
      // Three outcomes: "0208" takes the shared title and message, "0203" gives
      // `FRIEND_WARNING_NGWORD`, and "0304" gives the general send error, although the application
      // flow has a text of its own for that code.
      if (refused == "0208") {
        const auto [title, message] = FriendApplyErrorTexts(refused);
        co_await ShowFriendError(dialogTemplate, title, message);
      } else {
        co_await ShowFriendError(
            dialogTemplate, Localize("ERROR_TITLE"),
            Localize(IsContentsError(refused) ? "FRIEND_WARNING_NGWORD"
                                              : "FRIEND_MESSAGE_SEND_ERROR_MESSAGE"));
      }
      writing = true;  // Back to writing, with the text kept.
      continue;
    }
    const int before = sent->GetAsInt("before_gold");
    const int after = sent->GetAsInt("after_gold");
    // Equal amounts mean that the message brought no gold: 500 and 500 set `showNoGold`, while 500
    // and 520 leave it off.
    dialog->SetLook({.title = Localize("FRIEND_LIST_MESSAGE_MODAL_COMPLETE_TITLE"),
                     .announce = Localize("FRIEND_LIST_SEND_MESSAGE_ANNOUNCE3"),
                     .input = true,
                     .inputEditable = false,
                     .gold = std::pair{before, after},
                     .showNoGold = before == after});
    co_await AwaitButton(dialog);
    break;
  }
  if (dialog) dialog->CloseDestroy();
}

}  // namespace meridian
