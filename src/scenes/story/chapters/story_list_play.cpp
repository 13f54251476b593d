/*
 * Carries a tap on a chapter, a pov or a premium row through a dialog to a play scene. A chapter
 * tap first brings its row into view, then leads to one dialog: resume, mission or play. The
 * answer comes back through a callback, and an agreeing one starts a routine that validates the
 * ticket before it calls the subclass's Goto method. UserStoryList is the shared state: ticket,
 * route and counts are read from it when the answer arrives, so a refresh in between counts.
 */
#include "core/screen.h"
#include "foundation/log.h"
#include "net/request.h"
#include "scenes/mission/mission_scene_controller.h"
#include "scenes/story/chapters/play_steps.h"
#include "scenes/story/chapters/story_list_controller_base.h"
#include "scenes/story/chapters/views/chapter_view_controller.h"
#include "scenes/story/missions/mission_requests.h"
#include "story/content/requests/story_validate.h"

// The chapter list's ways from a tap to a reading.
namespace meridian::story {
namespace {

// Only these two types stop a chapter tap with the mission dialog. A RouteSelect mission passes,
// because its route is decided in the play dialog itself.
bool IsStoryBlockedByMission(const models::Mission& mission) {
  return mission.Type == MissionType::Avatar || mission.Type == MissionType::Parameter;
}

}  // namespace

// If the row's prompt is already visible the dialog opens at once. Otherwise the list first
// scrolls to the row and changes the face and preview text.
void StoryListControllerBase::OnChapterSelected(const UserChapterStatus& status) {
  if (_listView->IsPromptVisible(status)) return ShowConfirmDialog(status);
  StartRoutine(MoveToChapter(status));
}

// The status is taken by value because the routine is suspended during the scroll, when the
// caller's reference may no longer be valid.
Routine StoryListControllerBase::MoveToChapter(UserChapterStatus status) {
  UIManager::Instance().InputNG();
  SetFaceAndPreviewText(status);
  // Chapter numbers start at 1 and list positions at 0, so chapter 3 centres position 2.
  co_await _listView->Centering(status.Number() - 1, _autoScrollSeconds);
  // First, since a dialog locks input again while it asks for its advert.
  UIManager::Instance().InputOK();
  ShowConfirmDialog(status);
}

// The order of the checks is their priority: an unfinished reading comes before a blocking
// mission, and that before a new reading. A chapter that is not playable opens no dialog.
void StoryListControllerBase::ShowConfirmDialog(const UserChapterStatus& status) {
  if (!IsPlayable(status)) return;
  if (LoadSuspendedData()) return DisplaySuspenedStoryDialog();
  if (const auto mission = FindCurrentMission().Filter(IsStoryBlockedByMission)) {
    return DialogController->OpenMission(status, GetHoldings(), *mission,
                                         {this, &StoryListControllerBase::OnConfirmMission},
                                         DialogRoot);
  }
  // A route is passed only while one is being chosen. It sends the answer to OnConfirmSelectRoute
  // instead of OnConfirmCurrent.
  OpenPlayDialog(status, IsSelectingRoute() ? Some(status.RouteType()) : std::nullopt);
}

void StoryListControllerBase::OpenPlayDialog(const UserChapterStatus& status,
                                             Option<std::string> decidingRoute) {
  // The route is captured by value, since the answer arrives after this method has returned.
  const auto answer = [this, decidingRoute](ConfirmDialogResult result) {
    if (decidingRoute) return OnConfirmSelectRoute(result, *decidingRoute);
    OnConfirmCurrent(result);
  };
  DialogController->Open(status, GetHoldings(), GetLetterInfo(status),
                         VerifyNormalStoryPlayable(status), decidingRoute, {this, answer},
                         DialogRoot);
}

VerifyStoryCostService::Result StoryListControllerBase::VerifyNormalStoryPlayable(
    const UserChapterStatus& status) const {
  return VerifyStoryCostService::VerifyForNormalStory(status.Cost(), UserStoryList.ticket_free,
                                                      UserStoryList.ticket, UserStoryList.point);
}

VerifyStoryCostService::Result StoryListControllerBase::VerifyPovStoryPlayable(
    const UserChapterStatus& status) const {
  return VerifyStoryCostService::VerifyForPovStory(status.Master, UserStoryList);
}

Option<DialogLetterInfo> StoryListControllerBase::GetLetterInfo(
    const UserChapterStatus& status) const {
  // The chapter's letter is described only when the service detects its mission in the loaded
  // mission master. Otherwise the dialog gets an empty option.
  if (!DetectLetterMissionService::IsMissionOccured(UserStoryList, status.Master,
                                                    MissionMasterApi->GetResult())) {
    return {};
  }
  return DescribeLetter(UserStoryList, status, FindVoice(UserStoryList.chara_cd, status));
}

void StoryListControllerBase::OnConfirmMission(ConfirmDialogResult result) {
  // The mission is looked up again because the answer comes later than the tap, and the scene
  // change needs a mission that is still current.
  if (result == ConfirmDialogResult::Cancel || !FindCurrentMission()) return;
  UIManager::Instance().InputNG();
  const story::UserStoryList& list = UserStoryList;
  MissionSceneController::ChangeScene({list.chara_cd, list.chapter_cd, list.ticket_cd, list.route,
                                       list.mission_cd, list.ticket_no, list.love_p1,
                                       list.love_p2});
}

bool StoryListControllerBase::WantsToRead(ConfirmDialogResult result) {
  switch (result) {
    case ConfirmDialogResult::Cancel:
      return false;
    // A finished advert starts no reading. It only reloads the list, so that the next dialog works
    // with fresh holdings, and the player has to tap again.
    case ConfirmDialogResult::FinishedKilnAds:
      StartRoutine(RefreshUserStoryList());
      return false;
    case ConfirmDialogResult::Purchase:
      GotoGemShop();
      return false;
    default:
      return true;
  }
}

Routine StoryListControllerBase::RefreshUserStoryList() {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, {"story/list"});
  if (!reply) co_return;
  // Only UserStoryList is replaced here, while ChapterStatuses stays as it was loaded. A reply
  // that cannot be read keeps the old list and still unlocks input.
  if (const auto list = story::UserStoryList::Create(reply->GetObject("story/list"))) {
    UserStoryList = *list;
  } else {
    LogError("The refreshed story list cannot be read");
  }
  UIManager::Instance().InputOK();
}

void StoryListControllerBase::OnConfirmCurrent(ConfirmDialogResult result) {
  if (!WantsToRead(result)) return;
  // Only PlayByPoint sets useGem. The scene code is empty because this is a new reading, not a
  // resumed one.
  StartRoutine(Play(result == ConfirmDialogResult::PlayByPoint, UserStoryList.ticket_cd, {},
                    UserStoryList.route));
}

void StoryListControllerBase::OnConfirmSelectRoute(ConfirmDialogResult result,
                                                   const std::string& route) {
  if (WantsToRead(result)) StartRoutine(SelectRoute(result, route));
}

// Completing the mission has to come first, because its result supplies the ticket code for the
// reading; the one in UserStoryList is not used here. If the request fails, input is unlocked and
// the player stays on the list.
Routine StoryListControllerBase::SelectRoute(ConfirmDialogResult result, std::string route) {
  UIManager::Instance().InputNG();
  // Route A is sent as 0 and every other route as 1.
  co_await _completeMission->Request({{"mission_cd", UserStoryList.mission_cd},
                                      {"select_route", RouteType::IsRouteA(route) ? 0 : 1}});
  if (!_completeMission->IsSucceeded()) {
    UIManager::Instance().InputOK();
    co_return;
  }
  co_await Play(result == ConfirmDialogResult::PlayByPoint,
                _completeMission->GetResult().TicketCode, {}, route);
}

Routine StoryListControllerBase::Play(bool useGem, std::string ticketCode,
                                      Option<std::string> sceneCode, std::string route) {
  if (co_await ValidateNormalStory(_validator, ticketCode, useGem)) {
    GotoPlayScene(ticketCode, sceneCode, route);
  }
}

void StoryListControllerBase::DisplaySuspenedStoryDialog() {
  const auto record = LoadSuspendedData();
  if (!record) return;
  const auto status = FindChapter(record->ChapterCode);
  // The record's chapter is not in the list, so it cannot be offered. Left in place, it would
  // catch every later tap on a playable chapter, since ShowConfirmDialog checks for a record
  // first.
  if (!status) return TicketProgression::Remove();
  // The hook has to run before the ticket check below, which would remove a bonus record because
  // its kind is neither Normal nor Pov.
  if (ShowPremiumStoryResume(*record)) return;

  // A Normal record can be resumed only while its ticket is the current one: a record for ticket
  // "T1" is removed once the list holds "T2". A Pov record needs no such match.
  const bool isCurrentTicket =
      record->Kind == StoryKind::Normal && record->TicketCode == UserStoryList.ticket_cd;
  if (!isCurrentTicket && record->Kind != StoryKind::Pov) return TicketProgression::Remove();
  DialogController->OpenResume(*status, GetHoldings(), {this, &StoryListControllerBase::OnResume});
}

void StoryListControllerBase::OnResume(ConfirmDialogResult result) {
  const auto record = TicketProgression::Load();
  if (!record) return;
  Option<std::string> sceneCode;
  // An empty scene code means reading from the top; otherwise the saved scene is passed on.
  if (result != ConfirmDialogResult::ResumeFromTop) sceneCode = record->SceneCode;

  if (record->Kind == StoryKind::Pov) {
    // Play stands in for the resume answer, so that PlayPov does not report the pov as just
    // purchased.
    StartRoutine(PlayPov(ConfirmDialogResult::Play, record->TicketCode, sceneCode));
  } else {
    // The resume answer does not say how to pay, so the holdings decide: with 0 tickets useGem is
    // true, with 1 or more it is false.
    const bool useGem = UserStoryList.AnyTicketCount() < 1;
    StartRoutine(Play(useGem, record->TicketCode, sceneCode, UserStoryList.route));
  }
}

void StoryListControllerBase::OnPov(Ref<ChapterViewCell> cell) {
  const UserChapterStatus& status = cell->GetChapterStatus();
  // The ticket code is copied into the callback, so the answer does not depend on what the cell
  // holds by then.
  const auto answer = [this, ticketCode = status.Master.sub.ticket_cd](ConfirmDialogResult result) {
    OnConfirmPov(result, ticketCode);
  };
  GetDialogController()->Open(status, GetHoldings(), {}, VerifyPovStoryPlayable(status), {},
                              {this, answer}, DialogRoot);
}

void StoryListControllerBase::OnConfirmPov(ConfirmDialogResult result,
                                           const std::string& ticketCode) {
  StartRoutine(PlayPov(result, ticketCode, {}));
}

Routine StoryListControllerBase::PlayPov(ConfirmDialogResult result, std::string ticketCode,
                                         Option<std::string> sceneCode) {
  // AnswerPovOffer receives every answer, Cancel included, and its result alone decides whether
  // the scene changes. Any answer but Play that gets through counts as a purchase.
  if (co_await AnswerPovOffer(result, ticketCode, _unlockPovStory, _validator)) {
    GotoPovPlayScene(ticketCode, sceneCode,
                     /*isJustPurchased=*/result != ConfirmDialogResult::Play);
  }
}

void StoryListControllerBase::OnPremiumStory(Ref<ChapterViewCell> cell) {
  const UserChapterStatus& status = cell->GetChapterStatus();
  const auto answer = [this, ticketCode = status.Master.sub.ticket_cd](ConfirmDialogResult result) {
    OnConfirmPremium(result, ticketCode);
  };
  GetDialogController()->OpenPremium(status, GetHoldings(), {this, answer}, DialogRoot);
}

void StoryListControllerBase::OnConfirmPremium(ConfirmDialogResult result,
                                               const std::string& ticketCode) {
  // The premium dialog's answers bypass WantsToRead: anything but Cancel goes on to validation.
  if (result != ConfirmDialogResult::Cancel) StartRoutine(PlayPremium(ticketCode));
}

Routine StoryListControllerBase::PlayPremium(std::string ticketCode) {
  if (co_await ValidateSpecialStory(_validator, ticketCode)) GotoPremiumPlayScene(ticketCode, {});
}

}  // namespace meridian::story
