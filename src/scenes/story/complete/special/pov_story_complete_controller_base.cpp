/*
 * Ends a point-of-view story by showing either the basic info or the present. The base class calls
 * FillContext first, then awaits SetUpViews, then reveals the screen and calls OnRevealed, which
 * plays the line that the present view has loaded by then.
 */
#include "scenes/story/complete/special/pov_story_complete_controller_base.h"

#include "platform/scene/templates/schema.h"
#include "scenes/story/complete/special/pov_present_view.h"
#include "scenes/story/requests/reward_masters.h"

namespace meridian::story::ticket_complete {

void PovStoryCompleteControllerBase::Describe(Schema<PovStoryCompleteControllerBase>& schema) {
  using Self = PovStoryCompleteControllerBase;
  schema.Inherit<SpecialStoryCompleteController>();
  schema.Field("_basicInfo", &Self::_basicInfo);
  schema.Field("_presentInfo", &Self::_presentInfo);
  schema.Field("_povPresentView", &Self::_povPresentView);
}

void PovStoryCompleteControllerBase::FillContext(SceneContext& context) const {
  context.StoryKind = StoryKind::Pov;
  context.CharaCode = GetCharaCode();
  context.Route = GetRoute();
  context.IsPov = true;
}

Routine PovStoryCompleteControllerBase::SetUpViews(StorySpecialResult story) {
  const auto present = _api->FindPresent(story.PresentCode);
  // Both conditions count: a story read again shows the basic info even though its present is
  // found.
  const bool showsPresent = present && IsFirstPlay();
  _basicInfo->SetActive(!showsPresent);
  _presentInfo->SetActive(showsPresent);
  // The present is dereferenced only here, where showsPresent has already proved that it exists.
  if (showsPresent) _povPresentView->Setup(GetCharaCode(), *present, story.Route);
  co_await _povPresentView->UntilReady();
}

void PovStoryCompleteControllerBase::OnRevealed() { _povPresentView->PlayVoice(); }

}  // namespace meridian::story::ticket_complete
