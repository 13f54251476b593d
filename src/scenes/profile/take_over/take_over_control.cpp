#include "scenes/profile/take_over/take_over_control.h"

#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "net/request.h"
#include "net/response.h"
#include "platform/controls/text_input.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(TakeOverControl);
MERIDIAN_COMPONENT(TakeOverConfirmModalControl);
MERIDIAN_COMPONENT(TakeOverResultModalControl);

void TakeOverResultModalControl::Describe(Schema<TakeOverResultModalControl>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_resultMessage", &TakeOverResultModalControl::_resultMessage);
}

void TakeOverResultModalControl::Init(const std::string& title, const std::string& message) {
  SetTitle(title);
  _resultMessage->SetText(message);
}

void TakeOverConfirmModalControl::Describe(Schema<TakeOverConfirmModalControl>& schema) {
  using Self = TakeOverConfirmModalControl;
  schema.Inherit<Modal>();
  schema.Field("_nickname", &Self::_nickname);
  schema.Field("_friendSearchCodeText", &Self::_friendSearchCodeText);
  schema.Field("_takeOverResultModal", &Self::_takeOverResultModal);
  schema.Handler("TakeOverExec", &Self::TakeOverExec);
}

void TakeOverConfirmModalControl::Init(const std::string& nickname, std::string takeOverID,
                                       std::string password) {
  _nickname->SetText(Localize("TAKEOVER_CONFIRM_NICKNAME", nickname));
  _takeOverID = std::move(takeOverID);
  _password = std::move(password);
}

void TakeOverConfirmModalControl::TakeOverExec() {
  if (_isExecuting || _takeOverID.empty() || _password.empty()) return;
  _isExecuting = true;
  StartRoutine(Execute());
}

/// Input stays locked until the account's own data has replaced the device's.
Routine TakeOverConfirmModalControl::Execute() {
  UIManager::Instance().InputNG();
  // Should the answer never come, the next start learns from the server whether it handed the
  // device over, and which account's data the device keeps.
  UserConfig::SetTakeOverPendingFrom(UserConfig::GetFrinendSearchCode());
  const auto reply = co_await RequestUser(
      this, {{"takeover/exec", {{"take_over_id", _takeOverID}, {"password", _password}}}});
  _takeOverID.clear();
  _password.clear();
  if (reply) {
    const JsonObject executed = reply->GetObject("takeover/exec");
    const bool isDone = executed.GetAsLong("flg") == 1;
    // A refusal settles nothing: it may answer the network's retry of a take-over that was done.
    if (isDone) co_await ReloadUserData();
    _takeOverResultModal->Init(
        Localize(isDone ? "TAKEOVER_TITLE_COMPLETE" : "TAKEOVER_TITLE_FAILURE"),
        isDone ? Localize("TAKEOVER_COMPLETE_MESSAGE") : executed.GetAsString("message"));
    _takeOverResultModal->Show();
  }
  Close();
  _isExecuting = false;
  UIManager::Instance().InputOK();
}

Routine TakeOverConfirmModalControl::ReloadUserData() {
  // The device answers to the account taken over from now on. What it kept of the account it
  // played goes at once, in one go, so that a reload that fails, or a crash, cannot leave it to
  // the other account; the title fills in the name and code should the reload not come.
  UserConfig::SaveTogether([] {
    UserConfig::ClearByInitUser();
    UserConfig::SetTakeOverPendingFrom("");
  });
  const auto reply = co_await RequestUser(this, {RequestParam::WithNullData("user/statusmin")});
  if (!reply) co_return;
  const JsonObject status = reply->GetObject("user/statusmin");
  UserConfig::SetNickname(status.GetAsString("nickname"));
  const std::string code = status.GetAsString("friend_search_code");
  _friendSearchCodeText->SetText(code);
  UserConfig::SetFriendSearchCode(code);
}

void TakeOverControl::Describe(Schema<TakeOverControl>& schema) {
  using Self = TakeOverControl;
  schema.Field("_friendSearchCodeText", &Self::_friendSearchCodeText);
  schema.Field("_inputTakeOverID", &Self::_inputTakeOverID);
  schema.Field("_inputPassword", &Self::_inputPassword);
  schema.Field("_takeOverConfirmModal", &Self::_takeOverConfirmModal);
  schema.Field("_takeOverResultModal", &Self::_takeOverResultModal);
  schema.Field("_electionAttentionText", &Self::_electionAttentionText);
  schema.Handler("TakeOverConfirm", &Self::TakeOverConfirm);
}

Routine TakeOverControl::Start() {
  co_await CoverScreen();
  // A device that has no account of its own yet shows no code.
  _friendSearchCodeText->SetText(UserConfig::GetFrinendSearchCode());
  // The election that the notice spoke of is long over.
  _electionAttentionText->Object().SetActive(false);
  co_await SetUpHeader("TAKEOVER_TITLE", {.menuButton = false, .footer = false});
  Reveal();
}

void TakeOverControl::TakeOverConfirm() {
  if (_isConfirming) return;
  const std::string id = _inputTakeOverID->GetText();
  const std::string password = _inputPassword->GetText();
  if (id.empty() || password.empty()) {
    _takeOverResultModal->Init(Localize("TAKEOVER_TITLE_FAILURE"),
                               Localize("TAKEOVER_CONFIRM_MESSAGE_ILLEGAL") + "\n" +
                                   Localize("TAKEOVER_CONFIRM_MESSAGE_RETRY"));
    _takeOverResultModal->Show();
    return;
  }
  _isConfirming = true;
  StartRoutine(Confirm(id, password));
}

Routine TakeOverControl::Confirm(std::string takeOverID, std::string password) {
  const auto reply = co_await RequestUser(
      this, {{"takeover/confirm", {{"take_over_id", takeOverID}, {"password", password}}}});
  _isConfirming = false;
  if (!reply) co_return;
  const JsonObject confirmed = reply->GetObject("takeover/confirm");
  if (confirmed.GetAsLong("flg") == 1) {
    _takeOverConfirmModal->Init(confirmed.GetAsString("nickname"), takeOverID, password);
    _takeOverConfirmModal->Show();
  } else {
    _takeOverResultModal->Init(
        Localize("TAKEOVER_TITLE_FAILURE"),
        confirmed.GetAsString("message") + "\n" + Localize("TAKEOVER_CONFIRM_MESSAGE_RETRY"));
    _takeOverResultModal->Show();
  }
  _inputTakeOverID->SetText("");
  _inputPassword->SetText("");
}

}  // namespace meridian
