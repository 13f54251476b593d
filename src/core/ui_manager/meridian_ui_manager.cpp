/*
 * Implements the interface behind `UIManager::Instance()` as one persistent component that owns
 * the header and footer bars, their shared camera, and references to the cover, the connecting
 * display, the forced notice and the small cards. Screens call it through `IUIManager`, and many
 * calls simply pass to one of those controllers. Forced notices share one modal, so a new one
 * overwrites the data of the last. The touch lock is worked out from the screens' last wish and
 * the modal's state, after each change and again in `Update`. `Update` also raises the notices
 * that no caller asks for: a failed save, and damage found at the start.
 */
#include "core/const.h"
#include "core/meridian_app_manager.h"
#include "core/screen.h"
#include "core/support_page.h"
#include "core/ui_manager/connecting_display_control.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/force_notice_modal_controller.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/loading_display_control.h"
#include "core/ui_manager/modeless.h"
#include "core/user/user_identifier.h"
#include "foundation/engine/activity_bridge.h"
#include "foundation/files.h"
#include "foundation/storage/custom_player_prefs.h"
#include "net/transport/www_client.h"
#include "platform/device/browser.h"
#include "platform/graphics/canvas.h"
#include "platform/input/event_system.h"
#include "platform/scene/preferences.h"
#include "platform/scene/templates/schema.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian {
namespace {

constexpr float kRetryLimitPause = 1;

/// The players' save: whether her account came through it, and whether all of it did.
const char* TellOfSave() {
  const NoticeFlags& flags = Service<NoticeFlags>();
  if (!flags.isSaveSetAside) return nullptr;
  // The player's own account comes first: an id missing from `keptDevices` gives SAVE_DAMAGED
  // whatever `isSaveWhole` says, so the two salvaged texts are reached only when her account was
  // carried over.
  if (flags.HasSaveLost(UserIdentifier::GetUUID())) return "SAVE_DAMAGED";
  return flags.isSaveWhole ? "SAVE_SALVAGED_WHOLE" : "SAVE_SALVAGED";
}

/// Its notice says that the account is kept, which holds only while its id is; the title tells of
/// an id that is lost.
const char* TellOfPreferences() {
  if (Service<Preferences>().GetDamagedCopy().empty()) return nullptr;
  UserIdentifier::GetUUID();  // Settles whether the id came through.
  return UserIdentifier::HasLostId() ? nullptr : "PREFERENCES_DAMAGED";
}

/// Damage found at the start, each told once: the key stem of its notice, or nothing.
constexpr const char* (*kDamageNotices[])() = {TellOfSave, TellOfPreferences};

// Expects a covered screen: it runs from a fade's callback or after `CoverScreen`.
void ClearHistoryAndReturnToTitle() {
  AppSceneManager::Instance().ClearSceneHistory();
  ReturnToTitle();
}

/// Starts over with no packages loaded.
void ReturnFully() {
  UIManager::Instance().FadeOut([] {
    // Cleared in the callback and not before the fade, so that the packages go only once the cover
    // hides the screen that may still use them.
    ResourceDataManager::Instance().ClearManifestData();
    ClearHistoryAndReturnToTitle();
  });
}

// The two stores are written separately, so a failure of either one counts.
bool HasSaveFailed() {
  return Service<Preferences>().HasSaveFailed() || Service<CustomPlayerPrefs>().HasFlushFailed();
}

// Writes both stores, whichever of them failed. If `HasSaveFailed` still holds afterwards,
// `Update` raises the notice again once this one has closed.
void SaveAgain() {
  Service<Preferences>().Save();
  Service<CustomPlayerPrefs>().Flush();
}

// The members fall into two groups. Those bound in `Describe` are used without a null check, so
// the prefab has to supply them; the bars and their camera are made on demand and may be null at
// any time.
class MeridianUIManager : public Persistent<MeridianUIManager>, public IUIManager {
 public:
  static constexpr char PrefabName[] = "UIManager";

  static void Describe(Schema<MeridianUIManager>& schema) {
    using Self = MeridianUIManager;
    schema.Field("_parentRoot", &Self::_parentRoot);
    schema.Field("_headerPrefab", &Self::_headerPrefab);
    schema.Field("_footerPrefab", &Self::_footerPrefab);
    schema.Field("_headerFooterCameraPrefab", &Self::_headerFooterCameraPrefab);
    schema.Field("_eventSystem", &Self::_eventSystem);
    schema.Field("_loadingDisplay", &Self::_loadingDisplay);
    schema.Field("_connectingDisplay", &Self::_connectingDisplay);
    schema.Field("_forceNoticeModal", &Self::_forceNoticeModal);
    schema.Field("_modelessController", &Self::_modelessController);
  }

  Routine CreateHeaderFooter(Callback<> cb) override {
    co_await CreateBar(&_header, _headerPrefab);
    co_await CreateBar(&_footer, _footerPrefab);
    // This wait comes even when both bars existed, whereas the two single versions below skip it
    // for a bar that was already there.
    co_await EndOfFrame();
    cb();
  }
  Routine CreateHeader(Callback<> cb) override {
    if (co_await CreateBar(&_header, _headerPrefab)) co_await EndOfFrame();
    cb();
  }
  Routine CreateFooter(Callback<> cb) override {
    if (co_await CreateBar(&_footer, _footerPrefab)) co_await EndOfFrame();
    cb();
  }
  Routine DeleteHeaderFooter(Callback<> cb) override {
    // The empty callback keeps `cb` from running between the two steps. The shared camera goes in
    // whichever step leaves no bar.
    co_await DeleteHeader({});
    co_await DeleteFooter(cb);
  }
  Routine DeleteHeader(Callback<> cb) override { return DeleteBar(&_header, cb); }
  Routine DeleteFooter(Callback<> cb) override { return DeleteBar(&_footer, cb); }
  Ref<HeaderController> Header() const override { return _header; }
  Ref<FooterController> Footer() const override { return _footer; }

  void FadeOut(Callback<> cb, SandTimerOption option) override {
    _loadingDisplay->Show(cb, option != SandTimerOption::Disable);
  }
  void FadeIn(Callback<> cb) override { _loadingDisplay->Close(cb); }
  void ShowLoadingDisplay(Callback<> cb, SandTimerOption option) override {
    _loadingDisplay->Show(cb, option != SandTimerOption::Disable, /*withoutFade=*/true);
  }
  void CloseLoadingDisplay(Callback<> cb) override {
    _loadingDisplay->Close(cb, /*withoutFade=*/true);
  }
  void SetLoadiingDisplayTipsMst(const LoadingTipsMst& mst) override {
    _loadingDisplay->SetLoadingTipsMst(mst);
  }

  void InputNG() override { SetInput(false); }
  void InputOK() override { SetInput(true); }

  void OnBackKey() override {
    // The finish dialog comes up only when each test passes: the key is in use, touch input is on,
    // no cover shows, no screen has forbidden the key, and the scene is not on the list of those
    // it must not end.
    if (!BackKeyUtil::AvailableBackKey() || !_eventSystem->IsEnabled()) return;
    if (_loadingDisplay->IsShowing() || !_availableBackKey) return;
    const std::string& scene = World::Get().GetActiveSceneName();
    if (std::ranges::count(Const::DontFinishSceneByBackKey, scene) > 0) return;
    MeridianAppManager::ShowFinishDialog();
  }
  void AvailableBackKey() override { _availableBackKey = true; }
  // A plain flag and not a count: one `AvailableBackKey` allows the key again, however often it
  // was forbidden.
  void UnavailableBackKey() override { _availableBackKey = false; }

  void ShowConnectingDisplay(bool displayBackground) override {
    _connectingDisplay->Show(displayBackground);
  }
  void CloseConnectingDisplay() override { _connectingDisplay->Close(); }

  void ShowResourceUpdateNotice() override {
    if (World::Get().GetActiveSceneName() != Const::DownloadSceneName) {
      return ShowNotice("FORCE_NOTICE_RESOURCE_UPDATE", ReturnFully);
    }
    // Only the download scene stays where it is. The flag goes up before the notice and `GoOn`
    // lowers it when the button is pressed; the screen waits in between.
    Service<NoticeFlags>().isDownloadHeld = true;
    ShowNotice(Localize("FORCE_NOTICE_RESOURCE_UPDATE_TITLE"),
               Localize("FORCE_NOTICE_DOWNLOAD_SCENE_RESOURCE_UPDATE_MESSAGE"), Localize("OK"),
               {this, &MeridianUIManager::GoOn});
  }
  void ShowMaintenanceNotice(std::string title, std::string message) override {
    // Each text falls back on its own: an empty title with the message "Back at noon" shows the
    // standard title over that message.
    ShowNotice(title.empty() ? Localize("FORCE_NOTICE_MAINTENANCE_TITLE") : title,
               message.empty() ? Localize("FORCE_NOTICE_MAINTENANCE_MESSAGE") : message,
               Localize("FORCE_NOTICE_MAINTENANCE_BUTTON"),
               [] { UIManager::Instance().FadeOut(ClearHistoryAndReturnToTitle); });
  }
  void ShowVersionUpdateNotice(std::string binaryUrl) override {
    if (Service<NoticeFlags>().isOpeningContactPage) return;
    // The right button leads to the update and the other one to the contact page. Both routines
    // end with `AcceptAnswers`, which the notices with one button do not call.
    const auto answer = [this, binaryUrl](bool isRight) {
      StartRoutine(isRight ? GoToUpdate(binaryUrl) : ContactUs());
    };
    _forceNoticeModal->SetData(Localize("FORCE_NOTICE_VERSION_UPDATE_TITLE"),
                               Localize("FORCE_NOTICE_VERSION_UPDATE_MESSAGE"),
                               Localize("TITLE_CONTACTUS"),
                               Localize("FORCE_NOTICE_VERSION_UPDATE_BUTTON"), {this, answer});
    _forceNoticeModal->Show();
    RefreshInput();
  }
  void showUncachedNetworkErrorNotice() override {
    // The local server keeps its players in the data folder, and fails when that does.
    if (!CanWriteIn(Engine::Get().GetDataDir())) return ShowStorageErrorNotice();
    ShowNotice("UNCATCHED_NETWORK_ERR_NOTICE", ReturnToTitle);
  }
  void showCollectEventHLIDErrorNotice() override {
    ShowNotice("COLLECT_EVENT_HLID_ERR_NOTICE", ReturnToTitle);
  }
  void showCollectEventResetMarathonErrorNotice() override {
    ShowNotice("COLLECT_EVENT_RESET_MARATHON_ERR_NOTICE", ReturnToTitle);
  }
  void showCollectEventElectionTicketNumErrorNotice() override {
    ShowNotice("COLLECT_EVENT_ELECTION_TICKET_NUM_ERR_NOTICE", ReturnToTitle);
  }
  void showCollectEventNetworkErrorNotice() override {
    ShowNotice("COLLECT_EVENT_NETWORK_ERR_NOTICE", ReturnToTitle);
  }
  void showNetworkRetryNotice(Ref<WWWClient> client) override {
    // Several failures share one notice: if three exchanges fail before the player answers, the
    // list holds three clients, and a single press sends them all through `GoOn`.
    _wwwClients.push_back(client);
    ShowNotice("NETWORK_RETRY_NOTICE", {this, &MeridianUIManager::GoOn});
  }
  void showNetworkRetryLimitNotice() override {
    ShowNotice("NETWORK_RETRY_LIMIT_NOTICE", {this, [this] { StartRoutine(WaitAndLoadTitle()); }});
  }
  void ShowCanNotReadResourceNotice() override {
    ShowNotice("CANNOT_READ_RESOURCE_ERROR", ReturnFully);
  }
  void ShowStorageErrorNotice() override { ShowNotice("STORAGE_ERROR", ReturnFully); }
  void ShowEventPeriodErrorModal() override { ShowNotice("EVENT_PERIOD_ERROR", ReturnFully); }
  void ShowSceneUnavailableNotice(const std::string& page) override {
    OnSceneUnavailable.Invoke(page);
    // Any other notice matters more, and its action must not be lost.
    if (_forceNoticeModal->IsAwaitingAnswer()) return Reveal();
    // Here the screen is uncovered only after the press, whereas the branch above uncovers it at
    // once, beneath the notice that stays.
    ShowNotice("SCENE_UNAVAILABLE", [] { Reveal(); });
  }

  void ShowModeless(const ModelessParam& modelessParam) override {
    _modelessController->AddModelessParam(modelessParam);
  }

 private:
  /// True when the bar had to be made.
  template <class Bar>
  Task<bool> CreateBar(Ref<Bar>* bar, Template prefab) {
    // Both bars draw through this camera. It is made with the first of them, and `DeleteBar`
    // destroys it when neither is left.
    if (!_headerFooterCamera) {
      _headerFooterCamera = _headerFooterCameraPrefab.Instantiate<Camera>(_parentRoot);
    }
    if (*bar) co_return false;
    // Stored in the member before any wait, so that a call arriving meanwhile finds the bar and
    // does not make a second one.
    const Ref<Bar> made = *bar = prefab.Instantiate<Bar>(_parentRoot);
    made->Canvas->SetCamera(_headerFooterCamera);
    made->SetUp();  // Before the wait: the caller's routine may not outlive it.
    co_await EndOfFrame();
    co_return true;
  }

  template <class Bar>
  Routine DeleteBar(Ref<Bar>* bar, Callback<> cb) {
    if (*bar) {
      // The member is emptied before the object is destroyed, so `Header()` and `Footer()` do not
      // hand out a bar that is going, and a new one can be made during the wait.
      std::exchange(*bar, {})->Object().Destroy();
      co_await NextFrame();
    }
    // Tested after the wait, because a bar may have been made in the meantime, and then the camera
    // must stay.
    if (!_header && !_footer && _headerFooterCamera) {
      std::exchange(_headerFooterCamera, {})->Object().Destroy();
      co_await NextFrame();
    }
    cb();
  }

  /// While a notice is up, its own state decides the lock. So a screen cannot take away its
  /// buttons, and a retry leaves the screen's lock as it found it.
  void SetInput(bool wanted) {
    // Kept even while a notice overrules it. After `InputNG` and then a notice, the notice's
    // buttons work, and when it has closed the screen is locked again.
    _isInputWanted = wanted;
    RefreshInput();
  }
  void RefreshInput() {
    const bool isNoticeUp = _forceNoticeModal->IsShowing();
    // Three cases: a notice that awaits an answer turns input on, even after `InputNG`; one that
    // is up but awaits none turns it off, even after `InputOK`; with no notice, the screen's wish
    // decides.
    _eventSystem->SetEnabled(_forceNoticeModal->IsAwaitingAnswer() ||
                             (_isInputWanted && !isNoticeUp));
  }
  /// What it follows changes only in a frame that changes the picture, or that saves.
  bool CanRest() override { return true; }
  // The order sets the rank. A failed save takes the modal first, and the loop then finds it
  // showing and leaves its own notices for a later frame. The lock comes last, so that it follows
  // whatever was raised here.
  void Update() override {
    // It comes back after every other notice, so that nobody plays on unsaved.
    if (HasSaveFailed() && !_forceNoticeModal->IsShowing()) ShowNotice("STORAGE_RETRY", SaveAgain);
    // Once each, so that the player knows why her game or her settings went back to the start.
    for (size_t n = 0; n < std::size(kDamageNotices); ++n) {
      if (_hasToldOfDamage[n] || _forceNoticeModal->IsShowing()) continue;
      const char* keyStem = kDamageNotices[n]();
      // Nothing to tell leaves the flag unset, so the question is put again in later frames and
      // damage that becomes known only then is still told.
      if (!keyStem) continue;
      _hasToldOfDamage[n] = true;
      ShowNotice(keyStem, {this, [this] { RefreshInput(); }});
    }
    RefreshInput();
  }

  void ShowNotice(std::string title, std::string message, std::string button, Callback<> action) {
    // This replaces the action too, so that of a notice still unanswered is dropped.
    // `ShowSceneUnavailableNotice` checks for one beforehand for that reason.
    _forceNoticeModal->SetData(title, message, button, /*isButtonActive=*/true, action);
    _forceNoticeModal->Show();
    // Follows `Show`, because the lock depends on the modal's new state.
    RefreshInput();
  }

  void ShowNotice(const std::string& keyStem, Callback<> action) {
    // The stem "STORAGE_RETRY" gives STORAGE_RETRY_TITLE, STORAGE_RETRY_MESSAGE and
    // STORAGE_RETRY_BUTTON, so a new stem needs all three texts.
    ShowNotice(Localize(keyStem + "_TITLE"), Localize(keyStem + "_MESSAGE"),
               Localize(keyStem + "_BUTTON"), action);
  }

  /// Answers both notices after which the screen goes on, since either may replace the other.
  void GoOn() {
    Service<NoticeFlags>().isDownloadHeld = false;
    // The list is emptied before the first request goes out. A client that fails again may be
    // queued anew during the loop, and it must land in a fresh list, not in the one being walked.
    for (const Ref<WWWClient>& client : std::exchange(_wwwClients, {})) {
      if (client) client->Request();
    }
  }

  Routine WaitAndLoadTitle() {
    // Keeps the old screen from being used during the pause. The lock is not lifted here.
    InputNG();
    co_await Seconds(kRetryLimitPause);
    ReturnToTitle();
  }

  Routine GoToUpdate(std::string binaryUrl) {
    // The cover comes first, so that the change to the title happens out of sight.
    co_await CoverScreen();
    Service<Browser>().Open(binaryUrl);
    ClearHistoryAndReturnToTitle();
    _forceNoticeModal->AcceptAnswers();
  }

  Routine ContactUs() {
    co_await OpenSupportPage(this);
    // Comes after the wait, so that the notice takes answers again only when the page has been
    // dealt with.
    _forceNoticeModal->AcceptAnswers();
  }

  Ref<GameObject> _parentRoot;
  Template _headerPrefab;
  Template _footerPrefab;
  Template _headerFooterCameraPrefab;
  Ref<EventSystem> _eventSystem;
  Ref<LoadingDisplayControl> _loadingDisplay;
  Ref<ConnectingDisplayControl> _connectingDisplay;
  Ref<ForceNoticeModalController> _forceNoticeModal;
  Ref<ModelessController> _modelessController;

  Ref<Camera> _headerFooterCamera;
  Ref<HeaderController> _header;
  Ref<FooterController> _footer;
  std::vector<Ref<WWWClient>> _wwwClients;
  // What the screens last asked for, which is not always the state in force; `RefreshInput` works
  // that out.
  bool _isInputWanted = true;
  bool _availableBackKey = true;
  // Runs parallel to `kDamageNotices`: the same index means the same notice.
  std::array<bool, std::size(kDamageNotices)> _hasToldOfDamage{};
};
MERIDIAN_COMPONENT(MeridianUIManager);

}  // namespace

IUIManager& UIManager::Instance() { return MeridianUIManager::Instance(); }

ScreenManager::DeviceWidthType ScreenManager::CurrentWidthType() {
  const Vec2 screen = Engine::Get().GetScreenSize();
  // The standard ratio is 750 / 1334, about 0.562. A screen of 1536 x 2048 gives 0.75 and is
  // `Horizontal`; one of 1080 x 2340 gives about 0.46 and is `Vertical`, as is one of exactly the
  // standard ratio.
  return screen.x / screen.y > StandardAcpectRatio ? DeviceWidthType::Horizontal
                                                   : DeviceWidthType::Vertical;
}

}  // namespace meridian
