#pragma once

#include "scenes/story/result/complete_ticket_result.h"
#include "scenes/story/story_scene_controller.h"

namespace meridian::story::ticket_complete {

/// What every read-complete sub-screen of the story scene is given by the root.
class SubScreen : public IStorySceneController {
 public:
  void SetController(Ref<StorySceneController> controller) override { _controller = controller; }
  /// An argument of another type names no ticket, and the screen returns to the chapter list.
  void SetSceneParameter(const std::any& argument) override {
    const auto* param = std::any_cast<SceneParam>(&argument);
    _sceneParam = param ? *param : SceneParam();
  }

 protected:
  void ReturnToChapterList() const {
    _controller->ChangeMode(StorySceneController::StorySceneId::ChapterSelect,
                            StoryListSceneParam());
  }

  Ref<StorySceneController> _controller;
  SceneParam _sceneParam;
};

}  // namespace meridian::story::ticket_complete
