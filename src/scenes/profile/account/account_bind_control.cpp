/*
 * Links the player's account to a Google or Facebook sign-in and shows the state of that link. The
 * screen fills its rows from stored user data and opens the confirm modal, whose Bind routine
 * signs in, asks the server and then hands over to the result modal, or to the exists modal if the
 * reply marks the sign-in as not valid for a new link. UpdateUserData stores a successful link,
 * and the game then restarts from the title scene. Whether a service is linked is not kept
 * separately: it is worked out from the stored email.
 */
#include "scenes/profile/account/account_bind_control.h"

#include "core/app_scene_manager.h"
#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "scenes/profile/account/social_login.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(AccountBindControl);
MERIDIAN_COMPONENT(AccountBindConfirmModalControl);
MERIDIAN_COMPONENT(AccountBindExistsModalControl);
MERIDIAN_COMPONENT(AccountBindResultModalControl);

namespace {

struct SignInService {
  const char* titleKey;
  const char* idKey;
  const char* action;
};

// Any type other than Google is treated as Facebook, here and in the helpers below, so a third
// service would need a branch in each. The returned entries are static, which lets Bind hold a
// reference across its waits.
const SignInService& GetService(BindType bindType) {
  static const SignInService kGoogle{"ACCOUNT_BIND_GOOGLE_TITLE", "googleid", "oauth/google/login"};
  static const SignInService kFacebook{"ACCOUNT_BIND_FACEBOOK_TITLE", "fbid",
                                       "oauth/facebook/login"};
  return bindType == BindType::Google ? kGoogle : kFacebook;
}

SocialLogin& GetLogin(BindType bindType) {
  if (bindType == BindType::Google) return GGLogin::Instance();
  return FBLogin::Instance();
}

// The localized "not linked" text doubles as the fallback for a missing email. IsBound recognises
// an unlinked service by comparing with that same text, so the two must keep using the same key.
std::string GetStoredEmail(BindType bindType) {
  const std::string notLinked = Localize("ACCOUNT_BIND_TEXT_NOT_LINK");
  return bindType == BindType::Google ? UserConfig::GetGoogleUserEmail(notLinked)
                                      : UserConfig::GetFacebookUserEmail(notLinked);
}

// The button must have a descendant named "ButtonText" with a Text component, as neither lookup is
// checked.
void SetButtonText(Button& button, std::string text) {
  button.Object().FindDescendant("ButtonText")->GetComponent<Text>()->SetText(std::move(text));
}

std::string GetLinkText(BindType bindType) {
  return Localize("ACCOUNT_BIND_BUTTON_LINK") + GetBindTypeName(bindType);
}

}  // namespace

// The placeholder returned for an empty nickname is also a signal: the confirm modal's Init
// compares the name with it to decide on its warning.
std::string GetBindPlayerName() {
  const std::string nickname = UserConfig::GetNickname();
  return nickname.empty() ? Localize("ACCOUNT_BIND_INFO_NONE") : nickname;
}

BindState BindState::Read() {
  BindState state;
  // Google is asked first, so it is the one reported if emails are stored for both services.
  if (IsBound(BindType::Google)) {
    state.bound = BindType::Google;
  } else if (IsBound(BindType::Facebook)) {
    state.bound = BindType::Facebook;
  }
  for (const BindType bindType : {BindType::Google, BindType::Facebook}) {
    BindRowState& row = bindType == BindType::Google ? state.google : state.facebook;
    row.email = GetStoredEmail(bindType);
    // One link locks both rows. With Google linked, its row shows the email and the "linked"
    // caption, while the Facebook row keeps its "link" caption and neither button can be pressed.
    row.interactable = !state.bound;
    row.caption = state.bound == bindType
                      ? Localize("ACCOUNT_BIND_BUTTON_LINKED", GetBindTypeName(bindType))
                      : GetLinkText(bindType);
    // The other service's row shows a general "linked" text in place of its own email or the "not
    // linked" text.
    if (state.bound && state.bound != bindType) row.email = Localize("ACCOUNT_BIND_TEXT_LINKED");
  }
  return state;
}

// All four references in the rows must be set, since they are dereferenced without a check. The
// linked service is returned so that the caller need not read the state again.
std::optional<BindType> ShowBindState(const BindRows& rows) {
  const BindState state = BindState::Read();
  const auto show = [](const BindRowState& row, Text& email, Button& button) {
    // An address of any length stays in its box: its label ends it in an ellipsis.
    email.SetText(row.email);
    button.SetInteractable(row.interactable);
    SetButtonText(button, row.caption);
  };
  show(state.google, *rows.googleEmail, *rows.googleButton);
  show(state.facebook, *rows.facebookEmail, *rows.facebookButton);
  return state.bound;
}

std::string GetBindTypeName(BindType bindType) { return Localize(GetService(bindType).titleKey); }

bool IsBound(BindType bindType) {
  return GetStoredEmail(bindType) != Localize("ACCOUNT_BIND_TEXT_NOT_LINK");
}

// Gives nothing unless the reply has a boolean "valid" and a usable "uuid". A "valid" of false is
// still a complete answer: Bind then asks the player whether to go on with the account that the id
// names.
std::optional<BindLoginReply> BindLoginReply::Read(const JsonObject& data) {
  const Json* valid = data.Find("valid");
  const Option<std::string> uuid = data.GetAsStringOption("uuid");
  if (!valid || !valid->IsBool() || !uuid || uuid->empty()) return std::nullopt;
  // The device would keep its account under one: the binding has failed.
  if (!UserIdentifier::IsDeviceId(*uuid)) {
    LogError("The sign-in's reply names no account: its id is no UUID");
    return std::nullopt;
  }
  return BindLoginReply{*valid->AsBool(), *uuid};
}

// The sign-in's details are written inside the callback given to SwitchAccount, which thereby
// decides when they are stored relative to the change of account. Once the email is stored,
// IsBound reports the service as linked.
void UpdateUserData(BindType bindType, const std::string& uuid, const SignInBinding& binding) {
  UserIdentifier::SwitchAccount(uuid, [&] {
    if (bindType == BindType::Google) {
      UserConfig::SetGoogleUserId(binding.userId);
      UserConfig::SetGoogleUserName(binding.userName);
      UserConfig::SetGoogleUserEmail(binding.userEmail);
    } else {
      UserConfig::SetFacebookUserId(binding.userId);
      UserConfig::SetFacebookUserName(binding.userName);
      UserConfig::SetFacebookUserEmail(binding.userEmail);
    }
  });
}

void AccountBindResultModalControl::Describe(Schema<AccountBindResultModalControl>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_resultMessage", &AccountBindResultModalControl::_resultMessage);
  schema.Handler("LoadTitleScene", &AccountBindResultModalControl::LoadTitleScene);
}

void AccountBindResultModalControl::Init(const std::string& title, std::string message,
                                         bool restart) {
  // The flag is kept for the button's handler, so the restart notice in the text and what the
  // button does come from the same argument.
  _restart = restart;
  if (restart) message += Localize("ACCOUNT_BIND_RESULT_RESTART_MESSAGE");
  SetTitle(title);
  _resultMessage->SetText(std::move(message));
}

/// The game restarts under the account that the device now answers to.
void AccountBindResultModalControl::LoadTitleScene() {
  if (!_restart) return Close();
  // Cleared before the scene is loaded, so a second press closes the modal instead of loading the
  // title again.
  _restart = false;
  AppSceneManager::Instance().LoadScene("TitleScene", true);
}

void AccountBindExistsModalControl::Describe(Schema<AccountBindExistsModalControl>& schema) {
  using Self = AccountBindExistsModalControl;
  schema.Inherit<Modal>();
  schema.Field("_Message", &Self::_Message);
  schema.Field("_PlayerInfo", &Self::_PlayerInfo);
  schema.Field("_Attention", &Self::_Attention);
  schema.Handler("ContinueBind", &Self::ContinueBind);
  schema.Handler("CancelBind", &Self::CancelBind);
}

void AccountBindExistsModalControl::Init(const std::string& title, const std::string& message,
                                         const std::string& playerInfo,
                                         const std::string& attention,
                                         std::function<void()> continueBind,
                                         std::function<void()> cancelBind) {
  SetTitle(title);
  _Message->SetText(message);
  _PlayerInfo->SetText(playerInfo);
  _Attention->SetText(attention);
  // The parameters hide the members of the same names, so "this->" is needed to reach the members.
  this->continueBind = std::move(continueBind);
  this->cancelBind = std::move(cancelBind);
}

void AccountBindExistsModalControl::ContinueBind() { Answer(true); }

void AccountBindExistsModalControl::CancelBind() { Answer(false); }

void AccountBindExistsModalControl::Answer(bool isContinued) {
  // Taking the chosen action out leaves its member empty, and the other is cleared below. One Init
  // therefore allows one answer, and further presses of either button return here.
  auto action = std::exchange(isContinued ? continueBind : cancelBind, nullptr);
  if (!action) return;
  (isContinued ? cancelBind : continueBind) = nullptr;
  // The modal closes before the action runs, as the action opens the result modal. The action is
  // held in a local, so it does not depend on the members any more.
  Close();
  action();
}

void AccountBindConfirmModalControl::Describe(Schema<AccountBindConfirmModalControl>& schema) {
  using Self = AccountBindConfirmModalControl;
  schema.Inherit<Modal>();
  schema.Field("_accountBindMessageText", &Self::_accountBindMessageText);
  schema.Field("_accountBindPlayerInfoText", &Self::_accountBindPlayerInfoText);
  schema.Field("_accountBindPlayerInfoAttention", &Self::_accountBindPlayerInfoAttention);
  schema.Field("_accountBindExistsModal", &Self::_accountBindExistsModal);
  schema.Field("_accountBindResultModal", &Self::_accountBindResultModal);
  schema.Handler("AccountBindExec", &Self::AccountBindExec);
}

void AccountBindConfirmModalControl::Init(BindType bindType, const std::string& playerName,
                                          const std::string& friendID) {
  _bindType = bindType;
  _playerName = playerName;
  _friendID = friendID;
  SetTitle(Localize("ACCOUNT_BIND_LINK_CONFIRM_TITLE"));
  _accountBindMessageText->SetText(
      Localize("ACCOUNT_BIND_LINK_CONFIRM_MESSAGE", GetBindTypeName(bindType)));
  _accountBindPlayerInfoText->SetText(
      Localize("ACCOUNT_BIND_LINK_CONFIRM_PLAYER_INFO", playerName, friendID));
  // This is the text that GetBindPlayerName gives for an empty nickname, so the warning appears
  // for a player without a name. Changing the placeholder in one place only would break the match.
  if (playerName == Localize("ACCOUNT_BIND_INFO_NONE")) {
    _accountBindPlayerInfoAttention->SetActive(true);
  }
}

void AccountBindConfirmModalControl::AccountBindExec() {
  // Nothing starts until Init has set a friend ID, or while an earlier attempt is still running.
  if (!_friendID || _isBinding) return;
  // Set before the routine starts, so that a second press during the sign-in or the request is
  // dropped. Bind has to clear it on each way out.
  _isBinding = true;
  StartRoutine(Bind());
}

Routine AccountBindConfirmModalControl::Bind() {
  const BindType bindType = _bindType;
  SocialLogin& login = GetLogin(bindType);
  std::optional<bool> signedIn;
  // The callbacks write to a local of this routine by reference. That works because the routine
  // stays suspended in the wait below, with its frame alive, until one of them has set a value.
  login.Login({this, [&signedIn] { signedIn = true; }}, {this, [&signedIn] { signedIn = false; }});
  co_await Until([&signedIn] { return signedIn.has_value(); });
  // A failed sign-in returns without closing this modal, so the player can try again from it. The
  // paths after the request all end in Close.
  if (!*signedIn) {
    ShowFailure();
    _isBinding = false;
    co_return;
  }

  // The details are copied out of the shared login object before the next wait, so a later change
  // to its fields cannot alter what is sent and stored.
  const SignInBinding binding{login.userId_temp, login.userName_temp, login.userEmail_temp};
  const SignInService& service = GetService(bindType);
  // The action's name serves twice: as the request's path and as the key under which its data is
  // found in the reply.
  const auto reply = co_await RequestMaster(this, {{service.action,
                                                    {{service.idKey, binding.userId},
                                                     {"uuid", UserIdentifier::GetUUID()},
                                                     {"name", binding.userName},
                                                     {"email", binding.userEmail}}}});
  // If there is no reply, no result modal is opened here; the routine only closes the confirm
  // modal and allows a new attempt.
  if (reply) {
    const auto answer = BindLoginReply::Read(reply->GetObject(service.action));
    if (!answer) {
      ShowFailure();
    } else if (answer->valid) {
      UpdateUserData(bindType, answer->uuid, binding);
      ShowSuccess();
    } else {
      const std::string uuid = answer->uuid;
      // The routine does not wait for the player's choice, so the continuation takes copies of the
      // type, id and details, which would otherwise be gone with the frame. Declining counts as a
      // failure and leaves the stored data as it was.
      _accountBindExistsModal->Init(
          Localize("ACCOUNT_BIND_LINK_EXISTS_TITLE"), Localize("ACCOUNT_BIND_LINK_EXISTS_MESSAGE"),
          Localize("ACCOUNT_BIND_LINK_EXISTS_PLAYER_INFO", binding.userEmail),
          Localize("ACCOUNT_BIND_LINK_EXISTS_ATTENTION"),
          [this, bindType, uuid, binding] {
            UpdateUserData(bindType, uuid, binding);
            ShowSuccess();
          },
          [this] { ShowFailure(); });
      _accountBindExistsModal->Show();
    }
  }
  Close();
  _isBinding = false;
}

// Passing true adds the restart message and makes the result modal's button load the title scene.
void AccountBindConfirmModalControl::ShowSuccess() {
  _accountBindResultModal->Init(
      Localize("ACCOUNT_BIND_RESULT_SUCCESS"),
      Localize("ACCOUNT_BIND_RESULT_SUCCESS_MESSAGE", GetBindTypeName(_bindType)), true);
  _accountBindResultModal->Show();
}

// Passing false makes the result modal's button merely close it, as the account has not changed.
void AccountBindConfirmModalControl::ShowFailure() {
  _accountBindResultModal->Init(
      Localize("ACCOUNT_BIND_RESULT_FAILED"),
      Localize("ACCOUNT_BIND_RESULT_FAILED_MESSAGE", GetBindTypeName(_bindType)), false);
  _accountBindResultModal->Show();
}

void AccountBindControl::Describe(Schema<AccountBindControl>& schema) {
  using Self = AccountBindControl;
  schema.Field("_AccountBindDescription", &Self::_AccountBindDescription);
  schema.Field("_GoogleBindEmail", &Self::_GoogleBindEmail);
  schema.Field("_GoogleBindButton", &Self::_GoogleBindButton);
  schema.Field("_FacebookBindEmail", &Self::_FacebookBindEmail);
  schema.Field("_FacebookBindButton", &Self::_FacebookBindButton);
  schema.Field("_nickNameText", &Self::_nickNameText);
  schema.Field("_friendSearchCodeText", &Self::_friendSearchCodeText);
  schema.Field("_accountBindConfirmModal", &Self::_accountBindConfirmModal);
  schema.Field("_AttentionText", &Self::_AttentionText);
  schema.Handler("OnClickGoogleBind", &Self::OnClickGoogleBind);
  schema.Handler("OnClickFacebookBind", &Self::OnClickFacebookBind);
  schema.Handler("OnClickBackToTitle", &Self::OnClickBackToTitle);
}

Routine AccountBindControl::Start() {
  co_await CoverScreen();
  // The rows are filled while the screen is covered, and the same call tells which of the two
  // descriptions fits.
  const bool isBound =
      ShowBindState({_GoogleBindEmail, _GoogleBindButton, _FacebookBindEmail, _FacebookBindButton})
          .has_value();
  _AccountBindDescription->SetText(
      Localize(isBound ? "ACCOUNT_BIND_DESCRIPTION2" : "ACCOUNT_BIND_DESCRIPTION1"));
  const std::string nickname = UserConfig::GetNickname();
  const std::string none = Localize("ACCOUNT_BIND_INFO_NONE");
  _nickNameText->SetText(Localize("ACCOUNT_BIND_INFO_NICK_NAME_TEXT") +
                         (nickname.empty() ? none : nickname));
  // The warning shows exactly when the nickname is empty, which is when the line above falls back
  // to the placeholder.
  _AttentionText->SetActive(nickname.empty());
  const std::string code = UserConfig::GetFrinendSearchCode();
  _friendSearchCodeText->SetText(Localize("ACCOUNT_BIND_INFO_FRIENT_ID_TEXT") +
                                 (code.empty() ? none : code));

  // If either request fails, the routine ends before the header is set up and Reveal is called.
  // The second is sent only once the first has succeeded.
  if (!co_await RequestUser(this, {RequestParam::WithNullData("user/statusmin")})) co_return;
  if (!co_await RequestMaster(this, {RequestParam::WithNullData("collect/mst")})) co_return;
  co_await SetUpHeader("HELP_MENU_TITLE_BIND_ACCOUNT", {.menuButton = false, .footer = false});
  Reveal();
}

void AccountBindControl::AccountBindConfirm(BindType bindType) {
  // Init comes before Show because it fills in the texts and sets the friend ID, without which
  // AccountBindExec does nothing.
  _accountBindConfirmModal->Init(bindType, GetBindPlayerName(), UserConfig::GetFrinendSearchCode());
  _accountBindConfirmModal->Show();
}

}  // namespace meridian
