#include "scenes/home/my_page_scene.h"
#include "scenes/story/play/story_sub_screen_player.h"

namespace meridian::story {
namespace {

/// Plays a point-of-view or premium story, which keeps no record and reports nothing.
class SimpleStoryPlayController : public StorySubScreenPlayer {
 public:
  static void Describe(Schema<SimpleStoryPlayController>& schema) {
    schema.Inherit<StoryPlayerControllerBase>();
    schema.Field("_completeSceneId", &SimpleStoryPlayController::_completeSceneId);
  }

 private:
  void GoToFinishReadingScene() override { ShowCompletion(_completeSceneId); }
  void ReturnToTop() override { MyPageScene::ChangeScene(); }

  StorySceneController::StorySceneId _completeSceneId = {};
};

MERIDIAN_COMPONENT(SimpleStoryPlayController);

}  // namespace
}  // namespace meridian::story
