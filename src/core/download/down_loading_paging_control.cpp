/*
 * Runs the download screen from its hidden setup to the way out. Start prepares the manifests and
 * pictures, reveals the screen, asks for consent if there is something to fetch, loads the
 * packages and only then offers the next button. The user status is requested alongside, early in
 * Prepare, and is not needed until the player presses that button. GotoNextScene joins the two
 * paths by waiting for the reply, then chooses the next scene from it or goes back to the title.
 */
#include "core/download/down_loading_paging_control.h"

#include "core/ad_utility.h"
#include "core/const.h"
#include "core/download/down_load_packages.h"
#include "core/download/download_confirm_modal.h"
#include "core/download/download_pages.h"
#include "core/movie/opening_movie_control.h"
#include "core/screen.h"
#include "core/title/required_data.h"
#include "core/title/tutorial_scene_branch.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/controls/slider.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_player.h"
#include "ui/localize.h"

namespace meridian {
namespace {

constexpr char UserStatusminAction[] = "user/statusmin";
constexpr float kComplete = 100;

}  // namespace

MERIDIAN_COMPONENT(DownLoadingPagingControl);

void DownLoadingPagingControl::ChangeScene() { EnterScene(Const::DownloadSceneName, SceneParam{}); }

void DownLoadingPagingControl::Describe(Schema<DownLoadingPagingControl>& schema) {
  using Self = DownLoadingPagingControl;
  schema.Field("mainCamera", &Self::_mainCamera);
  schema.Field("openingMovieTemplate", &Self::_openingMovieTemplate);
  schema.Field("confirmModal", &Self::_confirmModal);
  schema.Field("replaySoundPlayer", &Self::_replaySoundPlayer);
  schema.Field("nextButton", &Self::_nextButton);
  schema.Field("loadingObject", &Self::_loadingObject);
  schema.Field("loadingSlider", &Self::_loadingSlider);
  schema.Field("loadingText", &Self::_loadingText);
  schema.Field("background", &Self::_background);
  schema.Field("pages", &Self::_pages);
}

Routine DownLoadingPagingControl::Start() {
  // A long download may pass without a touch, and the device must not go to sleep meanwhile.
  Engine::Get().Display.sleepTimeout = DisplaySettings::kNeverSleep;
  SetDownloadObjects(false);
  // Zero also hides the bar, which stays away until the first progress above it arrives.
  ShowProgress(0);
  _nextButton->OnClick.AddListener(this, &DownLoadingPagingControl::OnClickNext);
  if (!co_await Prepare()) co_return;  // A notice leads back to the title.
  co_await RemoveBars();
  Reveal();
  _replaySoundPlayer->Play();

  // The size is asked for after Prepare, because it depends on the manifests refreshed there. At 0
  // the prompt and the opening movie are skipped, but LoadPackages still runs, since it is what
  // brings up the next button.
  const std::int64_t size =
      ResourceDataManager::Instance().DownloadPackageSize(DownLoadPackages::AllDownloadPackages());
  if (size > 0) co_await AskToDownload(size);
  co_await LoadPackages();
}

/// Refreshes the manifests and loads this screen's own pictures.
Task<bool> DownLoadingPagingControl::Prepare() {
  // Lowered before the update, so that a hold left from earlier cannot stall the wait below; one
  // raised during the update still does.
  Service<NoticeFlags>().isDownloadHeld = false;
  ResourceDataManager& resources = ResourceDataManager::Instance();
  resources.ClearManifestData();
  if (!co_await resources.UpdateManifestData()) co_return false;
  co_await While([] { return Service<NoticeFlags>().isDownloadHeld; });

  const NotPackageTextureDownload pictures;
  // The pages draw from this package, so it is loaded ahead of the consent prompt and apart from
  // the main list.
  if (!co_await LoadPackage({pictures})) co_return false;
  // Started without waiting, so the reply can arrive while the pictures and packages load. The
  // handle is kept for GotoNextScene.
  _userStatusRequest = StartRoutine(RequestUserStatus());
  co_await pictures.LoadSprite(_background, "/bg.jpg");
  co_await _pages->Open(pictures);
  co_return true;
}

Routine DownLoadingPagingControl::RequestUserStatus() {
  const auto reply = co_await RequestRequiredData(this, UserStatusminAction);
  // A failed request leaves the result empty, which GotoNextScene takes as the sign to return to
  // the title.
  if (reply) _userStatusminResult = reply->GetObject(UserStatusminAction);
}

/// Ends only when the player agrees: declining leaves the scene.
Routine DownLoadingPagingControl::AskToDownload(std::int64_t size) {
  _confirmModal->SetMessage(Localize("DOWNLOAD_CONFIRM_MODAL_CONTENTS", ByteToMByte(size)));
  _confirmModal->Show();
  co_await Until([this] { return _confirmModal->downloadAgreeProps.GetValue(); });
  // The movie is not awaited: the download goes on while it plays.
  if (!UserConfig::GetOpeningMoviePlayedFlg()) PlayOpeningMovie();
  AdUtility::TrackStartDownload();
  LogInfo("The download starts");
}

void DownLoadingPagingControl::PlayOpeningMovie() {
  const Ref<GameObject> movie = _openingMovieTemplate.Instantiate();
  // The scene's camera rests during the movie. The end callback turns it back on, removes the
  // movie and starts the screen's sound again.
  _mainCamera->SetEnabled(false);
  movie->GetComponentInChildren<OpeningMovieControl>()->EndCallback = {
      this, [this, movie] {
        _mainCamera->SetEnabled(true);
        movie->Destroy();
        _replaySoundPlayer->Play();
      }};
}

Routine DownLoadingPagingControl::LoadPackages() {
  co_await LoadPackage(DownLoadPackages::AllDownloadPackages(),
                       {this, &DownLoadingPagingControl::ShowProgress});
  // Old partitions go only after the load has ended, and the next button appears last of all.
  ResourceDataManager::Instance().DeleteExpiredPartitions();
  SetDownloadObjects(true);
}

void DownLoadingPagingControl::ShowProgress(float percent) {
  _loadingSlider->SetValue(percent);
  // The cast cuts the fraction off, so 99.9 reads "99%" and the text does not announce 100 too
  // early.
  _loadingText->SetText(fmt::format("{}%", static_cast<int>(percent)));
  _loadingSlider->Object().GetParent()->SetActive(percent != 0);
  // The flag is exchanged only once the slider holds 100, because the left test ends the
  // expression before that. Further calls at 100 find it raised, so the finish is tracked once per
  // screen.
  if (_loadingSlider->GetValue() != kComplete || std::exchange(_hasTrackedFinish, true)) return;
  AdUtility::TrackFinishDownload();
  LogInfo("The download has finished");
}

void DownLoadingPagingControl::SetDownloadObjects(bool isEndDownload) {
  _nextButton->Object().SetActive(isEndDownload);
  _loadingObject->SetActive(!isEndDownload);
}

void DownLoadingPagingControl::OnClickNext() {
  // A second tap while the first is still being routed is ignored; otherwise two routines would
  // change the scene.
  if (!_routing.IsRunning()) _routing = StartRoutine(GotoNextScene());
}

Routine DownLoadingPagingControl::GotoNextScene() {
  // The cover comes first, so a slow status reply is waited for behind it.
  co_await CoverScreen();
  co_await _userStatusRequest;
  if (!_userStatusminResult) co_return ReturnToTitle();
  TutorialSceneBranch::ChangeScene_Downloading(*_userStatusminResult);
}

}  // namespace meridian
