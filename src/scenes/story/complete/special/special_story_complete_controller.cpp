/*
 * Runs the common course of a special story's end screen: request the stories, find the one with
 * the ticket, fill the shared context, set up the views and reveal. Subclasses supply the ticket,
 * the lead's key and their own views through virtual calls that Start makes in a fixed order.
 */
#include "scenes/story/complete/special/special_story_complete_controller.h"

#include "core/screen.h"
#include "foundation/log.h"
#include "platform/text/text.h"
#include "scenes/story/complete/header.h"
#include "scenes/story/requests/reward_masters.h"
#include "ui/localize.h"

namespace meridian::story::ticket_complete {

void SpecialStoryCompleteController::Describe(Schema<SpecialStoryCompleteController>& schema) {
  using Self = SpecialStoryCompleteController;
  schema.Field("_api", &Self::_api);
  schema.Field("_sceneContext", &Self::_sceneContext);
  schema.Field("_header", &Self::_header);
  schema.Field("_leadText", &Self::_leadText);
  schema.Handler("BackScene", &Self::BackScene);
}

Option<StorySpecialResult> SpecialStoryCompleteController::GetStorySpecialResult() const {
  return _api->Find(GetTicketCode());
}

Routine SpecialStoryCompleteController::Start() {
  co_await _api->Request();
  if (!_api->IsSucceeded()) co_return;  // A notice leads back to the title.
  const auto story = GetStorySpecialResult();
  // An unknown ticket leaves before the context is touched, so FillContext and SetUpViews can rely
  // on a story.
  if (!story) {
    LogWarning("No special story has the ticket {}", GetTicketCode());
    co_return BackScene();
  }

  _sceneContext->TicketCode = GetTicketCode();
  _sceneContext->CharaCode = story->CharaCode;
  // Comes after the ticket and character, so a subclass may overwrite them, and before Initialize.
  FillContext(*_sceneContext);
  _sceneContext->Initialize();
  co_await _sceneContext->UntilReady();

  _header->Setup();
  _leadText->SetText(Localize(GetLeadKey(), story->Title));
  co_await SetUpViews(*story);
  co_await _header->UntilReady();
  co_await UIManager::Instance().CreateFooter();
  Reveal({this, &SpecialStoryCompleteController::OnRevealed});
}

}  // namespace meridian::story::ticket_complete
