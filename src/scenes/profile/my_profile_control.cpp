/*
 * Runs the player's own profile page over her avatar room. Start covers the screen, loads the room
 * data, the card package and the server replies, builds a Profile, fills the texts and pictures
 * from it, and only then reveals the page. The edit, copy and partner buttons each start a routine
 * through RunFlow, and the shared flag _isFlowRunning keeps a second one from starting. After a
 * successful edit a flow updates both _profile and the text on the page, so nothing is requested
 * again. A second flag, _isAvatarInfoDisp, remembers whether the page or the room alone is in
 * view.
 */
#include "scenes/profile/my_profile_control.h"

#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/input/clipboard.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/friend/history/friend_history_scene_controller.h"
#include "scenes/profile/my_profile/profile_edit_flow.h"
#include "scenes/profile/my_profile/profile_windows.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {

MERIDIAN_COMPONENT(MyProfileAvatarControl);
MERIDIAN_COMPONENT(MyProfileControl);

void MyProfileAvatarControl::Describe(Schema<MyProfileAvatarControl>& schema) {
  schema.Inherit<avatar::AvatarSceneBaseController>();
}

// Resources come first, then the API replies; a failure of either stops here with false and leaves
// the avatar data unset. SetAvatarData only hands the data over, and the drawing waits for
// loadAvatar.
Task<bool> MyProfileAvatarControl::InitializeAvatar() {
  if (!co_await _avatarResourceLoadService->LoadResource()) co_return false;
  const auto replies = co_await _avatarApiLoadService->OnLoadAvatarApi(false);
  if (!replies) co_return false;
  SetAvatarData(replies->user, replies->master);
  co_return true;
}

Routine MyProfileAvatarControl::loadAvatar() { co_await LoadAvatar(); }

void MyProfileControl::Describe(Schema<MyProfileControl>& schema) {
  using Self = MyProfileControl;
  schema.Field("_NickNameText", &Self::_NickNameText);
  schema.Field("_selfIntroText", &Self::_selfIntroText);
  schema.Field("_birthdayText", &Self::_birthdayText);
  schema.Field("_birthdayButton", &Self::_birthdayButton);
  schema.Field("_FriendSearchCodeText", &Self::_FriendSearchCodeText);
  schema.Field("_friendCountText", &Self::_friendCountText);
  schema.Field("_magicStoneText", &Self::_magicStoneText);
  schema.Field("_moneyStatusText", &Self::_moneyStatusText);
  schema.Field("_charmStatusText", &Self::_charmStatusText);
  schema.Field("_friendshipStatusText", &Self::_friendshipStatusText);
  schema.Field("_totaldaysText", &Self::_totaldaysText);
  schema.Field("_GoogleBindEmail", &Self::_GoogleBindEmail);
  schema.Field("_GoogleBindButton", &Self::_GoogleBindButton);
  schema.Field("_FacebookBindEmail", &Self::_FacebookBindEmail);
  schema.Field("_FacebookBindButton", &Self::_FacebookBindButton);
  schema.Field("_accountBindConfirmModal", &Self::_accountBindConfirmModal);
  schema.Field("_foremostCanvasController", &Self::_foremostCanvasController);
  schema.Field("_mainPartnerImage", &Self::_mainPartnerImage);
  schema.Field("_subPartnerImage", &Self::_subPartnerImage);
  schema.Field("_mainPartnerName", &Self::_mainPartnerName);
  schema.Field("_subPartnerName", &Self::_subPartnerName);
  schema.Field("_rankinImageList", &Self::_rankinImageList);
  schema.Field("_myProfileAvatarControl", &Self::_myProfileAvatarControl);
  schema.Field("_topPage", &Self::_topPage);
  schema.Field("_avatarAllDispButton", &Self::_avatarAllDispButton);
  schema.Field("_pageButton", &Self::_pageButton);
  schema.Handler("NicknameTop", &Self::NicknameTop);
  schema.Handler("SelfIntroductionTop", &Self::SelfIntroductionTop);
  schema.Handler("BirthDayTop", &Self::BirthDayTop);
  schema.Handler("CopyIDOpen", &Self::CopyIDOpen);
  schema.Handler("OpenMainPartner", &Self::OpenMainPartner);
  schema.Handler("OpenSubPartner", &Self::OpenSubPartner);
  schema.Handler("OpenFriendHistory", &Self::OpenFriendHistory);
  schema.Handler("ToggleAvatarDisplay", &Self::ToggleAvatarDisplay);
  schema.Handler("OnClickGoogleBind", &Self::OnClickGoogleBind);
  schema.Handler("OnClickFacebookBind", &Self::OnClickFacebookBind);
}

Routine MyProfileControl::Start() {
  // The cover stays until Reveal, so the page is not seen with template texts or a half-drawn
  // room.
  co_await CoverScreen();
  if (!co_await Initialize()) co_return;  // A notice leads back to the title.
  // Draws from the data that Initialize has set, so it cannot run earlier.
  co_await _myProfileAvatarControl->loadAvatar();
  const auto param = GetSceneParam<SceneParam>();
  // The scene can be entered without a parameter or with an empty action. In both cases there is
  // no back button, and param is not read again.
  const bool hasBack = param && param->BackButtonPressAction;
  co_await SetUpHeader("MYPROFILE_TITLE", {.backButton = hasBack});
  if (hasBack)
    UIManager::Instance().Header()->SetOnClickBack(
        Callback<>(this, [action = param->BackButtonPressAction] { action(); }));
  Reveal();
  // Brings page, page button and bars into line with the starting state, which is the full page.
  AvatarDisplayFullOnOff(_isAvatarInfoDisp);
}

// Each step returns false on failure, and Start then ends without revealing the page. Fill runs
// last because it needs both the replies and the package.
Task<bool> MyProfileControl::Initialize() {
  if (!co_await _myProfileAvatarControl->InitializeAvatar()) co_return false;
  // The partner thumbnails set in Fill, and later the long picture of the details dialog, come
  // from this package.
  if (!co_await LoadPackage({_packageCard})) co_return false;
  const auto replies = co_await RequestUserAndMaster(
      this, {{"user/status"}, {"friend/status", {{"user_status_type", 0}}}, {"deck/get"}},
      {{"card/mst"}});
  if (!replies) co_return false;
  // The reply's own timestamp serves as `now`, so the day count does not depend on the device's
  // clock.
  _profile = profile::Profile::Build(
      replies->user.GetObject("user/status"), replies->user.GetObject("friend/status"),
      replies->user.GetObject("deck/get"), replies->master.GetRows("card/mst"),
      replies->user.GetTimestamp());
  Fill();
  co_return true;
}

// Writes the whole of _profile to the page, once per visit. The edit flows change single texts
// afterwards, so a rule applied to a text here, such as dropping blank lines, has to be repeated
// there.
void MyProfileControl::Fill() {
  _NickNameText->SetText(_profile.Nickname);
  // Its well has room for few lines, which a blank one would take.
  _selfIntroText->SetText(DropBlankLines(_profile.Introduction));
  const bool hasBirthday = !_profile.BirthDay.empty();
  _birthdayText->SetText(hasBirthday ? _profile.ToBirthdayLocale()
                                     : Localize("DEFAULT_BIRTHDAY_LABEL"));
  // A birthday is given once.
  _birthdayButton->Object().SetActive(!hasBirthday);
  ShowBindState({_GoogleBindEmail, _GoogleBindButton, _FacebookBindEmail, _FacebookBindButton});
  _FriendSearchCodeText->SetText(_profile.FriendSearchCode);
  _friendCountText->SetText(std::to_string(_profile.FriendCount) +
                            Localize("MYPROFILE_FRIEND_MAX"));
  _magicStoneText->SetText(Localize("NUM_KEY_WITH_UNIT", _profile.Point));
  _moneyStatusText->SetText(Localize("NUM_GOLD_WITH_UNIT", _profile.Gold));
  _charmStatusText->SetText(Localize("NUM_WITH_COMMA", _profile.AvatarPoint));
  _friendshipStatusText->SetText(Localize("NUM_WITH_COMMA", _profile.MinigamePoint));
  _totaldaysText->SetText(Localize("MYPROFILE_DAY_COUNT", _profile.TodayDayCount));
  ShowPartner(_profile.MainCard, _mainPartnerImage, _mainPartnerName);
  ShowPartner(_profile.SubCard, _subPartnerImage, _subPartnerName);
  // Index 0 belongs to first place: a highest rank of 2 lights only the image at index 1. With
  // rank 4 or no rank, IsRankIn is false and all of them are switched off.
  for (size_t place = 0; place < _rankinImageList.size(); ++place) {
    _rankinImageList[place]->SetActive(_profile.IsRankIn() &&
                                       _profile.GetHighestRank() == static_cast<int>(place) + 1);
  }
}

// An empty CardCode is how FindCard reports that no card is set or that the master lacks it. The
// image is then hidden and no picture is loaded, as there is no code to build a path from.
void MyProfileControl::ShowPartner(const document::Card& card, Ref<Image> image, Ref<Text> name) {
  image->Object().SetActive(!card.CardCode.empty());
  name->SetText(card.CardCode.empty() ? Localize("MYPROFILE_NO_PARTNER") : card.CardName);
  if (!card.CardCode.empty()) LoadPicture(image, _packageCard, GetThumbnailPath(card.CardCode));
}

// _topPage and _pageButton are always opposites, so the player has a way back to the page when it
// is hidden. The flag is not changed here; ToggleAvatarDisplay does that first.
void MyProfileControl::AvatarDisplayFullOnOff(bool isActive) {
  _topPage->SetActive(isActive);
  _pageButton->SetActive(!isActive);
  ShowBars(isActive);
}

void MyProfileControl::OnDestroy() {
  // The bars outlive the scene: a room shown alone gives them back to the next one.
  if (!_isAvatarInfoDisp) ShowBars(true);
}

void MyProfileControl::ToggleAvatarDisplay() {
  // A flow may have a dialog open over the page, so the page is not taken away beneath it.
  if (_isFlowRunning) return;
  _isAvatarInfoDisp = !_isAvatarInfoDisp;
  AvatarDisplayFullOnOff(_isAvatarInfoDisp);
}

// The flag is set here but cleared by the flow itself, as its last step. A new flow must clear it
// on every way out, early returns included; otherwise the page's buttons stay without effect until
// the scene is entered again.
void MyProfileControl::RunFlow(Routine flow) {
  if (_isFlowRunning) return;
  _isFlowRunning = true;
  StartRoutine(std::move(flow));
}

void MyProfileControl::NicknameTop() { RunFlow(EditNickname()); }
void MyProfileControl::SelfIntroductionTop() { RunFlow(EditIntroduction()); }
void MyProfileControl::BirthDayTop() { RunFlow(EditBirthday()); }
void MyProfileControl::CopyIDOpen() { RunFlow(ShowCopied()); }
void MyProfileControl::OpenMainPartner() { RunFlow(ShowPartnerDetails(_profile.MainCard)); }
void MyProfileControl::OpenSubPartner() { RunFlow(ShowPartnerDetails(_profile.SubCard)); }
void MyProfileControl::AccountBindConfirm(BindType bindType) {
  // Respects a running flow but does not set the flag, since the confirmation is a modal of the
  // scene and no routine here waits for it to end.
  if (_isFlowRunning) return;
  _accountBindConfirmModal->Init(bindType, GetBindPlayerName(), UserConfig::GetFrinendSearchCode());
  _foremostCanvasController->ShowModal(_accountBindConfirmModal);
}

void MyProfileControl::OpenFriendHistory() {
  if (!_isFlowRunning) FriendHistorySceneController::ChangeScene();
}

Routine MyProfileControl::EditNickname() {
  const auto saved =
      co_await profile::RunTextEdit(this, profile::NicknameFunction(), _profile.Nickname);
  // An empty result means nothing was saved, and both the profile and the page keep the old name.
  // Updating _profile as well makes the next edit start from the new name.
  if (saved) {
    _profile.Nickname = *saved;
    _NickNameText->SetText(*saved);
  }
  _isFlowRunning = false;
}

Routine MyProfileControl::EditIntroduction() {
  const auto saved =
      co_await profile::RunTextEdit(this, profile::SelfIntroFunction(), _profile.Introduction);
  if (saved) {
    // The profile keeps the text as saved, blank lines included, so a later edit shows it whole.
    // Only the text on the page loses them.
    _profile.Introduction = *saved;
    _selfIntroText->SetText(DropBlankLines(*saved));
  }
  _isFlowRunning = false;
}

Routine MyProfileControl::EditBirthday() {
  // The button is out of the way for the length of the flow and comes back whether or not a
  // birthday was saved.
  _avatarAllDispButton->SetActive(false);
  if (const auto saved = co_await profile::BirthDayFunction(this)) {
    _profile.BirthDay = *saved;
    _birthdayText->SetText(_profile.ToBirthdayLocale());
    // Same rule as in Fill: once a birthday exists, it can no longer be entered from this page.
    _birthdayButton->Object().SetActive(false);
  }
  _avatarAllDispButton->SetActive(true);
  _isFlowRunning = false;
}

Routine MyProfileControl::ShowCopied() {
  // Copies before the dialog opens, so its message is already true when it appears.
  Clipboard::SetText(_FriendSearchCodeText->GetText());
  co_await AwaitButton(CreateDialog<Modal>("Prefabs/TakeOverCopy/TakeOverCopyWindow"));
  _isFlowRunning = false;
}

// The card is a copy held by the routine, so it stays valid while the dialog is open. For an empty
// card Open returns at once and the flag is cleared straight away.
Routine MyProfileControl::ShowPartnerDetails(document::Card card) {
  co_await profile::PartnerDitailsControl::Open(std::move(card), _packageCard);
  _isFlowRunning = false;
}

}  // namespace meridian
