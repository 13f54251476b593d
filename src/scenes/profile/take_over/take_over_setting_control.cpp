/*
 * Loads the account's take-over id and password state, shows them, and registers a new password
 * after a check on the device. The user reply becomes `_profile`, which the status text, the id
 * copy and the registration all read afterwards. The master reply serves the bonus appeal, which
 * runs as a routine of its own. Each registration outcome, whether decided here or by the server,
 * ends in `ShowResult`, which reuses one result window.
 */
#include "scenes/profile/take_over/take_over_setting_control.h"

#include <re2/re2.h>

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "net/request.h"
#include "net/response.h"
#include "platform/controls/text_input.h"
#include "platform/graphics/image.h"
#include "platform/input/clipboard.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/mission/mission_entries.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {

MERIDIAN_COMPONENT(TakeOverSettingControl);
MERIDIAN_COMPONENT(TakeOverSettingBonusAppealModalControl);
MERIDIAN_COMPONENT(TakeOverSettingRegistResultModalControl);

namespace take_over {

// Joins two replies into one profile. A flag counts as set when it equals 1, and
// `IsEndFirstSetting` stays false when no panel has the configured code.
Profile Profile::From(const JsonObject& reserve, const JsonObject& panels) {
  Profile profile;
  profile.TakeOverID = reserve.GetAsString("take_over_id");
  profile.TakeOverSetting = reserve.GetAsLong("password_flg") == 1;
  for (const JsonObject& panel : panels.GetAsArray<JsonObject>("panels")) {
    // Codes are compared as text, and the first match ends the search, so a later panel with the
    // same code would have no effect.
    if (panel.GetAsString("panelmission_panel_cd") != TakeOverConfig::PanelmissionPanelCd) continue;
    profile.IsEndFirstSetting = panel.GetAsLong("clear_flg") == 1;
    break;
  }
  return profile;
}

// The match is partial, so a run of four anywhere is enough: "ab1!" fails, while "abcd!" passes.
bool IsPasswordShaped(const std::string& password) {
  return RE2::PartialMatch(password, "[A-Za-z0-9]{4,8}");
}

}  // namespace take_over

void TakeOverSettingBonusAppealModalControl::Describe(
    Schema<TakeOverSettingBonusAppealModalControl>& schema) {
  using Self = TakeOverSettingBonusAppealModalControl;
  schema.Inherit<Modal>();
  schema.Field("_bonusThumbnailImage", &Self::_bonusThumbnailImage);
  schema.Field("_appealMessage", &Self::_appealMessage);
}

// Finishes after the picture has been loaded and set, so a caller that awaits it before `Show`
// opens a complete window. The arguments are taken by value because they must outlast the wait.
Routine TakeOverSettingBonusAppealModalControl::Init(PackageTextureAvatar avatars,
                                                     std::string avatarCode,
                                                     std::string bonusName) {
  _appealMessage->SetText(Localize("TAKEOVER_BONUS_APPEAL_PRESENT", bonusName));
  SetPicture(_bonusThumbnailImage, co_await avatars.LoadSprite("thumbnail/" + avatarCode + ".png"));
}

void TakeOverSettingRegistResultModalControl::Describe(
    Schema<TakeOverSettingRegistResultModalControl>& schema) {
  using Self = TakeOverSettingRegistResultModalControl;
  schema.Inherit<Modal>();
  schema.Field("_resultMessage", &Self::_resultMessage);
  schema.Field("_panelmissionComponents", &Self::_panelmissionComponents);
  schema.Handler("OnTouchEndPanelmissionButton", &Self::OnTouchEndPanelmissionButton);
}

// The same window is filled again for later results, so each call sets the title, the message and
// the panel mission part, and nothing remains from the result before.
void TakeOverSettingRegistResultModalControl::Init(const std::string& title,
                                                   const std::string& message,
                                                   bool isClearPanelmission) {
  SetTitle(title);
  _resultMessage->SetText(message);
  // The window's layout grows and shrinks with the part.
  _panelmissionComponents->SetActive(isClearPanelmission);
}

void TakeOverSettingRegistResultModalControl::OnTouchEndPanelmissionButton() {
  PanelmissionEntry::ChangeScene(0);
}

void TakeOverSettingControl::Describe(Schema<TakeOverSettingControl>& schema) {
  using Self = TakeOverSettingControl;
  schema.Field("_takeOverIDText", &Self::_takeOverIDText);
  schema.Field("_takeOverStatusText", &Self::_takeOverStatusText);
  schema.Field("_inputPassword", &Self::_inputPassword);
  schema.Field("_inputPasswordConfirm", &Self::_inputPasswordConfirm);
  schema.Field("_electionAttentionText", &Self::_electionAttentionText);
  schema.Field("_takeOverSettingBonusAppealModal", &Self::_takeOverSettingBonusAppealModal);
  schema.Field("_takeOverSettingIDCopyModal", &Self::_takeOverSettingIDCopyModal);
  schema.Field("_takeOverSettingRegistResultModal", &Self::_takeOverSettingRegistResultModal);
  schema.Handler("CopyIDOpen", &Self::CopyIDOpen);
  schema.Handler("PasswordRegist", &Self::PasswordRegist);
}

// The screen stays covered until the data and the header are in place. When `Initialize` fails,
// the routine ends before `Reveal`.
Routine TakeOverSettingControl::Start() {
  co_await CoverScreen();
  if (!co_await Initialize()) co_return;  // A notice leads back to the title.
  co_await SetUpHeader("TAKEOVER_SETTING_TITLE");
  Reveal();
}

// Returns false when the requests fail. A picture package that fails to load does not stop the
// screen; it costs the player the bonus appeal and nothing else.
Task<bool> TakeOverSettingControl::Initialize() {
  const RequestParams masters = {RequestParam::WithNullData("panelmission/mst"),
                                 RequestParam::WithNullData("present/mst"),
                                 RequestParam::WithNullData("avatar/mst")};
  const RequestParams users = {
      {"panelmission/get", {{"panelmission_cd", take_over::TakeOverConfig::PanelmissionCd}}},
      RequestParam::WithNullData("takeover/reserve")};
  // The result is kept for the decision about the appeal further down, since the id and password
  // parts work without pictures.
  const bool hasPackage = co_await LoadPackage({_packageAvatar});
  const auto replies = co_await RequestUserAndMaster(this, users, masters);
  if (!replies) co_return false;

  // `_profile` must be filled before the two texts below are set, as both are taken from it.
  _profile = take_over::Profile::From(replies->user.GetObject("takeover/reserve"),
                                      replies->user.GetObject("panelmission/get"));
  UpdateTakeOverStatusText();
  _takeOverIDText->SetText(_profile.TakeOverID);
  // The election that the notice spoke of is long over.
  _electionAttentionText->Object().SetActive(false);
  // The appeal is started without being awaited, so the screen need not wait for its picture. It
  // is left out once the bonus has been earned.
  if (!_profile.IsEndFirstSetting && hasPackage) StartRoutine(ShowAppeal(replies->master));
  co_return true;
}

/// The avatar that panel 4's present gives; nothing is shown when the masters do not name it.
Routine TakeOverSettingControl::ShowAppeal(Response masters) {
  // Follows the codes from table to table: board "1", its panel "4", that panel's `present_cd`,
  // the present's `item_cd`, and last the avatar row with the same `item_cd`, which holds the
  // picture's code and the name.
  const JsonObject board = FindRow(masters.GetRows("panelmission/mst"), "panelmission_cd",
                                   take_over::TakeOverConfig::PanelmissionCd);
  const JsonObject panel = FindRow(board.GetAsArray<JsonObject>("panels"), "panelmission_panel_cd",
                                   take_over::TakeOverConfig::PanelmissionPanelCd);
  const std::string presentCode = panel.GetAsDictionary("present_info").GetAsString("present_cd");
  const std::string itemCode =
      masters.GetObject("present/mst").GetAsDictionary(presentCode).GetAsString("item_cd");
  const JsonObject avatar = FindRow(masters.GetRows("avatar/mst"), "item_cd", itemCode);
  // The empty item code is tested separately, so whatever row the search gave for an empty key is
  // not taken for the bonus.
  if (itemCode.empty() || avatar.GetAsString("avatar_item_cd").empty()) {
    LogWarning("The take-over bonus '{}' names no avatar", presentCode);
    co_return;
  }
  const auto modal =
      CreateDialog<TakeOverSettingBonusAppealModalControl>(_takeOverSettingBonusAppealModal);
  co_await modal->Init(_packageAvatar, avatar.GetAsString("avatar_item_cd"),
                       avatar.GetAsString("item_name"));
  modal->Show();
}

// Reads `_profile` alone, so it has to be called again after `TakeOverSetting` changes, as
// `Register` does.
void TakeOverSettingControl::UpdateTakeOverStatusText() {
  _takeOverStatusText->SetText(
      Localize(_profile.TakeOverSetting ? "TAKEOVER_REGIST_MESSAGE" : "TAKEOVER_UNREGIST_MESSAGE"));
}

void TakeOverSettingControl::CopyIDOpen() {
  CreateDialog<Modal>(_takeOverSettingIDCopyModal)->Show();
  Clipboard::SetText(_profile.TakeOverID);
}

// Creates the window at the first result and keeps it for later ones. `title` is a text key that
// is localized here, while `message` must arrive as finished text, because it may come straight
// from the server.
void TakeOverSettingControl::ShowResult(const std::string& title, const std::string& message,
                                        bool isClearPanelmission) {
  if (!_resultModal) {
    _resultModal =
        CreateDialog<TakeOverSettingRegistResultModalControl>(_takeOverSettingRegistResultModal);
  }
  _resultModal->Init(Localize(title), message, isClearPanelmission);
  _resultModal->Show();
}

// Checks both fields on the device and sends a request when they pass. The shape is judged first:
// "abc" with "abd" is reported as illegal, and "abcd" with "abce" as unmatched.
void TakeOverSettingControl::PasswordRegist() {
  if (_isRegistering) return;
  const std::string password = _inputPassword->GetText();
  const std::string confirmation = _inputPasswordConfirm->GetText();
  const bool isShaped = take_over::IsPasswordShaped(password);
  if (!isShaped || password != confirmation) {
    ShowResult(
        "TAKEOVER_REGIST_TITLE_FAILURE",
        Localize(isShaped ? "TAKEOVER_REGIST_MESSAGE_UNMATCH" : "TAKEOVER_REGIST_MESSAGE_ILLEGAL"),
        false);
    return;
  }
  // Set before the routine starts, so that another press during the request returns at the top
  // instead of sending a second one.
  _isRegistering = true;
  StartRoutine(Register(password, confirmation));
}

Routine TakeOverSettingControl::Register(std::string password, std::string confirmation) {
  const auto reply = co_await RequestUser(this, {{"takeover/save",
                                                  {{"take_over_id", _profile.TakeOverID},
                                                   {"password", password},
                                                   {"password_confirm", confirmation}}}});
  // Cleared before the reply is examined, so a failed request does not leave the button blocked.
  _isRegistering = false;
  if (!reply) co_return;
  const JsonObject saved = reply->GetObject("takeover/save");
  const bool isSaved = saved.GetAsLong("flg") == 1;
  // A refusal leaves the flag as it was, so an account that already had a password is still shown
  // as having one.
  if (isSaved) _profile.TakeOverSetting = true;
  UpdateTakeOverStatusText();
  // The panel mission part depends on whether the reply contains the list of cleared panels, not
  // on what the list holds.
  ShowResult(isSaved ? "TAKEOVER_REGIST_TITLE_SUCCESS" : "TAKEOVER_REGIST_TITLE_FAILURE",
             isSaved ? Localize("TAKEOVER_REGIST_MESSAGE_SUCCESS") : saved.GetAsString("message"),
             saved.Contains("panelmission_panel_clear_list"));
  // Both fields are emptied after a success and after a refusal. A request without a reply has
  // already left the routine, and the typed text stays.
  _inputPassword->SetText("");
  _inputPasswordConfirm->SetText("");
}

}  // namespace meridian
