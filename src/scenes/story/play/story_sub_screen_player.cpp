/*
 * Turns the scene parameter into the place where a ticket's playback starts and passes the same
 * data on to the completion screen. SetSceneParameter has to come first, because both other
 * methods read _sceneData.
 */
#include "scenes/story/play/story_sub_screen_player.h"

#include "core/screen.h"
#include "story/content/playback/scene_resume_context.h"

namespace meridian::story {

void StorySubScreenPlayer::SetSceneParameter(const std::any& argument) {
  const auto* data = std::any_cast<MainSceneData>(&argument);
  // The pointer form of any_cast gives null rather than throwing, so an empty argument or one of
  // another type resets the data to defaults.
  _sceneData = data ? *data : MainSceneData();
}

std::shared_ptr<ICommandProvider> StorySubScreenPlayer::GetCommandProviderFromTicket(
    std::shared_ptr<StoryTicket> ticket) {
  Reveal();
  Option<std::string> sceneCode = _sceneData.SceneCode;
  // An answer that never reached the server is asked again, or its love points would be lost.
  if (sceneCode && !_sceneData.SelectionId) {
    sceneCode = ResumeSceneService::RewindToUnansweredChoice(*ticket, *sceneCode);
  }
  return Resume(sceneCode, _sceneData.SelectionId);
}

void StorySubScreenPlayer::ShowCompletion(StorySceneController::StorySceneId sceneId,
                                          Option<CompleteTicketResult> result) {
  _controller->ChangeMode(
      sceneId,
      ticket_complete::SceneParam{_sceneData.StoryKind, _sceneData.CharaCode, _sceneData.TicketCode,
                                  _sceneData.Route, std::move(result), _sceneData.IsJustPurchased});
}

}  // namespace meridian::story
