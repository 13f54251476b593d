/*
 * Opens a scene that plays one ticket and then leads on through a callback. `ChangeScene` packs
 * both into the scene's parameter, and `Start` unpacks them in the new scene and creates the
 * player.
 */
#include "scenes/story/simple/simple_story_player_scene_controller.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "scenes/story/simple/simple_story_player.h"

namespace meridian::story {

MERIDIAN_COMPONENT(SimpleStoryPlayerSceneController);

void SimpleStoryPlayerSceneController::ChangeScene(std::string storyTicketCode,
                                                   Callback<> doneCallback) {
  EnterScene("SimpleStoryPlayerScene",
             SceneParam{std::move(storyTicketCode), std::move(doneCallback)},
             {.addToHistory = false});
}

void SimpleStoryPlayerSceneController::Describe(Schema<SimpleStoryPlayerSceneController>& schema) {
  schema.Field("storyPlayer", &SimpleStoryPlayerSceneController::_storyPlayer);
}

Routine SimpleStoryPlayerSceneController::Start() {
  const auto param = GetSceneParam<SceneParam>();
  // Without a parameter there is no ticket to play.
  if (!param) co_return ReturnToTitle();
  co_await RemoveBars();
  // No wait may come between `Instantiate` and `Play`, which must run in the frame that made the
  // player.
  _storyPlayer.Instantiate<SimpleStoryPlayer>()->Play(
      param->storyTicketCode, UserConfig::GetNickname(), param->doneCallback);
}

}  // namespace meridian::story
