/*
 * Plays sprite animations from a bundle held in memory and records what they raise. The fixture
 * appends user data and the word "end" to heard, so one string shows both which events came and in
 * what order. The bundle's clips bear the names of the parts they show.
 */
#include "platform/animation/sprite_animation.h"

#include "platform/graphics/image.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

class EffectBundle : public AssetSource {
  std::optional<std::string> Read(std::string_view path) const override {
    if (path == "effect.xml") {
      return R"(<SpriteAnimation clips="motion">
          <Image id="open"><TextureSlot slots="82 92"/></Image>
          <Image id="flash"><TextureSlot slots="102"/></Image></SpriteAnimation>)";
    }
    if (path != "motion.xml") return std::nullopt;
    return R"(<Clips>
        <Clip name="open" length="0.2"><Event at="0" text="["/><Event at="0.2" text="]"/></Clip>
        <Clip name="flash"><Track target="flash" x="0: 0 | 0.1: 50"/></Clip></Clips>)";
  }
};

class SpriteAnimationTest : public EngineTest {
 protected:
  SpriteAnimationTest() {
    player->OnUserData.AddListener(player, [this](const std::string& text) { heard += text; });
    player->OnPlayEnd.AddListener(player, [this] { heard += "end"; });
  }

  Ref<GameObject> Part(std::string_view name) { return player->Object().Find(name); }

  // Loaded before the constructor's body runs, which adds its listeners to it.
  Ref<SpriteAnimation> player =
      Template::Load("effect", std::make_shared<EffectBundle>()).Instantiate<SpriteAnimation>();
  std::string heard;
};

TEST_F(SpriteAnimationTest, RaisesEveryKeyOfEveryPlayEvenInOneLongFrame) {
  player->Play("open", 3);
  engine->Step(0.5f);
  // Half a second holds two plays of 0.2 seconds and half of the third, whose "[" is out and whose
  // "]" is still due.
  EXPECT_EQ(heard, "[][][");
  Advance(1);
  EXPECT_EQ(heard, "[][][]end");
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SpriteAnimationTest, TheEndMayStartTheNextAnimation) {
  EXPECT_FALSE(Part("open")->IsActive());
  player->OnPlayEnd.AddListener(player, [&] { player->Play(1, SpriteAnimation::kEndless); });
  // An index picks the animation here: 0 is open, 1 is flash.
  player->Play(0);
  Advance(2);
  EXPECT_TRUE(player->IsPlaying() && Part("flash")->IsActive());
  EXPECT_FALSE(Part("open")->IsActive());
  player->Stop();
  Advance(1);
  // Stopping the endless flash adds no second "end".
  EXPECT_EQ(heard, "[]end");
}

TEST_F(SpriteAnimationTest, AMissingAnimationStillEnds) {
  ExpectError("has no animation");
  player->Play("absent");
  Step(2);
  EXPECT_EQ(heard, "end");
}

TEST_F(SpriteAnimationTest, ASlotReplacesOnlyItsOwnParts) {
  const auto picture = Texture::CreateCoverage(2, 2);
  player->SetSlotTexture(92, picture);
  // Slot 92 is listed by open; flash lists only 102 and stays without a sprite.
  EXPECT_EQ(Part("open")->GetComponent<Image>()->GetSprite().GetTexture(), picture);
  EXPECT_FALSE(Part("flash")->GetComponent<Image>()->GetSprite());
}

}  // namespace
}  // namespace meridian
