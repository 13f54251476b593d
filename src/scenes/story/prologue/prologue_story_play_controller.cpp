/*
 * Plays one prologue ticket from its start or from the suspended scene, then reports it complete
 * and hands the next ticket's codes to the scene controller. SetUp supplies the ticket before
 * playback asks for its commands. GetCommandProviderFromTicket may open the usage dialog, and
 * BeginReading then holds the first line until that dialog is gone.
 */
#include "scenes/story/prologue/prologue_story_play_controller.h"

#include "core/screen.h"
#include "scenes/story/prologue/prologue_dialogs.h"
#include "scenes/story/prologue/tutorial_requests.h"
#include "scenes/story/requests/complete_ticket.h"
#include "ui/dialogs.h"

namespace meridian::story {

MERIDIAN_COMPONENT(PrologueStoryPlayController);

void PrologueStoryPlayController::Describe(Schema<PrologueStoryPlayController>& schema) {
  schema.Inherit<StoryPlayerControllerBase>();
  schema.Field("_completeTicketApi", &PrologueStoryPlayController::_completeTicketApi);
  schema.Field("_usageDialog", &PrologueStoryPlayController::_usageDialog);
}

void PrologueStoryPlayController::SetUp(Ref<PrologueStorySceneController> controller,
                                        PrologueTicket ticket) {
  _controller = controller;
  _ticket = std::move(ticket);
}

std::shared_ptr<ICommandProvider> PrologueStoryPlayController::GetCommandProviderFromTicket(
    std::shared_ptr<StoryTicket> ticket) {
  const auto record = PrologueStorySceneController::FindSuspendedReading();
  Option<std::string> sceneCode;
  // A record of another ticket is ignored and the reading starts from the top.
  if (record && record->TicketCode == _ticket.TicketCode) sceneCode = record->SceneCode;

  if (!sceneCode && _ticket.TutorialId == SaveTutorialId::kPrologueNotBegun) {
    _usage = CreateDialog<UsageDialogController>(_usageDialog);
    if (_usage) _usage->Show({this, &PrologueStoryPlayController::ReturnToTop});
  }
  // Written before the first line, so a reading broken off there can be resumed; the complete
  // screen compares the step in it.
  RecordProgress({StoryKind::Prologue, ticket->ChapterCode, ticket->Code,
                  sceneCode.GetOrElse(ticket->FirstSceneCode), _ticket.TutorialId});
  return Resume(sceneCode, {});
}

void PrologueStoryPlayController::BeginReading() {
  if (!_usage) return StoryPlayerControllerBase::BeginReading();
  StartRoutine(BeginReadingOnceRead());
}

Routine PrologueStoryPlayController::BeginReadingOnceRead() {
  co_await Until([this] { return !_usage; });
  StoryPlayerControllerBase::BeginReading();
}

Routine PrologueStoryPlayController::FinishTicket() {
  UIManager::Instance().InputNG();
  const RoutineHandle request = _completeTicketApi->Request(_ticket.TicketCode);
  co_await CoverScreen();
  co_await request;
  if (!_completeTicketApi->IsSucceeded()) co_return;  // A notice leads back to the title.

  // Has to follow success, or a failed report would lose the resume point, and precede the
  // complete screen, which would otherwise offer to resume the finished ticket.
  TicketProgression::Remove();
  const CompleteTicketResult& result = _completeTicketApi->GetResult();
  _controller->ShowCompleteTicket(
      {result.NextChapterCode(), result.NextTicketCode(), _ticket.TutorialId});
  Object().Destroy();
}

}  // namespace meridian::story
