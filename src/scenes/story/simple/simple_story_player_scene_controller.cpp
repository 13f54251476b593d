#include "scenes/story/simple/simple_story_player_scene_controller.h"

#include "core/screen.h"

namespace meridian::story {

void SimpleStoryPlayerSceneController::ChangeScene(std::string storyTicketCode,
                                                   Callback<> doneCallback) {
  EnterScene("SimpleStoryPlayerScene",
             SceneParam{std::move(storyTicketCode), std::move(doneCallback)},
             {.addToHistory = false});
}

}  // namespace meridian::story
