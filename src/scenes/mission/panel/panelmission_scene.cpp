/*
 * Builds the screen of panel boards and claims their presents. Start loads packages, masters and
 * the time, picks a newcomers' board and a campaign, and SetUpContents fetches the progress of
 * each for its page. The page keeps that progress in _status; grid models and cells hold copies,
 * which Refresh brings up to date. A click travels from cell to page, which opens the info dialog
 * for an uncleared panel, or else the clear dialog, whose receipt may lead on to the completion
 * dialog. Pages borrow the controller's packages and database, so both must be filled first.
 */
#include "scenes/mission/panel/panelmission_scene.h"

#include <cmath>

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/mission/mission_entries.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/sound_manager.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

// One way only: the tween runs back and forth, so a full pulse takes 2.5 seconds.
constexpr float kBlinkSeconds = 1.25f;
constexpr float kBlinkLowest = 0.2f;
/// The blink's fade steps 16 times a second rather than at every frame: a frame in which no
/// panel's frame changed is not drawn at all, and a slow fade of a thin rim looks as smooth.
constexpr float kBlinkSteps = 20;

// The boards come from the first; the whole response also goes to the database, which names and
// counts presents from it.
const RequestParams kMasters = {"panelmission/mst", "item/mst", "avatar/mst", "card/mst",
                                "present/mst"};

}  // namespace

MERIDIAN_COMPONENT(PanelmissionGridView);
MERIDIAN_COMPONENT(PanelmissionGridViewCell);
MERIDIAN_COMPONENT(PanelInfoModal);
MERIDIAN_COMPONENT(PanelClearModal);
MERIDIAN_COMPONENT(PanelCompleteModal);
MERIDIAN_COMPONENT(PanelmissionContents);
MERIDIAN_COMPONENT(PanelmissionTabView);
MERIDIAN_COMPONENT(PanelmissionSceneController);

// The present is held by reference across the load, so callers must await this routine while its
// owner lives. The dialogs do so with a panel kept in their own routine.
Routine PanelmissionPackages::LoadPresentThumbnail(Ref<Image> image,
                                                   const PresentInfo& present) const {
  const BonusItemKind kind = present.GetKind();
  if (kind == BonusItemKind::Unknown) {
    LogWarning("A panel present of the unknown type '{}' has no picture", present.Type);
    // An empty sprite replaces whatever the image held, so the dialog still opens, without a wrong
    // icon.
    SetPicture(image, Sprite());
    co_return;
  }
  co_await presents.GetPackage(kind).LoadSprite(image, GetThumbnailPath(present.GetTargetCode()));
}

Routine PanelmissionPackages::LoadCharaThumbnail(Ref<Image> image,
                                                 const std::string& charaCode) const {
  co_await chara.LoadSprite(image, charaCode + "/thumbnail/minichara.png");
}

// Board pictures lie in a folder named by the board's code: code "x1" and name "main" give
// "x1/main.png".
Routine PanelmissionPackages::LoadBoardPicture(Ref<Image> image, const Panelmission& board,
                                               const std::string& name) const {
  co_await panelmission.LoadSprite(image, board.Code + "/" + name + ".png");
}

void PanelmissionGridView::Refresh(const PanelmissionStatus& status) {
  // Models are matched by panel code, not by position; a panel without an entry falls back to
  // neither cleared nor received.
  for (PanelmissionGridViewModel& model : _gridData) model.Status = status.Get(model.Panel.Code);
  UpdateContents();
}

void PanelmissionGridViewCell::Describe(Schema<PanelmissionGridViewCell>& schema) {
  using Self = PanelmissionGridViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("image", &Self::_image);
  schema.Field("blink", &Self::_blink);
  schema.Field("complete", &Self::_complete);
  schema.Field("contents", &Self::_contents);
  schema.Handler("OnClick", &Self::OnClick);
}

void PanelmissionGridViewCell::UpdateContent(const PanelmissionGridViewModel& model) {
  // The cell keeps its own copy, since OnClick needs the panel and status later.
  _vm = model;
  SetPicture(_image, model.Texture);
  SetPicture(_blink, model.BlinkTexture);
  SetPicture(_complete, model.CompleteTexture);
  // Received wins over cleared: a received panel shows the complete frame, a cleared one that
  // still waits shows the blink, and any other shows neither.
  _complete->Object().SetActive(model.Status.ReceivedPresent);
  _blink->Object().SetActive(model.Status.Cleard && !model.Status.ReceivedPresent);
  // Every refresh comes through here, and the tween loops without end, so a second one would run
  // beside the first on the same image.
  if (_pulsing) return;
  _pulsing = true;
  const Ref<Image> blink = _blink;
  Tween::Run(blink, kBlinkSeconds, [blink](float progress) {
    Color color = blink->GetColor();
    // Rounding to twentieths gives the steps: progress 0.5 and 0.52 both round to 10, so alpha
    // stays 1 - 0.8 * 10 / 20 = 0.6; 0.53 rounds to 11 and gives 0.56. The ends are 1 and 0.2.
    color.a = 1 - (1 - kBlinkLowest) * std::round(progress * kBlinkSteps) / kBlinkSteps;
    blink->SetColor(color);
  }).SetLoops(-1, LoopType::Yoyo);
}

void PanelmissionGridViewCell::OnClick() {
  // The frames switch at once, ahead of the server's answer. The model's status stays as it was
  // until the page calls Refresh, which confirms the switch or undoes it.
  if (_vm.Status.Cleard && !_vm.Status.ReceivedPresent) {
    _blink->Object().SetActive(false);
    _complete->Object().SetActive(true);
  }
  _contents->OnClickCell(_vm.Panel);
}

void PanelInfoModal::Describe(Schema<PanelInfoModal>& schema) {
  using Self = PanelInfoModal;
  schema.Inherit<Modal>();
  schema.Field("label", &Self::_label);
  schema.Field("panelDescription", &Self::_panelDescription);
  schema.Field("presentIcon", &Self::_presentIcon);
  schema.Field("presentText", &Self::_presentText);
  schema.Field("actionButton", &Self::_actionButton);
  schema.Field("actionButtonText", &Self::_actionButtonText);
  schema.Handler("OnClickActionButton", &Self::OnClickActionButton);
}

void PanelInfoModal::OnClickActionButton() {
  // OpenInfo sets both before it shows the dialog. The parameter is copied out and then cleared,
  // so a second click during the closing finds nothing and the action runs once.
  if (!_actionParameter || !_root) return;
  const ActionRunner::Parameter parameter = *_actionParameter;
  _actionParameter = {};
  Close();
  ActionRunner::Run(parameter, *_root);
}

void PanelClearModal::Describe(Schema<PanelClearModal>& schema) {
  using Self = PanelClearModal;
  schema.Inherit<Modal>();
  schema.Field("charaCode", &Self::_charaCode);
  schema.Field("voiceSheetAndCue", &Self::_voiceSheetAndCue);
  schema.Field("missionClearCongratulationImage", &Self::_missionClearCongratulationImage);
  schema.Field("charaIcon", &Self::_charaIcon);
  schema.Field("charaMessage", &Self::_charaMessage);
  schema.Field("presentIcon", &Self::_presentIcon);
  schema.Field("presentText", &Self::_presentText);
  schema.Handler("OnCloseButton", &Self::OnCloseButton);
}

void PanelClearModal::PlayVoice() const {
  // Whatever the voice channel still plays is cut, so that two lines do not overlap.
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Play(SoundChannelKind::Voice, _voiceSheetAndCue, false);
}

void PanelClearModal::OnCloseButton() {
  // Both stops come before the button sound, so they cannot cut it off.
  GetSound().Stop(SoundChannelKind::Se);
  GetSound().Stop(SoundChannelKind::Voice);
  SoundManager::PlayButtonSE(true);
  Close();
}

void PanelCompleteModal::Describe(Schema<PanelCompleteModal>& schema) {
  // Brings in the clear dialog's fields and its close handler, so this dialog is filled and closed
  // in the same way.
  schema.Inherit<PanelClearModal>();
  schema.Field("congratulationImage", &PanelCompleteModal::_congratulationImage);
}

void PanelmissionContents::Describe(Schema<PanelmissionContents>& schema) {
  using Self = PanelmissionContents;
  schema.Field("mainImage", &Self::_mainImage);
  schema.Field("completeFrame", &Self::_completeFrame);
  schema.Field("timeLabel", &Self::_timeLabel);
  schema.Field("timeText", &Self::_timeText);
  schema.Field("gridView", &Self::_gridView);
  schema.Field("panelInfoModal", &Self::_panelInfoModal);
  schema.Field("panelClearModal", &Self::_panelClearModal);
  schema.Field("panelCompleteModal", &Self::_panelCompleteModal);
  schema.Handler("OnClickHelpButton", &Self::OnClickHelpButton);
}

// Board and status are taken by value, because the routine outlives the call's arguments and the
// page keeps them. The two pointers are not owned: they must stay valid as long as the page can
// open dialogs.
Routine PanelmissionContents::Initialize(Panelmission board, PanelmissionStatus status,
                                         const PanelmissionPackages* packages,
                                         const PanelmissionDatabase* database) {
  _panelmission = std::move(board);
  _status = std::move(status);
  _packages = packages;
  _database = database;
  const std::string period = GetPeriodText(_panelmission);
  _timeLabel->SetActive(!period.empty());
  _timeText->SetText(period);

  co_await _packages->LoadBoardPicture(_mainImage, _panelmission, "main");
  co_await _packages->LoadBoardPicture(_completeFrame, _panelmission, "main_complete");
  const std::string folder = _panelmission.Code + "/";
  // Both frames are loaded once and shared by all the cells.
  const Sprite blink = co_await _packages->panelmission.LoadSprite(folder + "receive_frame.png");
  const Sprite received =
      co_await _packages->panelmission.LoadSprite(folder + "completed_frame.png");
  // For a board finished on an earlier visit; one finished during this visit gets its frame in
  // OpenClear.
  _completeFrame->Object().SetActive(_status.IsComplete());

  _gridView->Clear();
  for (const panelmission::Panel& panel : _panelmission.Panels) {
    Sprite picture =
        co_await _packages->panelmission.LoadSprite(folder + "panels/" + panel.Code + ".png");
    _gridView->Add({panel, _status.Get(panel.Code), std::move(picture), blink, received});
  }
  // Add only stores the models, so nothing is drawn until this call.
  _gridView->Refresh(_status);
}

void PanelmissionContents::OnClickCell(const panelmission::Panel& panel) {
  // Asks the page's own status rather than the cell's copy. A panel already received is also
  // cleared here, so it opens the clear dialog again.
  if (!_status.Get(panel.Code).Cleard) {
    StartRoutine(OpenInfo(panel));
    return;
  }
  // Locked before the routine starts, so no second click can begin another receipt. Each way out
  // of OpenClear has to unlock again.
  UIManager::Instance().InputNG();
  StartRoutine(OpenClear(panel));
}

// The panel is taken by value: the caller's reference points into a cell's model, which a refresh
// may overwrite while this routine waits for pictures.
Routine PanelmissionContents::OpenInfo(panelmission::Panel panel) {
  const Ref<PanelInfoModal> modal = CreateDialog<PanelInfoModal>(_panelInfoModal);
  const std::string caption = _database->GetDisplayPresentName(panel.Present);
  // Uses the time fixed when the scene started, so a period that ends during the visit does not
  // hide the button.
  const bool canJump = panel.ButtonEnable(_database->GetTimestamp());
  co_await _packages->LoadPresentThumbnail(modal->_presentIcon, panel.Present);
  co_await _packages->LoadBoardPicture(modal->_label, _panelmission, "mission");

  modal->_panelDescription->SetText(panel.Description);
  modal->_presentText->SetText(Localize("PANELMISSION_PANEL_INFO_PRESENT_TEXT", caption));
  modal->_actionButtonText->SetText(panel.Scene.ButtonName);
  // The page serves as root because the dialog closes before its action runs.
  modal->_root = this;
  modal->_actionParameter = ActionRunner::Parameter{panel.Scene.Name, panel.Scene.Params};
  modal->_actionButton->SetActive(canJump);
  modal->Show();
}

/// Input is locked on the way in. A receipt that fails puts the panel back as it was, so that the
/// player can try again.
Routine PanelmissionContents::OpenClear(panelmission::Panel panel) {
  const Ref<PanelClearModal> modal = CreateDialog<PanelClearModal>(_panelClearModal);
  const std::string caption = _database->GetDisplayPresentName(panel.Present);
  co_await _packages->LoadPresentThumbnail(modal->_presentIcon, panel.Present);
  co_await _packages->LoadCharaThumbnail(modal->_charaIcon, modal->_charaCode);
  co_await _packages->LoadBoardPicture(modal->_missionClearCongratulationImage, _panelmission,
                                       "congratulation");
  modal->_charaMessage->SetText(
      Localize("PANELMISSION_PANEL_CLEAR_CHARA_MESSAGE", panel.Name, caption));
  modal->_presentText->SetText(Localize("PANELMISSION_PANEL_CLEAR_PRESENT_TEXT", caption));
  modal->Show();

  // A present received before is only shown again: no request, no chime.
  if (_status.Get(panel.Code).ReceivedPresent) {
    UIManager::Instance().InputOK();
    co_return;
  }
  // Marked ahead of the reply, in step with the cell, which has already switched its frames.
  _status.Statuses[panel.Code].ReceivedPresent = true;
  const auto reply = co_await RequestUser(
      this, {{"panelmission/receivepresent", {{"panelmission_panel_cd", panel.Code}}}});
  if (!reply) {
    // The common notice has told the player; the panel waits to be opened again.
    _status.Statuses[panel.Code].ReceivedPresent = false;
    // Puts back the blinking frame that the cell's click had switched off.
    _gridView->Refresh(_status);
    modal->Close();
    UIManager::Instance().InputOK();
    co_return;
  }
  _gridView->Refresh(_status);
  const Json& allClear = reply->GetObject("panelmission/receivepresent").Get("all_clear_flg");
  // Only an integer 1 counts as the whole board done; a 1 sent as text does not.
  if (allClear.IsInteger() && allClear.AsLong().GetOrElse(0) == 1) {
    // The listener must dispose its own subscription, which exists only after AddListener returns.
    // The shared pointer gives the lambda a place to find it by then.
    auto once = std::make_shared<Subscription>();
    *once = modal->OnDismiss.AddListener(this, [this, once] {
      once->Dispose();
      StartRoutine(OpenComplete());
    });
    _completeFrame->Object().SetActive(true);
  }
  // Reached only after the server has confirmed the receipt, so a failed one stays silent.
  PlayReceiveSound(modal);
  UIManager::Instance().InputOK();
}

/// Follows the clear dialog of the receipt that completed the board, once.
Routine PanelmissionContents::OpenComplete() {
  // OpenClear has released input by the time its dialog is dismissed, so it is locked anew while
  // the pictures load.
  UIManager::Instance().InputNG();
  const Ref<PanelCompleteModal> modal = CreateDialog<PanelCompleteModal>(_panelCompleteModal);
  const std::string caption = _database->GetDisplayPresentName(_panelmission.CompPresent);
  co_await _packages->LoadPresentThumbnail(modal->_presentIcon, _panelmission.CompPresent);
  co_await _packages->LoadCharaThumbnail(modal->_charaIcon, modal->_charaCode);
  co_await _packages->LoadBoardPicture(modal->_congratulationImage, _panelmission,
                                       "congratulation");
  modal->_charaMessage->SetText(Localize("PANELMISSION_PANEL_COMPLETE_CHARA_MESSAGE", caption));
  modal->_presentText->SetText(Localize("PANELMISSION_PANEL_CLEAR_PRESENT_TEXT", caption));
  modal->Show();
  PlayReceiveSound(modal);
  UIManager::Instance().InputOK();
}

/// The partner speaks once the chime has ended, if her dialog is still open.
void PanelmissionContents::PlayReceiveSound(Ref<PanelClearModal> modal) {
  // Drops the listener of an earlier dialog, so at most one waits for the chime.
  _soundListener.Dispose();
  // Set before the chime starts, so its end cannot be missed.
  _soundListener =
      GetSound().CompletionDelegate.AddListener(this, [this, modal](const std::string& cue) {
        // Other cues end here too. The delegate reports the bare cue, "2006", while Play takes it
        // with its sheet, "BUILDIN_SE/2006".
        if (cue != PresentReceiveSECue) return;
        _soundListener.Dispose();
        if (modal && modal->IsShowing()) modal->PlayVoice();
      });
  GetSound().Stop(SoundChannelKind::Se);
  GetSound().Play(SoundChannelKind::Se, PresentReceiveSESheetAndCue);
}

void PanelmissionContents::OnClickHelpButton() {
  StartRoutine(ShowMessage(Localize("PANELMISSION_HELP_TITLE"), _panelmission.NoticeText));
}

void PanelmissionSceneController::Describe(Schema<PanelmissionSceneController>& schema) {
  using Self = PanelmissionSceneController;
  schema.Field("newcommer", &Self::_newcommer);
  schema.Field("campaign", &Self::_campaign);
  schema.Field("tabview", &Self::_tabview);
  schema.Field("emptyNotice", &Self::_emptyNotice);
  schema.Field("campaignBoard", &Self::_campaignBoard);
  schema.Field("campaignEmpty", &Self::_campaignEmpty);
}

// The order matters: packages before pictures and voice, masters and time before the pages. The
// early returns all come before Reveal, so the screen stays covered.
Routine PanelmissionSceneController::Start() {
  co_await CoverScreen();
  std::vector<PackageDataRequest> packages{_packages.panelmission};
  std::ranges::copy(_packages.presents.GetPackages(), std::back_inserter(packages));
  packages.insert(packages.end(), {_packages.chara, _packages.voice});
  if (!co_await LoadPackage(packages)) {
    co_return;  // A notice leads back to the title.
  }
  const auto master = co_await RequestMaster(this, kMasters);
  if (!master) co_return;
  // Only the reply's timestamp is used, to choose the campaign and to judge the panels' periods.
  const auto user = co_await RequestUser(this, {RequestParam::WithNullData("user/statusmin")});
  if (!user) co_return;

  _packages.voice.AddCueSheet();
  _database.Initialize(*master);
  // The two pointers below point into this vector, so it must stay unchanged until both pages are
  // set up; the pages keep copies.
  const std::vector<Panelmission> boards = Panelmission::Make(master->GetRows("panelmission/mst"));
  const int64_t timestamp = user->GetTimestamp();
  _database.SetTimestamp(timestamp);

  const Panelmission* newcommer = Panelmission::FindFirst(boards, Panelmission::TYPE_OF_NEWCOMMER);
  const Panelmission* campaign = Panelmission::FindCampaign(boards, timestamp);
  if (newcommer) {
    co_await SetUpContents(*newcommer, _newcommer);
  } else {
    LogWarning("The masters hold no newcomers' panel mission");
  }
  _newcommer->Object().SetActive(newcommer != nullptr);
  _emptyNotice->SetActive(newcommer == nullptr);
  if (campaign) co_await SetUpContents(*campaign, _campaign);

  const auto param = GetSceneParam<PanelmissionEntry::SceneParam>();
  // An index of 0 or more from the caller wins. Without one, or with -1, tab 1 opens if a campaign
  // runs, and tab 0 otherwise.
  const int tab = param && param->tabIndex >= 0 ? param->tabIndex : campaign ? 1 : 0;
  _tabview->SwitchTab(tab);
  _campaignBoard->SetActive(campaign != nullptr);
  _campaignEmpty->SetActive(campaign == nullptr);
  co_await SetUpHeader("PANELMISSION_SCENE_TITLE", {.backButton = false});
  Reveal();
}

// The board is held by reference across the request, which works because Start awaits this routine
// and keeps the boards alive.
Routine PanelmissionSceneController::SetUpContents(const Panelmission& board,
                                                   Ref<PanelmissionContents> page) {
  const auto reply =
      co_await RequestUser(this, {{"panelmission/get", {{"panelmission_cd", board.Code}}}});
  if (!reply) co_return;
  co_await page->Initialize(board, PanelmissionStatus(board, reply->GetObject("panelmission/get")),
                            &_packages, &_database);
}

}  // namespace meridian
