/*
 * Drives a completion screen from the look that its subclass returns. FillContext copies the
 * look's flags into the scene's context and queues the voice packages, SetUpViews prepares the
 * header line and the speaking face, and OnRevealed plays the voice.
 */
#include "scenes/collection/saved_stories/replay_complete.h"

#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "scenes/story/complete/faces.h"
#include "scenes/story/complete/header.h"
#include "scenes/story/voices.h"
#include "ui/localize.h"

namespace meridian::collection {

using story::ticket_complete::SceneContext;

void ReplayCompleteController::Describe(Schema<ReplayCompleteController>& schema) {
  schema.Inherit<SpecialStoryCompleteController>();
  schema.Optional("_face", &ReplayCompleteController::_face);
  DescribeLine(schema);
}

void ReplayCompleteController::FillContext(SceneContext& context) const {
  const ReplayCompleteLook& look = GetLook();
  context.StoryKind = look.Kind;
  context.IsPrologue = look.IsPrologue;
  context.IsPov = look.IsPov;
  context.IsPremium = look.IsPremium;
  // A replay belongs to no route or chapter here, so both are emptied.
  context.Route.clear();
  context.ChapterNo = SceneContext::kNoChapter;
  if (look.LoadsStoryVoices) {
    context.Downloader().Add<PackageVoiceCommon>();
    context.Downloader().Add<PackageVoiceStory>();
  }
}

Routine ReplayCompleteController::SetUpViews(story::StorySpecialResult) {
  const ReplayCompleteLook& look = GetLook();
  // No key leaves the header's line alone, an empty key blanks it, and another is localized.
  if (look.LineKey) _header->SetLine(look.LineKey->empty() ? "" : Localize(*look.LineKey));
  // The face is an optional field, so a prefab may lack it.
  if (!look.Speaks || !_face) co_return;
  SetLine(_sceneContext->FindVoice(story::Voices::PremiumStoryComplete, _sceneContext->CharaCode));
  _face->Setup();
  co_await _face->UntilReady();
}

void ReplayCompleteController::OnRevealed() {
  if (GetLook().Speaks) PlayVoice();
}

}  // namespace meridian::collection
