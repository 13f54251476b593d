/*
 * Ends a premium story with the partner's face and a voice line. The base class fills the context
 * before it calls SetUpViews, so the line is looked up for the story's own character. The line is
 * only set here, and playing it is left to others.
 */
#include "scenes/story/complete/special/premium_story_complete_controller_base.h"

#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/story/complete/faces.h"
#include "scenes/story/voices.h"

namespace meridian::story::ticket_complete {

void PremiumStoryCompleteControllerBase::Describe(
    Schema<PremiumStoryCompleteControllerBase>& schema) {
  schema.Inherit<SpecialStoryCompleteController>();
  schema.Field("_face", &PremiumStoryCompleteControllerBase::_face);
  DescribeLine(schema);
}

void PremiumStoryCompleteControllerBase::FillContext(SceneContext& context) const {
  context.StoryKind = StoryKind::BonusPremium;
  context.IsPremium = true;
}

// SetUpViews asks through this virtual call, so a subclass changes the line by naming another
// section.
const char* PremiumStoryCompleteControllerBase::GetVoiceSection() const {
  return Voices::PremiumStoryComplete;
}

Routine PremiumStoryCompleteControllerBase::SetUpViews(StorySpecialResult) {
  SetLine(_sceneContext->FindVoice(GetVoiceSection(), _sceneContext->CharaCode));
  _face->Setup();
  co_await _face->UntilReady();
}

}  // namespace meridian::story::ticket_complete
