/*
 * Links a story player to the scene that opened it. Play stores the ticket and the caller, and has
 * to come first: without a caller, the two ways out do nothing.
 */
#include "scenes/collection/saved_stories/saved_story_player_controller.h"

#include "scenes/collection/saved_stories/collection_saved_story_scene_controller.h"
#include "scenes/home/my_page_scene.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(SavedStoryPlayerController);

void SavedStoryPlayerController::Play(std::string ticketCode,
                                      Ref<CollectionSavedStorySceneController> caller) {
  _ticketCode = std::move(ticketCode);
  _callerObject = caller;
}

void SavedStoryPlayerController::GoToFinishReadingScene() {
  // Passes its own object along, because the scene destroys the player.
  if (_callerObject) _callerObject->GoToFinishReading(&Object());
}

void SavedStoryPlayerController::ReturnToTop() {
  if (_callerObject) MyPageScene::ChangeScene();
}

}  // namespace meridian::collection
