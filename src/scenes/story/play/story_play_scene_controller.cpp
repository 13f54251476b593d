/*
 * Runs the reading of one story ticket, from recording progress to choosing the scene that
 * follows. While the story plays, answers to choices are sent to the server and a first-time
 * tutorial may open over the choice dialog. At the end FinishTicket obtains the ticket's result,
 * either saved earlier or by completing the ticket now, and looks up the first mission it names.
 * Missions that need a start screen lead to the mission scene with the result saved on the way;
 * otherwise the ticket-complete screen follows and the saved result is removed.
 */
#include "scenes/story/play/story_play_scene_controller.h"

#include "core/screen.h"
#include "core/title/required_data.h"
#include "net/response_cache.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/mission/mission_scene_controller.h"
#include "scenes/story/missions/mission_requests.h"
#include "scenes/story/requests/answer_scene.h"
#include "scenes/story/requests/complete_ticket.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/ticket_progression.h"
#include "story/driver/story_driver.h"

namespace meridian::story {
namespace {

using Tutorial = tutorial::TutorialControllerBase;

/// Route choices and letters are presented by the story's own screens.
bool NeedsToShowMissiobnStart(const Option<models::Mission>& mission) {
  // An empty option answers false, so the type is read only from a mission that exists.
  return mission && mission->Type != MissionType::RouteSelect &&
         mission->Type != MissionType::LetterAnnouncement;
}

void StopReading() {
  UIManager::Instance().InputNG();
  GetSound().Stop(SoundChannelKind::Bgm);
}

}  // namespace

MERIDIAN_COMPONENT(StoryPlaySceneController);

void StoryPlaySceneController::Describe(Schema<StoryPlaySceneController>& schema) {
  schema.Inherit<StoryPlayerControllerBase>();
  schema.Field("_answerSceneApi", &StoryPlaySceneController::_answerSceneApi);
  schema.Field("_completeTicketApi", &StoryPlaySceneController::_completeTicketApi);
  schema.Field("_missionMaster", &StoryPlaySceneController::_missionMaster);
  schema.Optional("_choicesTutorialPrefab", &StoryPlaySceneController::_choicesTutorialPrefab);
}

std::shared_ptr<ICommandProvider> StoryPlaySceneController::GetCommandProviderFromTicket(
    std::shared_ptr<StoryTicket> ticket) {
  const MainSceneData& data = GetSceneData();
  // Recorded before playback begins. The scene is the one this reading was entered with, or the
  // ticket's first when none was given.
  RecordProgress({data.StoryKind, data.ChapterCode, ticket->Code,
                  data.SceneCode.GetOrElse(ticket->FirstSceneCode), data.TicketNoInChapter});
  // Both listeners are attached before the base class builds the command provider, so they are in
  // place for the first choice.
  ticket->OnSelectItem.AddListener(this, &StoryPlaySceneController::RequestAnswerScene);
  Driver->GetContext().OnSelectionDialogOpen.AddListener(
      this, &StoryPlaySceneController::ShowChoicesTutorial);
  return StorySubScreenPlayer::GetCommandProviderFromTicket(ticket);
}

Routine StoryPlaySceneController::OnStart() {
  // The overlay is prepared only for a ticket with a choice, entered without a selection already
  // made, and while the tutorial's flag isn't saved.
  if (!_choicesTutorialPrefab || !GetTicketMaster()->HasSelection() || GetSceneData().SelectionId ||
      Tutorial::ExistsSavedFlag(Tutorial::Type::StoryChoices)) {
    co_return;
  }
  const auto overlay = _choicesTutorialPrefab.Instantiate<Tutorial>(Object());
  co_await overlay->Prefetch(Tutorial::Type::StoryChoices);
  if (overlay->WillShow()) {
    // Kept for the first choice dialog, so the prefetch is done before the player gets there.
    _tutorialController = overlay;
  } else {
    overlay->Object().Destroy();
  }
}

void StoryPlaySceneController::ShowChoicesTutorial() {
  // The exchange empties the member, so the tutorial opens at the first choice dialog and later
  // ones in the same ticket find nothing to open.
  if (const auto overlay = std::exchange(_tutorialController, {})) {
    overlay->OpenModal(Tutorial::Type::StoryChoices);
  }
}

void StoryPlaySceneController::RequestAnswerScene(const SelectItemParam& param) {
  // Remembers that an answer was sent; without it, ObtainResult couldn't tell a failed answer from
  // a ticket that had no choice.
  _hasAnswered = true;
  _answerSceneApi->Request(param.SceneCode, param.Id);
}

void StoryPlaySceneController::ReturnToTop() {
  StopReading();
  MyPageScene::ChangeScene();
}

void StoryPlaySceneController::GoToFinishReadingScene() { StartRoutine(FinishTicket()); }

Routine StoryPlaySceneController::FinishTicket() {
  StopReading();
  co_await CoverScreen();
  const auto result = co_await ObtainResult();
  if (!result) co_return;  // A notice leads back to the title.
  // Progress is dropped only once a result is in hand. If the completion fails, the routine has
  // returned above and the record stays.
  TicketProgression::Remove();

  const auto missionCodes = result->Missions();
  // The mission master is requested only for a ticket that names a mission.
  if (missionCodes.empty()) co_return GotoTicketComplete(*result);
  co_await _missionMaster->Request();
  if (!_missionMaster->IsSucceeded()) co_return ReturnToTitle();
  // Only the first code decides what comes next, even if the result names several.
  auto mission = _missionMaster->Find(missionCodes.front());
  if (!mission) {
    // A cached master without the mission would pass it by at every reading: the server is asked.
    ResponseCacheManager::DeleteCacheAll();
    // One retry only: if the fresh master lacks the mission too, the missing data is reported and
    // the player returns to the title.
    co_await _missionMaster->Request();
    if (!_missionMaster->IsSucceeded()) co_return ReturnToTitle();
    mission = _missionMaster->Find(missionCodes.front());
  }
  if (!mission) {
    ReportMissingData(MissionMaster::MissionMasterAction);
    co_return ReturnToTitle();
  }
  if (NeedsToShowMissiobnStart(mission)) {
    GotoMissionStart(missionCodes.front(), *result);
  } else {
    // Route choices and letters come this way: the ticket-complete screen gets the result with its
    // missions still in it.
    GotoTicketComplete(*result);
  }
}

Task<Option<CompleteTicketResult>> StoryPlaySceneController::ObtainResult() {
  const MainSceneData& data = GetSceneData();
  // A result saved under this chapter and ticket number means the ticket was completed before and
  // led to a mission. Returning it here avoids sending the completion a second time.
  if (auto saved = CompleteTicketResult::Restore(data.ChapterCode, data.TicketNoInChapter)) {
    co_return saved;
  }
  // The love points of an answer count only if it arrives before the completion.
  co_await While([this] { return _answerSceneApi->IsBusy(); });
  // A failed answer ends with an empty result before the ticket is completed. A ticket without a
  // choice passes, as no answer was ever sent.
  if (_hasAnswered && !_answerSceneApi->IsSucceeded()) co_return {};

  co_await _completeTicketApi->Request(data.TicketCode);
  if (!_completeTicketApi->IsSucceeded()) co_return {};
  co_return _completeTicketApi->GetResult();
}

void StoryPlaySceneController::GotoMissionStart(const std::string& missionCode,
                                                const CompleteTicketResult& result) {
  const MainSceneData& data = GetSceneData();
  // Saved before the scene changes, so that reading this ticket again while the mission is open
  // finds the result in ObtainResult.
  CompleteTicketResult::Save(data.ChapterCode, data.TicketNoInChapter, result);
  MissionSceneController::ChangeScene({.CharaCode = data.CharaCode,
                                       .ChapterCode = data.ChapterCode,
                                       .TicketCode = data.TicketCode,
                                       .Route = data.Route,
                                       .MissionCode = missionCode,
                                       .TicketNo = result.TicketOrderNo(),
                                       .LovePointA = result.LovePoint().B,
                                       .LovePointB = result.LovePoint().A,
                                       .CompleteTicket = result});
}

void StoryPlaySceneController::GotoTicketComplete(const CompleteTicketResult& result) {
  // The saved result has served its purpose once the ticket-complete screen is reached; left
  // behind, it would be taken for the outcome of the next reading of this ticket.
  CompleteTicketResult::Remove(GetSceneData().ChapterCode, GetSceneData().TicketNoInChapter);
  ShowCompletion(StorySceneController::StorySceneId::CompleteTicket, result);
}

}  // namespace meridian::story
