#include "story/content/scene/story_scene.h"

#include <gtest/gtest.h>

namespace meridian::story {
namespace {

/// The least scene, with these members added or replaced.
Option<StoryScene> SceneWith(const std::string& members) {
  JsonObject scene{
      {"scene_cd", "s"}, {"next_scene_cd", ""}, {"background", JsonObject{{"img_hash", "bg"}}}};
  const Json changes = Json::Parse("{" + members + "}");
  for (const auto& [key, value] : changes.Members()) scene.Set(key, value);
  return StoryScene::Create(scene);
}

TEST(StorySceneTest, FailsOnlyWithoutItsCodesBackgroundOrAWholeCharacter) {
  for (const char* members : {R"("scene_cd": 1)", R"("next_scene_cd": null)", R"("background": {})",
                              R"("characters": [{"chara_cd": "1", "position_type": 1}])"}) {
    EXPECT_FALSE(SceneWith(members)) << members;
  }
  const auto scene = SceneWith(R"(
      "characters": [3], "bgm_cd": "1", "bgm_effect": 0, "se_effect": 4, "filter": "KURO",
      "voice_cd": "v", "name_window_text": "", "textwindow_shake_flg": 1, "cut_in_file": "",
      "selection_view_flg": 1, "answers": [{"answer_no": 1, "next_scene_cd": "t"}])");
  ASSERT_TRUE(scene);
  EXPECT_TRUE(scene->Characters.empty());
  EXPECT_FALSE(scene->Bgm || scene->Se || scene->Effect.Filter || scene->Speech.Voice ||
               scene->Speech.Speaker || scene->TextWindowShake || scene->CutIn || scene->Choices);
}

TEST(StorySceneTest, ReadsPictures) {
  const auto scene = SceneWith(R"(
      "characters": [{"chara_cd": "1", "position_type": 2, "z_order": 3, "chara_effect": -3,
                      "main_chara_img": "a_b_c_d_e_f", "face_blink_flg": -1}],
      "background": {"img_hash": "x.jpg", "effect": 6, "scroll_y": 2, "init_position": "left",
                     "move_direction": "middle"},
      "cut_in_file": "key.png", "cut_in_effect": 9)");
  const scenes::Character& character = scene->Characters.at(0);
  EXPECT_EQ(character.ImageName, "a_b_c_d");
  EXPECT_EQ(character.Effect, scenes::Character::EffectType::Show);
  EXPECT_FALSE(character.Blink);
  EXPECT_EQ(scene->Background.ImageName, "/x.jpg");
  EXPECT_EQ(scene->Background.Effect, scenes::Background::EffectType::None);
  EXPECT_EQ(scene->Background.ScrollVelocity.y, -2);
  EXPECT_EQ(scene->Background.MovementVector->End, scenes::MovementVector::Position::Origin);
  EXPECT_EQ(scene->Background.MovementVector->Duration, 0.5f);
  EXPECT_FALSE(scene->CutIn->WillShow);
}

TEST(StorySceneTest, AnimationsStopByAWordAndPopUpsByAnEmptyCode) {
  const auto scene = SceneWith(R"(
      "ss_1_effect_cd": "", "ss_2_effect_cd": "stop", "ss_3_effect_cd": "rain",
      "ss_3_position_y": 7, "ss_3_continue_flg": 2,
      "popup_1_effect_cd": "heart", "popup_1_position_x": 1, "popup_3_effect_cd": "")");
  ASSERT_EQ(scene->AnimationEffects.size(), 2u);
  EXPECT_EQ(scene->AnimationEffects[0].Id, 2);
  EXPECT_FALSE(scene->AnimationEffects[0].Effect);
  EXPECT_EQ(scene->AnimationEffects[1].Position, Vec3(0, 7, 0));
  EXPECT_TRUE(scene->AnimationEffects[1].WillContinueNextScene);
  ASSERT_EQ(scene->Popups.size(), 1u);
  EXPECT_EQ(scene->Popups[0].Id, 3);
  EXPECT_FALSE(scene->Popups[0].Effect);
}

}  // namespace
}  // namespace meridian::story
