/*
 * Shows another player's profile over her room and runs the buttons that apply to her, release her
 * or block her. Start readies the source, has Initialize request the status, room and masters
 * together, draws the room and then uncovers the screen. The source, either the hub's or one
 * handed in by the caller, supplies the action names, the refusal codes and the optional hooks, so
 * the same code serves both. Once the page is filled, each button starts a flow through RunFlow,
 * which holds one shared flag; a flow clears that flag on the paths that stay in the scene.
 */
#include "scenes/friend/profile/friend_profile_scene_controller.h"

#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "foundation/text/last_login_time.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/reactive/observable.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/friend/common/friend_list_screen.h"
#include "scenes/friend/friend_entries.h"
#include "scenes/friend/friend_top_scene_control.h"
#include "scenes/profile/my_profile/profile_windows.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"
#include "ui/thumbnail_loader.h"

namespace meridian {
namespace {

// Indexed by the result of FriendSituationOf, so the order must stay apply, applying, awaiting an
// answer, release. kApplying and kRelease below are places in this same table.
constexpr const char* kConfigButtonNameTbl[] = {"APPLY_BUTTON", "APPLYING_BUTTON",
                                                "UNAPPROVED_BUTTON", "RELEASE_BUTTON"};
constexpr int kApplying = 1;
constexpr int kRelease = 3;

// Groups thousands and keeps a lone zero: 1234567 becomes "1,234,567" and 0 stays "0".
std::string Digits(int64_t value) { return Format("{0:#,0}", value); }

}  // namespace

// The room.

MERIDIAN_COMPONENT(FriendProfileAvatarControl);

void FriendProfileAvatarControl::Describe(Schema<FriendProfileAvatarControl>& schema) {
  schema.Inherit<avatar::AvatarSceneBaseController>();
}

// The room is only filled here; loadAvatar draws it later. The pictures come first, and a failure
// there ends the work before any data is set.
Task<bool> FriendProfileAvatarControl::InitializeAvatar(Response mstApiRes, Response userApiRes) {
  Init({}, std::nullopt);  // No kind: the whole room is drawn.
  if (!co_await _avatarResourceLoadService->LoadResource()) co_return false;
  SetAvatarData(userApiRes, mstApiRes);
  shop::UserStatus status = CreateUserStatus(userApiRes);
  // The chosen figure comes from the room's own reply, and so is set after the status has been
  // built from the other one.
  status.avatarCharaCd = userApiRes.GetObject("avatar/list").GetAsString("selected_chara");
  _avatarDataManager->SetUserStatus(std::move(status));
  co_await NextFrame();
  co_return true;
}

// Reads the reply under _statusAction, so SetStatusAction must have named the action that was
// really requested. The virtual call lets an event build its status from a reply of another shape.
shop::UserStatus FriendProfileAvatarControl::CreateUserStatus(const Response& userApiRes) {
  return shop::UserStatus::FromJson(userApiRes.GetObject(_statusAction), userApiRes.GetTimestamp());
}

Routine FriendProfileAvatarControl::loadAvatar() { co_await LoadAvatar(); }

// The profile.

MERIDIAN_COMPONENT(FriendProfileSceneController);

void FriendProfileSceneController::Describe(Schema<FriendProfileSceneController>& schema) {
  using Self = FriendProfileSceneController;
  schema.Field("_selfIntroText", &Self::_selfIntroText);
  schema.Field("_partnerNameText", &Self::_partnerNameText);
  schema.Field("_charmStatusText", &Self::_charmStatusText);
  schema.Field("_friendshipStatusText", &Self::_friendshipStatusText);
  schema.Field("_totaldaysText", &Self::_totaldaysText);
  schema.Field("_friendCountText", &Self::_friendCountText);
  schema.Field("_friendNameText", &Self::_friendNameText);
  schema.Field("_configButtonText", &Self::_configButtonText);
  schema.Field("_blacklistButton", &Self::_blacklistButton);
  schema.Field("_configButton", &Self::_configButton);
  schema.Field("_mainPartnerButton", &Self::_mainPartnerButton);
  schema.Field("_subPartnerButton", &Self::_subPartnerButton);
  schema.Field("_mainPartnerImage", &Self::_mainPartnerImage);
  schema.Field("_subPartnerImage", &Self::_subPartnerImage);
  schema.Field("_friendFlagObject", &Self::_friendFlagObject);
  schema.Field("_topPage", &Self::_topPage);
  schema.Field("_blacklistUserBackground", &Self::_blacklistUserBackground);
  schema.Field("_profileCanvas", &Self::_profileCanvas);
  schema.Field("_rankinImageList", &Self::_rankinImageList);
  schema.Field("_friendProfileAvatarControl", &Self::_friendProfileAvatarControl);
  schema.Field("_thumbnailLoader", &Self::_thumbnailLoader);
  schema.Field("_dialog", &Self::_dialog);
  schema.Field("_blacklistUserDialog", &Self::_blacklistUserDialog);
  schema.Handler("SubMenu", &Self::SubMenu);
  schema.Handler("BlacklistConfirmOpen", &Self::BlacklistConfirmOpen);
  schema.Handler("OpenMainPartner", &Self::OpenMainPartner);
  schema.Handler("OpenSubPartner", &Self::OpenSubPartner);
  schema.Handler("ToggleAvatarDisplay", &Self::ToggleAvatarDisplay);
  schema.Handler("ShowEventFriendSettingModal", &Self::ShowEventFriendSettingModal);
}

// The hub's source is a static local, built on first use and alive from then on. A source handed
// in is kept only as a pointer, so its owner must keep it alive as long as this scene uses it.
const FriendProfileSource& FriendProfileSceneController::Source() const {
  static const FriendProfileSource kHub{
      .circle = &HubFriendCircle(),
      .statusAction = "friend/status",
      .statusParams = {{"user_status_type", 0}},
      .blockedCodes = {"0321"},
      .releaseAction = "friend/delete",
      .afterRelease = FriendListEntry::ChangeScene,
      .titleKey = "FRIEND_PROFILE_TITLE",
  };
  return _source ? *_source : kHub;
}

Routine FriendProfileSceneController::Start() {
  co_await CoverScreen();
  const auto param = GetSceneParam<SceneParam>();
  // Without a parameter the search code is empty and Source() falls back to the hub.
  _friendSearchCode = param ? param->FriendSearchCode : "";
  _source = param ? param->source : nullptr;
  const FriendProfileSource& source = Source();
  // A circle without a prepare step goes straight on. When the step returns false, Start ends here
  // with the screen still covered.
  if (source.circle->prepare && !co_await source.circle->prepare(this)) co_return;
  // Must come before Initialize, which builds the room's user status from the reply under this
  // name.
  _friendProfileAvatarControl->SetStatusAction(source.statusAction);
  _blacklistButton->Object().SetActive(source.hasBlacklist);
  if (!co_await Initialize()) co_return;  // A notice, or the blocked dialog, leads to the title.
  // Asked only once the profile has loaded. A source without this hook leaves the button as it is.
  if (source.mayAct && !co_await source.mayAct(this)) _configButton->Object().SetActive(false);
  co_await _friendProfileAvatarControl->loadAvatar();
  // The header gets its back button only when the caller said where it leads; the same flag guards
  // the callback further down.
  const bool hasBack = param && param->BackButtonPressAction;
  co_await SetUpHeader(source.titleKey, {.backButton = hasBack});
  if (source.decorateHeader) {
    source.decorateHeader(this, Localize(source.titleKey));
    co_await EndOfFrame();
  }
  if (hasBack) {
    // The action is copied into the callback because param is local to this routine and is gone by
    // the time the button is pressed.
    UIManager::Instance().Header()->SetOnClickBack(
        Callback<>(this, [action = param->BackButtonPressAction] { action(); }));
  }
  Reveal();
}

// Requests everything the page needs and fills it. False means that Start must stop without
// revealing the profile.
Task<bool> FriendProfileSceneController::Initialize() {
  // The package has to be there before Fill, which loads both partner thumbnails from it.
  if (!co_await ResourceDataManager::Instance().LoadPackage({_packageCard})) co_return false;
  const FriendProfileSource& source = Source();
  ErrorHandlers handlers =
      source.circle->commonHandlers ? source.circle->commonHandlers() : ErrorHandlers{};
  // These handlers only note the refusal; what to open is decided below, once the request has come
  // back without replies. They are added after the circle's common handlers, so they replace a
  // common one for the same code.
  for (const std::string& code : source.blockedCodes) {
    handlers[code] = {this, [this](const WWWRecoverbleError&) { _blocked = true; }};
  }
  // A copy, since the source is shared between visits and must not keep this player's search code.
  JsonObject statusParams = source.statusParams;
  statusParams.Set("friend_search_code", _friendSearchCode);
  if (source.circle->commonParams) {
    for (const auto& [key, value] : source.circle->commonParams()) statusParams.Set(key, value);
  }
  const auto replies =
      co_await RequestUserAndMaster(this,
                                    {{source.statusAction, std::move(statusParams)},
                                     {"avatar/list", {{"friend_search_code", _friendSearchCode}}}},
                                    {{"card/mst"}, {"chara/mst"}, {"avatar/mst"}}, handlers);
  // Three outcomes are told apart here. A blocked player goes to the source's own hook when it has
  // one, otherwise to the blacklist dialog. A failure that set no flag opens nothing from here.
  if (!replies) {
    if (_blocked && source.whenBlocked) {
      source.whenBlocked(_friendSearchCode);
    } else if (_blocked) {
      // Started as a routine of its own, because Initialize returns false right after and Start
      // ends with it.
      StartRoutine(ShowBlacklistUserError());
    }
    co_return false;
  }
  if (!co_await _friendProfileAvatarControl->InitializeAvatar(replies->master, replies->user)) {
    co_return false;
  }
  // The same status object feeds the profile, the player used by the dialogs and the event's own
  // texts.
  const JsonObject status = replies->user.GetObject(source.statusAction);
  _profile = FriendProfileData(status, replies->master.GetRows("card/mst"),
                               replies->master.GetRows("chara/mst"));
  _player = Friend::MakeByFriendStatusAPI(status);
  _masters.Initialize(replies->master.GetRows("chara/mst"), replies->master.GetRows("card/mst"));
  Fill();
  // An event's profile names her route, and counts her event parameter where the hub counts
  // friendship.
  if (source.routeName) {
    // Has to follow Fill, which writes the hub's values into these same two texts.
    _partnerNameText->SetText(source.routeName(status));
    _friendshipStatusText->SetText(Digits(status.GetAsLong("event_parameter")));
  }
  co_return true;
}

// Copies _profile into the widgets. Objects are only switched on here, never off, so whatever the
// profile lacks keeps the state the scene gave it.
void FriendProfileSceneController::Fill() {
  // Its well has room for few lines, which a blank one would take.
  _selfIntroText->SetText(DropBlankLines(_profile.Introduction));
  _friendCountText->SetText(Digits(_profile.FriendCount));
  _friendNameText->SetText(_profile.Nickname);
  // The codes 1000 and 1001 show a shared localized text even if the master has a name for them.
  _partnerNameText->SetText(_profile.CharaCode == 1000 || _profile.CharaCode == 1001
                                ? Localize("FRIEND_CELL_FILTERD_CHARA_NAME")
                                : _profile.LovePartnerName);
  _charmStatusText->SetText(Digits(_profile.AvatarPoint));
  _friendshipStatusText->SetText(Digits(_profile.MinigamePoint));
  _totaldaysText->SetText(UnixTime::GetLastLoginTime(_profile.TodayDayCount));
  if (_profile.FriendStatus == FriendProfileData::StatFriend) _friendFlagObject->SetActive(true);
  const int rank = _profile.GetHighestRank();
  // The list holds one image for each place, starting with the first, so rank 2 lights index 1.
  // The bounds keep out -1, for no ranking, and places beyond the images: with three images, rank
  // 4 lights none.
  if (rank >= 1 && rank <= static_cast<int>(_rankinImageList.size())) {
    _rankinImageList[rank - 1]->SetActive(true);
  }
  for (const auto& [card, button, image] :
       {std::tuple{_profile.MainCard, _mainPartnerButton, _mainPartnerImage},
        std::tuple{_profile.SubCard, _subPartnerButton, _subPartnerImage}}) {
    // An empty code means no card was named or the master lacks it; the button and the picture are
    // then left alone.
    if (card.CardCode.empty()) continue;
    button->Object().SetActive(true);
    LoadPicture(image, _packageCard, GetThumbnailPath(card.CardCode));
  }
  // A status of StatApplying, for example, gives 1: the label reads as applying and the button
  // cannot be pressed. Only 0 and 3 have a flow behind them in SubMenu.
  _friendSituation = FriendSituationOf(_profile.FriendStatus);
  _configButtonText->SetText(Localize(kConfigButtonNameTbl[_friendSituation]));
  _configButton->SetInteractable(_friendSituation == 0 || _friendSituation == kRelease);
}

// True shows the page and the bars; false hides both and leaves the room alone on the screen.
void FriendProfileSceneController::AvatarDisplayFullOnOff(bool isActive) {
  _topPage->SetActive(isActive);
  ShowBars(isActive);
}

void FriendProfileSceneController::OnDestroy() {
  // The bars outlive the scene: a room shown alone gives them back to the next one.
  if (!_isAvatarInfoDisp) ShowBars(true);
}

void FriendProfileSceneController::ToggleAvatarDisplay() {
  _isAvatarInfoDisp = !_isAvatarInfoDisp;
  AvatarDisplayFullOnOff(_isAvatarInfoDisp);
}

// Start has already given up when this runs, so it must uncover the screen itself. The profile
// canvas is hidden because it was never filled, and the dialog's only way on is the title.
Routine FriendProfileSceneController::ShowBlacklistUserError() {
  co_await RemoveBars();
  _blacklistUserBackground->SetActive(true);
  _profileCanvas->SetActive(false);
  Reveal();
  co_await AwaitButton(CreateDialog<Modal>(_blacklistUserDialog));
  ReturnToTitle();
}

// _player is set late in Initialize, so taps before that do nothing. A flow that stays in the
// scene must clear _isFlowRunning on its way out, or the buttons stay dead.
void FriendProfileSceneController::RunFlow(Routine flow) {
  if (_isFlowRunning || !_player) return;
  // Set before the start, so that a flow which finishes at once is not marked as running
  // afterwards.
  _isFlowRunning = true;
  StartRoutine(std::move(flow));
}

void FriendProfileSceneController::SubMenu() {
  // The two situations in between start nothing, in line with the button that Fill disables for
  // them.
  if (_friendSituation == 0) {
    RunFlow(ApplicationFlow());
  } else if (_friendSituation == kRelease) {
    RunFlow(ReleaseFlow());
  }
}

void FriendProfileSceneController::BlacklistConfirmOpen() { RunFlow(BlacklistFlow()); }
void FriendProfileSceneController::ShowEventFriendSettingModal() { RunFlow(SettingFlow()); }
void FriendProfileSceneController::OpenMainPartner() {
  RunFlow(OpenPartnerDitailWindow(_profile.MainCard));
}
void FriendProfileSceneController::OpenSubPartner() {
  RunFlow(OpenPartnerDitailWindow(_profile.SubCard));
}

// Creates the dialog the flows then dress with SetLook. Only SettingFlow asks for one without the
// player, since it merely leads elsewhere.
Ref<FriendActionModal> FriendProfileSceneController::MakeDialog(bool withPlayer) {
  const auto dialog = CreateDialog<FriendActionModal>(_dialog);
  if (withPlayer) {
    // An event's profile names her event parameter beside her charm, as its lists do.
    const FriendCircle* circle = Source().circle;
    // The extra text is empty for a circle that has no detail hook.
    dialog->Bind(_player, _masters, _thumbnailLoader,
                 circle && circle->detail ? circle->detail(*_player) : std::string());
  } else {
    dialog->BindNobody();
  }
  return dialog;
}

Routine FriendProfileSceneController::ApplicationFlow() {
  const FriendFlowContext context{this, _dialog, Source().circle, &_masters, _thumbnailLoader};
  // Only a completed application changes the button. The flag is cleared either way, as the player
  // stays on this page.
  if (co_await RunApply(context, Source().circle->flows.apply, MakeDialog(true), _player)) {
    ApplicationFinish();
  }
  _isFlowRunning = false;
}

// Brings the page up to date without asking for the status again. BlacklistFlow reads the new
// situation too, so blocking is refused from this moment on. _profile.FriendStatus keeps its
// loaded value.
void FriendProfileSceneController::ApplicationFinish() {
  _friendSituation = kApplying;
  _configButtonText->SetText(Localize(kConfigButtonNameTbl[kApplying]));
  _configButton->SetInteractable(false);
}

// One dialog serves both for the question and, with a new look, for the result, so it stays open
// during the request.
Routine FriendProfileSceneController::ReleaseFlow() {
  const Ref<FriendActionModal> dialog = MakeDialog(true);
  dialog->SetLook({.title = Localize("FRIEND_PROFILE_RELEASE_TITLE"),
                   .announce = Localize("FRIEND_PROFILE_RELEASE_ASK", _profile.Nickname),
                   .negative = Localize("RELEASE_BUTTON")});
  const int answer = co_await AwaitButton(dialog);
  // The release sits on the negative button, which answers 1; any other answer cancels. The dialog
  // may be gone after the wait, so it is tested before it is closed.
  if (answer != 1 || !dialog) {
    if (dialog) dialog->CloseDestroy();
    _isFlowRunning = false;
    co_return;
  }
  const FriendProfileSource& source = Source();
  const FriendFlowContext context{this, _dialog, source.circle, &_masters, _thumbnailLoader};
  const JsonObject one{{"friend_search_code", _friendSearchCode}};
  std::string refused;
  // The player goes either at the top, as {"friend_search_code": code}, or inside a one-entry
  // "friend_list". The code "0305" is taken here through refused instead of by the common notice.
  const auto done = co_await context.Send(
      source.releaseAction, source.releaseFlat ? one : JsonObject{{"friend_list", JsonArray{one}}},
      {"0305"}, &refused);
  if (!done && refused.empty()) co_return;  // The common notice leads to the title.
  // Ended already on the other side counts as done.
  dialog->SetLook({.title = Localize("FRIEND_PROFILE_RELEASE_TITLE"),
                   .announce = Localize("FRIEND_PROFILE_RELEASE_FINISH", _profile.Nickname)});
  co_await AwaitButton(dialog);
  // The flag stays set, so no further tap starts a flow while the scene is being left.
  source.afterRelease();
}

// Asks first, then blocks. The dialog is closed before the request, and every later message opens
// a new one.
Routine FriendProfileSceneController::BlacklistFlow() {
  const Ref<FriendActionModal> dialog = MakeDialog(true);
  dialog->SetLook({.title = Localize("FRIEND_PROFILE_BLACKLIST_TITLE"),
                   .announce = Localize("FRIEND_PROFILE_BLACKLIST_ASK", _profile.Nickname),
                   .negative = Localize("FRIEND_PROFILE_BLACKLIST_BUTTON")});
  const int answer = co_await AwaitButton(dialog);
  if (dialog) dialog->CloseDestroy();
  if (answer != 1) {
    _isFlowRunning = false;
    co_return;
  }
  // While her application is open, she must be withdrawn from first.
  if (_friendSituation == kApplying) {
    // The situation may come from the loaded status or from an application made on this very page.
    co_await ShowFriendError(_dialog, Localize("FRIEND_PROFILE_BLACKLIST_TITLE"),
                             Localize("FRIEND_PROFILE_CAUTION1"));
    _isFlowRunning = false;
    co_return;
  }
  std::string refused;
  const auto done = co_await SendFriendAction(
      this, "blacklist/add",
      {{"friend_list", JsonArray{JsonObject{{"friend_search_code", _friendSearchCode}}}}},
      {"0301", "0303"}, &refused);
  // The two listed codes fill refused: the error is shown and the page can be used again. Any
  // other failure leaves it empty and ends the flow with the flag still set.
  if (!done) {
    if (!refused.empty()) {
      co_await ShowFriendError(_dialog, Localize("FRIEND_PROFILE_BLACKLIST_TITLE"),
                               Localize("FRIEND_PROFILE_BLACKLIST_ERROR"));
      _isFlowRunning = false;
    }
    co_return;
  }
  // ShowFriendError serves as a plain notice here; the block has succeeded.
  co_await ShowFriendError(_dialog, Localize("FRIEND_PROFILE_BLACKLIST_FINISH_TITLE"),
                           Localize("FRIEND_PROFILE_BLACKLIST_FINISH", _profile.Nickname));
  FriendTopSceneControl::ChangeScene();
}

Routine FriendProfileSceneController::SettingFlow() {
  const Ref<FriendActionModal> dialog = MakeDialog(false);
  dialog->SetLook({.title = Localize("SCENARIO_EVENT_FRIEND_PROFILE_SETTING_TITLE"),
                   .announce = Localize("SCENARIO_EVENT_FRIEND_PROFILE_SETTING_ANNOUNCE"),
                   .positive = Localize("SCENARIO_EVENT_FRIEND_PROFILE_SETTING_OPEN")});
  constexpr int kOpenHubProfile = 0;
  // Here the positive button leads on and answers 0, unlike the release and blacklist dialogs,
  // where 1 does.
  if (co_await AwaitButton(dialog) == kOpenHubProfile) {
    // No source is passed on, so the new scene falls back to the hub's profile, with its blacklist
    // button and no back button.
    FriendProfileSceneController::ChangeScene(_friendSearchCode);
    co_return;
  }
  if (dialog) dialog->CloseDestroy();
  _isFlowRunning = false;
}

// The card is taken by value: the flow outlives the call that made it, so it must hold its own
// copy.
Routine FriendProfileSceneController::OpenPartnerDitailWindow(document::Card card) {
  // Input is taken by the dialog from its first frame, while its picture still loads.
  co_await profile::PartnerDitailsControl::Open(std::move(card), _packageCard);
  _isFlowRunning = false;
}

}  // namespace meridian
