/*
 * Shows the rewards of a finished main-story ticket and leads on to the next one. Start gathers
 * the mission master, the result and the banners, fills the shared context, sets up the dialog and
 * reveals the screen. After that the Next button steps through the dialog's pages and then leaves
 * for the home page, the chapter list or the confirm dialog. The confirm dialog and the
 * point-of-view offer both load the story list anew and share one handle, so only one of them is
 * prepared at a time.
 */
#include "scenes/story/complete/story_complete_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "foundation/log.h"
#include "foundation/sequences.h"
#include "net/request.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/event_top/event_top_image_loader.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/story/chapters/confirm_dialog_controller.h"
#include "scenes/story/chapters/play_steps.h"
#include "scenes/story/chapters/pov_offer.h"
#include "scenes/story/complete/collect_event_info_view.h"
#include "scenes/story/complete/dialog.h"
#include "scenes/story/missions/mission_requests.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/chapters/chapter_services.h"
#include "story/content/requests/story_list.h"
#include "story/content/requests/story_validate.h"
#include "ui/dialogs.h"

namespace meridian::story::ticket_complete {
namespace {

constexpr char kBannerAction[] = "banner/list";
// The ticket after which the player is asked for a store review.
constexpr int kReviewChapterNo = 4;
constexpr int kReviewTicketNo = 5;

using Tutorial = tutorial::TutorialControllerBase;

/// Opens the tutorial unless it is known as done, and answers whether it shows.
Task<bool> Offer(Template overlay, Tutorial::Type type) {
  // A saved flag answers before anything is opened, so a finished tutorial costs no wait.
  if (Tutorial::ExistsSavedFlag(type)) co_return false;
  const Ref<Tutorial> opened = Tutorial::Open(overlay, type);
  // An overlay that could not be opened ends the wait at once, and the answer is then false. The
  // wait is for the overlay to be ready, not for the player to close it.
  co_await Until([opened] { return !opened || opened->IsReady(); });
  co_return opened && opened->IsVisible();
}

}  // namespace

MERIDIAN_COMPONENT(StoryCompleteController);

void StoryCompleteController::Describe(Schema<StoryCompleteController>& schema) {
  using Self = StoryCompleteController;
  schema.Field("_normalDialog", &Self::_normalDialog);
  schema.Field("_am5Dialog", &Self::_am5Dialog);
  schema.Field("_sceneContext", &Self::_sceneContext);
  schema.Field("_validationApi", &Self::_validationApi);
  schema.Field("_missionMasterApi", &Self::_missionMasterApi);
  schema.Field("_completeTutorialTemplate", &Self::_completeTutorialTemplate);
  schema.Field("_paramTutorialTemplate", &Self::_paramTutorialTemplate);
  schema.Field("_showReviewTemplate", &Self::_showReviewTemplate);
  schema.Field("_collectEventInfoView", &Self::_collectEventInfoView);
  schema.Handler("OnClickNext", &Self::OnClickNext);
}

Routine StoryCompleteController::Start() {
  co_await _missionMasterApi->Request();
  // The mission master is needed later to build the chapter list, and without a result there is
  // nothing to show.
  if (!_missionMasterApi->IsSucceeded() || !_sceneParam.Result) co_return ReturnToChapterList();
  _result = *_sceneParam.Result;
  const auto banners = co_await LoadBanners();
  if (!banners) co_return;  // A notice leads back to the title.

  // What the context is to know and the packages the rewards need are put in before Initialize.
  FillContext();
  AddPackagesForReward();
  _sceneContext->Initialize();
  co_await _sceneContext->UntilReady();
  co_await SetUpFooter();

  _dialog = _normalDialog->GetComponent<Dialog>();
  // The point-of-view offer goes through AskOnce like the Next button, so a tap on one is dropped
  // while the other is being prepared.
  _dialog->Setup(_result, [this] { return AskOnce(OpenPov()); });
  _dialog->SetupBanner(*banners);
  co_await ShowTutorials();
  // Both views must be idle before the event info is set up with the dialog.
  co_await While([this] { return _dialog->IsBusy() || _collectEventInfoView->IsBusy(); });

  _collectEventInfoView->Setup(*_dialog);
  // LoadChapters uses it, so it has to exist before the revealed screen's Next button can ask for
  // the next ticket.
  _storyListApi = Object().AddComponent<apis::StoryList>();
  co_await _collectEventInfoView->ShowModeless();
  Reveal();
}

// Answers an empty option when either the image package or the request fails, and Start then
// stops.
Task<Option<std::vector<event_top::Banner>>> StoryCompleteController::LoadBanners() {
  if (!co_await LoadPackage({GetComponent<event_top::ImageLoader>()->Banner})) co_return {};
  const auto reply = co_await RequestUser(this, {kBannerAction});
  if (!reply) co_return {};
  co_return event_top::Banner::Make(reply->GetObject(kBannerAction), reply->GetTimestamp(),
                                    "ticketend");
}

void StoryCompleteController::FillContext() {
  SceneContext& context = *_sceneContext;
  context.StoryKind = _sceneParam.Kind;
  context.TicketCode = _sceneParam.TicketCode;
  context.CharaCode = _sceneParam.CharaCode;
  context.Route = _sceneParam.Route;
  context.ChapterNo = _result.ChapterOrderNo();
  context.IsStoryEnd = _result.IsStoryEnded();
  context.IsChapterEnd = _result.IsChapterEnd();
  // A still or a point-of-view story counts as gained when the result names a code for it.
  context.GotStill = _result.StillCode().NonEmpty();
  context.GotPovStory = _result.PovStoryTicketCode().NonEmpty();
  context.MissionRewards = _result.MissionCompleteRewards();
}

// Works from the result alone, so `_result` has to be set before the call. Bonus items are
// requested by their kind, while the mission texture and the voices hang on single facts of the
// result.
void StoryCompleteController::AddPackagesForReward() {
  for (const auto& item :
       {_result.BothRouteClearBonusPresentItem(), _result.RouteClearBonusPresentItem()}) {
    if (item) _sceneContext->RequestDataForBonusItem(item->Kind);
  }
  for (const BonusItem& item : _result.InitItemCodes()) {
    _sceneContext->RequestDataForBonusItem(item.Kind);
  }
  if (_result.RouteAppealName()) _sceneContext->Downloader().Add<PackageTextureMission>();
  // These pages speak, also in the middle of a chapter.
  if (_result.LovePoint().IsGainedMaximumlly() || _result.CompletedMissionType()) {
    _sceneContext->Downloader().Add<PackageVoiceStory>();
  }
}

// A chapter-end tutorial that shows ends the round, but the parameter tutorial does not. After
// ticket 5 of chapter 4 with GainA 1, both the parameter tutorial and the review are offered,
// unless the chapter-end tutorial came up first.
Routine StoryCompleteController::ShowTutorials() {
  using enum Tutorial::Type;
  if (_result.IsChapterEnd()) {
    if (co_await Offer(_completeTutorialTemplate, CompleteTicketChapter)) co_return;
  }
  const LovePoint love = _result.LovePoint();
  // A gain on one side is enough: GainA 0 with GainB 2 offers the tutorial.
  if (love.GainA > 0 || love.GainB > 0) {
    co_await Offer(_paramTutorialTemplate, CompleteTicketParameter);
  }
  if (_result.ChapterOrderNo() == kReviewChapterNo && _result.TicketOrderNo() == kReviewTicketNo) {
    co_await Offer(_showReviewTemplate, StroeReview);
  }
}

void StoryCompleteController::OnClickNext() {
  // Next answers true while the dialog still has something to do with the tap, so the screen is
  // left only after that.
  if (_asking.IsRunning() || _dialog->Next()) return;
  // Tested before the chapter's end, so a ticket that ends both goes to the home page and not to
  // the chapter list.
  if (_result.IsStoryEnded()) return MyPageScene::ChangeScene();
  if (_result.IsChapterEnd()) return ReturnToChapterList();
  StartRoutine(AskOnce(OpenDialog()));
}

Routine StoryCompleteController::AskOnce(Routine question) {
  if (_asking.IsRunning()) co_return;
  // The handle belongs to the question itself, not to this wrapper, which ends right away. The
  // guard lifts once the question's routine is done, even if the dialog it opened is still up.
  _asking = StartRoutine(std::move(question));
}

// An empty list does not tell a failure by itself, so the callers test `IsSucceeded` afterwards.
// The request is made for each question, so costs and holdings are those of the latest reply.
Task<std::vector<UserChapterStatus>> StoryCompleteController::LoadChapters() {
  co_await _storyListApi->Request();
  if (!_storyListApi->IsSucceeded()) co_return {};
  co_return CreateUserChapterStatusListService::CreateList(
      _storyListApi->GetStoryChapters(), _storyListApi->GetUserStoryList(),
      _storyListApi->GetLetters(), _missionMasterApi->GetResult(), /*isCollectionMode=*/false);
}

Routine StoryCompleteController::OpenDialog() {
  const auto chapters = co_await LoadChapters();
  if (!_storyListApi->IsSucceeded()) co_return;
  const UserStoryList& list = _storyListApi->GetUserStoryList();
  // Goes by the chapter that the fresh list names for the player, whereas OpenPov goes by the
  // number of the chapter just read.
  const auto* status = FindBy(chapters, &UserChapterStatus::ChapterCode, list.chapter_cd);
  if (!status) {
    LogWarning("The chapter {} is not listed", list.chapter_cd);
    co_return ReturnToChapterList();
  }
  // Weighs the chapter's cost against the free tickets, the other tickets and the points, and the
  // dialog is opened with the outcome.
  const auto verdict = VerifyStoryCostService::VerifyForNormalStory(
      status->Cost(), list.ticket_free, list.ticket, list.point);
  Object().GetComponentInParent<ConfirmDialogController>()->Open(
      *status, Holdings::Of(list), GetLetterInfo(list, *status), verdict, {},
      {this, &StoryCompleteController::OnConfirm}, Object());
}

Routine StoryCompleteController::OpenPov() {
  const auto chapters = co_await LoadChapters();
  if (!_storyListApi->IsSucceeded()) co_return;
  const auto* status = FindBy(chapters, &UserChapterStatus::Number, _result.ChapterOrderNo());
  if (!status) {
    LogWarning("Chapter number {} is not listed", _result.ChapterOrderNo());
    // The offer is an extra, so the player stays on this screen, while OpenDialog has no way on
    // and returns to the chapter list.
    co_return;
  }
  GetComponent<StoryListControllerBase_OnPov>()->OnPov_Story(
      *status, _storyListApi->GetUserStoryList(),
      Object().GetComponentInParent<ConfirmDialogController>(), _controller);
}

Option<DialogLetterInfo> StoryCompleteController::GetLetterInfo(
    const UserStoryList& list, const UserChapterStatus& status) const {
  // No letter mission in that chapter means no letter info, and the voice is not looked up.
  if (!DetectLetterMissionService::IsMissionOccured(list, status.Master,
                                                    _missionMasterApi->GetResult())) {
    return {};
  }
  return DescribeLetter(list, status,
                        _sceneContext->FindVoice(GetLetterVoiceSection(status), list.chara_cd));
}

void StoryCompleteController::OnConfirm(ConfirmDialogResult result) {
  switch (result) {
    case ConfirmDialogResult::Purchase:
      return GemShopRootController::ChangeScene();
    case ConfirmDialogResult::Cancel:
    case ConfirmDialogResult::FinishedKilnAds:
      // Both answers keep the player on this screen, so input has to be on again.
      return UIManager::Instance().InputOK();
    case ConfirmDialogResult::GotoTitle:
      _am5Dialog.Instantiate();
      return;
    // The remaining answers start the ticket, and PlayStory tells payment by points from the
    // others.
    default:
      StartRoutine(PlayStory(result));
  }
}

Routine StoryCompleteController::PlayStory(ConfirmDialogResult result) {
  // Input goes off before the request, so no second tap can start the ticket again while the
  // server checks it.
  UIManager::Instance().InputNG();
  // A copy, so that the ticket validated and the ticket played stay the same across the waits
  // below.
  const UserStoryList list = _storyListApi->GetUserStoryList();
  co_await _validationApi->ValidateNormal(list.ticket_cd,
                                          result == ConfirmDialogResult::PlayByPoint);
  if (!_validationApi->IsSucceeded()) co_return co_await ReportRefusal(_validationApi);
  // The screen is covered before the music stops and the mode changes, so the switch is not seen.
  co_await CoverScreen();
  GetSound().Stop(SoundChannelKind::Bgm);
  _controller->ChangeMode(StorySceneController::StorySceneId::PlayStory,
                          CreateSceneData(StoryKind::Normal, list, list.ticket_cd));
}

}  // namespace meridian::story::ticket_complete
