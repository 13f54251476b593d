/*
 * Builds a whole scene by handing the same dictionary to the Create of each part. The four
 * required parts are read first, so a scene without them is refused before the optional ones are
 * looked at.
 */
#include "story/content/scene/story_scene.h"

namespace meridian::story {

Option<StoryScene> StoryScene::Create(const JsonObject& scene) {
  const auto code = scene.GetAsStringOption("scene_cd");
  // The field must be present but may be empty, which is how the last scene of a ticket is marked.
  const auto nextCode = scene.GetAsStringOption("next_scene_cd");
  const auto characters = scenes::Character::Create(scene);
  const auto background = scenes::Background::Create(scene);
  if (!ExistsAll(code, nextCode, characters, background)) return {};

  // Designated initializers must follow the order of the members in the struct, so a new part
  // takes the same place in both. The scene's code also becomes the Id of its speech.
  return StoryScene{.Code = *code,
                    .NextSceneCode = *nextCode,
                    .AutoPlayWaitSeconds = scene.GetAsFloat("auto_play_duration"),
                    .Effect = scenes::ScreenEffect::CreateScreenEffect(scene),
                    .TextWindowShake = scenes::TextWindowShake::Create(scene),
                    .Speech = scenes::Speech::Create(*code, scene),
                    .Characters = *characters,
                    .Background = *background,
                    .Bgm = scenes::Bgm::Create(scene),
                    .Se = scenes::Se::Create(scene),
                    .AnimationEffects = scenes::AnimationEffect::Create(scene),
                    .Popups = scenes::Popup::Create(scene),
                    .Still = scenes::StillImage::Create(scene),
                    .Choices = scenes::Choices::Create(scene),
                    .CutIn = scenes::CutIn::Create(scene),
                    .Title = scenes::Title::Create(scene)};
}

}  // namespace meridian::story
