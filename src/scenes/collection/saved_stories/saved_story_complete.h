#pragma once

#include "scenes/collection/saved_stories/replay_complete.h"
#include "scenes/collection/saved_stories/saved_story.h"

namespace meridian::collection {

class CollectionSavedStorySceneController;

/// A screen on which a story of the saved-story collection ends. Closing it shows the list again.
class SavedStoryCompleteController : public ReplayCompleteController {
 public:
  void SetBackScene(Ref<CollectionSavedStorySceneController> scene) { _savedStoryScene = scene; }
  void BackScene() override;

 private:
  Ref<CollectionSavedStorySceneController> _savedStoryScene;
};

const ReplayCompleteLook& GetSavedStoryCompleteLook(SavedStoryCompletion screen);

}  // namespace meridian::collection
