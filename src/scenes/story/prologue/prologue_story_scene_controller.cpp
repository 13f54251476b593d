#include "scenes/story/prologue/prologue_story_scene_controller.h"

#include "core/screen.h"

namespace meridian::story {

void PrologueStorySceneController::ChangeScene(int) {
  EnterScene("PrologueStoryScene", {}, {.addToHistory = false});
}

}  // namespace meridian::story
