#include "scenes/story/prologue/prologue_story_scene_controller.h"

#include "core/screen.h"
#include "core/title/game_start_request.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/story/prologue/prologue_story_complete_controller.h"
#include "scenes/story/prologue/prologue_story_play_controller.h"
#include "scenes/story/prologue/tutorial_requests.h"

namespace meridian::story {

MERIDIAN_COMPONENT(PrologueStorySceneController);

void PrologueStorySceneController::ChangeScene(int) {
  EnterScene("PrologueStoryScene", {}, {.addToHistory = false});
}

Option<TicketProgression> PrologueStorySceneController::FindSuspendedReading() {
  return TicketProgression::Load().Filter(
      [](const TicketProgression& record) { return record.Kind == StoryKind::Prologue; });
}

void PrologueStorySceneController::Describe(Schema<PrologueStorySceneController>& schema) {
  schema.Field("_prologueStoryPlayer", &PrologueStorySceneController::_prologueStoryPlayer);
  schema.Field("_prologueCompleteTicket", &PrologueStorySceneController::_prologueCompleteTicket);
}

Routine PrologueStorySceneController::Start() {
  if (!GameStartRequest::IsSucceeded()) co_await GameStartRequest::Request();
  if (!GameStartRequest::IsSucceeded()) co_return ReturnToTitle();

  const JsonObject& start = GameStartRequest::Result();
  const PrologueTicket next{start.GetAsString("next_chapter_cd"),
                            start.GetAsString("next_ticket_cd"), start.GetAsInt("tutorial_id")};
  if (next.TutorialId == SaveTutorialId::kPrologueNotBegun && !FindSuspendedReading()) {
    PlayTicket(next);
  } else {
    ShowCompleteTicket(next);
  }
}

void PrologueStorySceneController::PlayTicket(PrologueTicket ticket) {
  _prologueStoryPlayer.Instantiate<PrologueStoryPlayController>(&Object())->SetUp(this, ticket);
}

void PrologueStorySceneController::PlayTicketNext(PrologueTicket ticket) {
  StartRoutine(BuildTicketPlayer(std::move(ticket)));
}

// The complete screen's objects are destroyed at the end of the frame that asks for this, so the
// reading and its story driver are built under the cover in the next one rather than in that frame
// too.
Routine PrologueStorySceneController::BuildTicketPlayer(PrologueTicket ticket) {
  co_await NextFrame();
  PlayTicket(std::move(ticket));
}

void PrologueStorySceneController::ShowCompleteTicket(PrologueTicket next) {
  StartRoutine(BuildCompleteTicket(std::move(next)));
}

// A finished reading's objects are destroyed at the end of the frame that asks for this, so the
// complete screen is built under the cover in the next one rather than in that frame too.
Routine PrologueStorySceneController::BuildCompleteTicket(PrologueTicket next) {
  co_await NextFrame();
  _prologueCompleteTicket.Instantiate<PrologueStoryCompleteController>(&Object())->SetUp(this,
                                                                                         next);
}

void PrologueStorySceneController::Skip() { StartRoutine(SaveSkipAndLeave()); }

Routine PrologueStorySceneController::SaveSkipAndLeave() {
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  if (!co_await SkipPrologueService::Skip(this)) co_return ReturnToTitle();
  ChangePartnerController::ChangeScene();
}

}  // namespace meridian::story
