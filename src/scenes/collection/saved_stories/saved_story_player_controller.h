#pragma once

#include "story/content/playback/story_player_controller_base.h"

namespace meridian::collection {

class CollectionSavedStorySceneController;

/// Reads a kept story again from its first scene: nothing is paid, answered or saved.
class SavedStoryPlayerController : public story::StoryPlayerControllerBase {
 public:
  static void Describe(Schema<SavedStoryPlayerController>& schema) {
    schema.Inherit<StoryPlayerControllerBase>();
  }

  /// Before the player's first frame.
  void Play(std::string ticketCode, Ref<CollectionSavedStorySceneController> caller);

 private:
  std::string GetTicketCode() override { return _ticketCode; }
  void GoToFinishReadingScene() override;
  void ReturnToTop() override;

  std::string _ticketCode;
  Ref<CollectionSavedStorySceneController> _callerObject;
};

}  // namespace meridian::collection
