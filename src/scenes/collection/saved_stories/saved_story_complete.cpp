// The six screens on which a story of the saved-story collection ends, one look each.

#include "scenes/collection/saved_stories/saved_story_complete.h"
#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/collection/saved_stories/collection_saved_story_scene_controller.h"

namespace meridian::collection {
namespace {

constexpr char kEmptyLine[] = "";

// One class for each kind of screen, differing only in the look it returns. The kind is a template
// argument, so a prefab needs no field for it, and each alias below gives the registration a type
// of its own.
template <SavedStoryCompletion kScreen>
class SavedStoryComplete : public SavedStoryCompleteController {
 public:
  static void Describe(Schema<SavedStoryComplete>& schema) {
    // `template` is needed because the schema's type depends on the template parameter; without
    // it, the `<` would be read as a comparison.
    schema.template Inherit<ReplayCompleteController>();
  }

 private:
  const ReplayCompleteLook& GetLook() const override { return GetSavedStoryCompleteLook(kScreen); }
};

using PrologueSavedStoryCompleteController = SavedStoryComplete<SavedStoryCompletion::Prologue>;
using PovSavedStoryCompleteController = SavedStoryComplete<SavedStoryCompletion::Pov>;
using PremierSavedStoryCompleteController = SavedStoryComplete<SavedStoryCompletion::Premium>;
using CommonSavedStoryCompleteController = SavedStoryComplete<SavedStoryCompletion::Common>;
using EventSavedStoryCompleteController = SavedStoryComplete<SavedStoryCompletion::Event>;
using BuySavedStoryCompleteController = SavedStoryComplete<SavedStoryCompletion::Buy>;

// The classes are local to this file, so the scene controller finds them on a prefab through their
// base, SavedStoryCompleteController.
MERIDIAN_COMPONENT(PrologueSavedStoryCompleteController);
MERIDIAN_COMPONENT(PovSavedStoryCompleteController);
MERIDIAN_COMPONENT(PremierSavedStoryCompleteController);
MERIDIAN_COMPONENT(CommonSavedStoryCompleteController);
MERIDIAN_COMPONENT(EventSavedStoryCompleteController);
MERIDIAN_COMPONENT(BuySavedStoryCompleteController);

}  // namespace

// The looks are static, so the returned reference outlives the call and is shared by the screens
// of a kind. Fields that a look leaves out keep the defaults of ReplayCompleteLook: the common,
// event and buy looks set no Kind and no flag, and therefore have StoryKind::Pov with IsPov false.
const ReplayCompleteLook& GetSavedStoryCompleteLook(SavedStoryCompletion screen) {
  using enum SavedStoryCompletion;
  static const ReplayCompleteLook kPrologue{
      .Kind = StoryKind::Prologue, .IsPrologue = true, .LeadKey = "READ_COMPLETE_PROLOGUE_STORY"};
  static const ReplayCompleteLook kPov{
      .Kind = StoryKind::Pov, .IsPov = true, .LeadKey = "READ_COMPLETE_POV_STORY"};
  // The only look that speaks. It loads the story voices too, and sets no LineKey, so its header
  // keeps the line that the flags choose.
  static const ReplayCompleteLook kPremium{.Kind = StoryKind::BonusPremium,
                                           .IsPremium = true,
                                           .LeadKey = "READ_COMPLETE_PREMIUM_STORY",
                                           .Speaks = true,
                                           .LoadsStoryVoices = true};
  static const ReplayCompleteLook kCommon{
      .LeadKey = "READ_COMPLETE_COMMON_STORY", .LineKey = kEmptyLine, .LoadsStoryVoices = true};
  static const ReplayCompleteLook kEvent{.LeadKey = "READ_COMPLETE_EVENT_STORY",
                                         .LineKey = "EVENT_END_TITLE",
                                         .LoadsStoryVoices = true};
  static const ReplayCompleteLook kBuy{
      .LeadKey = "READ_COMPLETE_BUY_STORY", .LineKey = "BUY_END_TITLE", .LoadsStoryVoices = true};
  switch (screen) {
    case Prologue:
      return kPrologue;
    case Pov:
      return kPov;
    case Common:
      return kCommon;
    case Event:
      return kEvent;
    case Buy:
      return kBuy;
    case Premium:
      // Leaves the switch for the return below, which also covers a value outside the enumerators.
      break;
  }
  return kPremium;
}

void SavedStoryCompleteController::BackScene() {
  // The scene destroys this screen in a routine of its own, once the cover is up, so nothing is
  // destroyed here.
  if (_savedStoryScene) return _savedStoryScene->ReturnFromCompletion(&Object());
  // Nothing to return to: the bars come back, and the screen goes.
  StartRoutine(SetUpHeader("TITLE_COLLECTION_SAVED_STORY"));
  Object().Destroy();
}

}  // namespace meridian::collection
