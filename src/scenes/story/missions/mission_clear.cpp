/*
 * Shows the clear screen of a mission and folds the mission's result into that of its ticket. Show
 * drives the whole sequence: it covers the scene, builds the screen, waits for its title, reveals
 * it and ends once GotoNext has set the completion flag. The jingle and the music after it run
 * beside this in a routine of their own.
 */
#include "scenes/story/missions/mission_clear.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/template.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::mission {

MERIDIAN_COMPONENT(MissionClearController);

// Works on its own copy of the ticket result, so the caller's object stays as it was.
story::CompleteTicketResult UpdateCompleteTicketResultService::Update(
    story::CompleteTicketResult ticketResult, const CompleteMissionResult& missionResult) {
  ticketResult.RemoveMission(missionResult.MissionCode);
  ticketResult.SetMissionCompleteMessage(Some(missionResult.CompleteMessage));
  ticketResult.SetNextChapterCode(missionResult.ChapterCode);
  ticketResult.SetNextTicketCode(missionResult.TicketCode);
  ticketResult.SetTicketOrderNo(missionResult.TicketOrderNo);
  ticketResult.SetLastTicketOrderNo(missionResult.LastTicketOrderNo);
  ticketResult.SetCompletedMissionType(Some(missionResult.Type));
  ticketResult.SetMissionCompleteRewards(missionResult.Presents);
  return ticketResult;
}

void MissionClearController::Describe(Schema<MissionClearController>& schema) {
  using Self = MissionClearController;
  schema.Field("_title", &Self::_title);
  schema.Field("_clearJingle", &Self::_clearJingle);
  schema.Field("_mutingSeconds", &Self::_mutingSeconds);
  schema.Handler("GotoNext", &Self::GotoNext);
}

Routine MissionClearController::Show(Ref<MissionSceneContext> context, Ref<GameObject> parent) {
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  const auto screen = Instantiate<MissionClearController>(ScreenPath, parent);
  // Start reads the host and the mission type from the context, so it has to be set before that
  // routine runs.
  screen->SetContext(context);
  co_await Until([screen] { return screen->IsReady(); });
  screen->OnBecomeVisible();
  co_await UntilCalled([](Callback<> done) { Reveal(std::move(done)); });
  co_await context->Host->AfterClearShown(context);
  // A tap made while the host's step above is still running is not lost, because the flag keeps
  // it.
  co_await Until([screen] { return screen->IsComplete(); });
}

Routine MissionClearController::Start() {
  _isComplete = false;
  SetReady(false);
  const Ref<MissionHost> host = SceneContext->Host;
  co_await host->HideBars();
  co_await host->LoadTitle(_title, MissionHost::Card::Clear, SceneContext->Mission.Type);
  SetReady(true);
}

void MissionClearController::OnBecomeVisible() { _bgmObserver = StartRoutine(PlaySound()); }

Routine MissionClearController::PlaySound() {
  GetSound().Play(SoundChannelKind::Bgm, "BUILDIN_SE/" + _clearJingle);
  // Waits for the jingle to begin first; otherwise the next wait could end at once, before any
  // sound is heard.
  co_await Until([] { return GetSound().IsPlaying(SoundChannelKind::Bgm); });
  co_await While([] { return GetSound().IsPlaying(SoundChannelKind::Bgm); });
  co_await Seconds(_mutingSeconds);
  if (SceneContext) SceneContext->Host->PlayMusic();
}

void MissionClearController::GotoNext() {
  if (_isComplete) return;
  // Ends PlaySound wherever it is waiting, so a jingle still under way no longer leads to its
  // PlayMusic call.
  _bgmObserver.Stop();
  _isComplete = true;
}

}  // namespace meridian::mission
