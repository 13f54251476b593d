#include <gtest/gtest.h>

#include <functional>

#include "platform/animation/particle_system.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "platform/text/text.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

constexpr PixelSize kWindow{180, 360};

/// A picture of `size` pixels, clear but for an opaque block at `block` (from the top left).
std::string MakePicture(PixelSize size, PixelSize corner, PixelSize block) {
  Bitmap bitmap{size.width, size.height};
  bitmap.pixels.resize(static_cast<size_t>(size.width) * size.height * Bitmap::kChannels);
  for (int y = corner.height; y < corner.height + block.height; ++y) {
    for (int x = corner.width; x < corner.width + block.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * size.width + x) * Bitmap::kChannels;
      bitmap.pixels[at] = static_cast<uint8_t>(x * 40);
      bitmap.pixels[at + 1] = 200;
      bitmap.pixels[at + 3] = 255;
    }
  }
  return bitmap.EncodePng(/*withAlpha=*/true);
}

class DamageTest : public EngineTest {
 protected:
  ~DamageTest() override { engine.reset(); }

  Bitmap ShowChange() {
    loop.ShowFirstPicture();
    return renderer.ReadScreen();
  }

  /// Whether the last frame was drawn only where it changed.
  bool WasPartial() const {
    float area = 0;
    for (const Box& box : renderer.GetLastDamage()) {
      area += (box.max.x - box.min.x) * (box.max.y - box.min.y);
    }
    return area > 0 && area < 0.5f * kWindow.width * kWindow.height;
  }

  Window window{"Test", kWindow};
  WindowLoop loop{window};
  Renderer& renderer = Service<Renderer>();
};

/// A world with a sprite, a camera that draws into a texture, and a canvas of things to change.
constexpr std::string_view kScene = R"(<Object>
  <Camera id="World" layers="1" depth="-1" clear="true" background="#203040"/>
  <Image id="Sprite" layer="1" color="#f80" size="100" pos="-150 -560"/>
  <Camera id="Eye" layers="2" orthographicSize="100" x="3000"/>
  <Image id="Seen" layer="2" color="#f00" size="80" pos="3000 0"/>
  <Canvas>
    <Image color="#336" size="700 1000"/>
    <Image id="Mover" color="#f00" size="120" pos="-200 300"/>
    <Image id="Veil" color="#00ff0080" size="300 200" pos="-100 300"/>
    <Image id="Hidden" active="false" color="#ff0" size="100" pos="200 0"/>
    <Image id="Shown" color="#0ff" size="100" pos="-200 0"/>
    <Mask size="200" pos="0 -200"><Image id="Clipped" color="#f0f" size="150" pos="60 60"/></Mask>
    <Image id="Turner" color="#fff" size="150 60" pos="150 -400" rotation="10"/>
    <Image id="Mirror" size="120 60" pos="-150 -400" scale="-1 1"/>
    <Image id="Under" color="#00f" size="100" pos="150 200"/>
    <Image id="Over" color="#ff0" size="100" pos="190 240"/>
    <RawImage id="View" size="160" pos="200 -200"/>
    <Text id="Label" text="A" fontSize="60" pos="0 450" size="200 80"/>
    <Image id="Keeper" fill="0"/>
    <Image id="Figure" size="300" pos="220 -560" rotation="15"/>
    <ParticleSystem color="#fff" fill="0" loop="true" rate="3" prewarm="2" lifetime="9" speed="60"
                    particleSize="30"/>
  </Canvas>
</Object>)";

TEST_F(DamageTest, AFrameDrawnFromItsChangesEqualsTheFrameDrawnWhole) {
  const auto root = Build(kScene);
  const auto get = [&](std::string_view name) { return root->FindDescendant(name); };
  get("Mirror")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({8, 4}, {0, 0}, {6, 3}), "mirrored"));
  get("Keeper")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({75, 133}, {50, 10}, {10, 10}), "keeper"));
  // Its cells are clear at the rim, opaque inside and partly clear between.
  get("Figure")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({144, 144}, {32, 32}, {80, 80}), "figure"));
  const auto target = RenderTexture::Create(32, 32);
  get("Eye")->GetComponent<Camera>()->SetTarget(target);
  get("View")->GetComponent<RawImage>()->SetTexture(target);

  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"moving", [&] { get("Mover")->SetAnchoredPosition({-160, 330}); }},
      {"semi-transparent", [&] { get("Veil")->GetComponent<Image>()->SetAlpha(0.2f); }},
      {"appearing", [&] { get("Hidden")->SetActive(true); }},
      {"disappearing", [&] { get("Shown")->SetActive(false); }},
      {"clipped", [&] { get("Clipped")->SetAnchoredPosition({90, -20}); }},
      {"rotated", [&] { get("Turner")->SetLocalEulerAngles({0, 0, 35}); }},
      {"mirrored", [&] { get("Mirror")->SetAnchoredPosition({-130, -420}); }},
      {"reordered", [&] { get("Over")->SetAsFirstSibling(); }},
      {"camera", [&] { get("World")->SetLocalPosition({30, 20, 0}); }},
      {"render texture", [&] { get("Seen")->SetLocalPosition({3030, 20, 0}); }},
      {"text", [&] { get("Label")->GetComponent<Text>()->SetText("B"); }},
      {"mostly clear picture", [&] { get("Keeper")->GetComponent<Image>()->SetColor({1, 0, 0}); }},
      {"turning picture drawn in cells",
       [&] {
         get("Figure")->SetLocalEulerAngles({0, 0, 40});
         get("Figure")->SetLocalScale({1.1f, -1, 1});
       }},
      // Particles all over the screen, each drawn again only where it was and where it is.
      {"particles", [&] { engine->Step(0.2f); }},
      {"resized",
       [&] {
         window.Resize({kWindow.width * 2, kWindow.height * 2});
         ShowChange();
         EXPECT_FALSE(WasPartial()) << "a new size is drawn whole";
         get("Mover")->SetAnchoredPosition({-200, 300});
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const Bitmap before = ShowChange();
    change();
    const Bitmap changed = ShowChange();
    EXPECT_TRUE(WasPartial());
    EXPECT_NE(changed.pixels, before.pixels);
    renderer.RedrawWhole();
    Engine::MarkChanged();
    const Bitmap whole = ShowChange();
    EXPECT_FALSE(WasPartial());
    ASSERT_EQ(changed.width, whole.width);
    EXPECT_TRUE(changed.pixels == whole.pixels);
  }
}

// A picture that hides the whole screen stands in for clearing it, but only while it is there.
TEST_F(DamageTest, WhatHidesTheScreenIsDrawnInPlaceOfTheBackground) {
  const auto root = Build(R"(<Canvas>
    <Image id="Cover" color="#246" fill="0"/><Image id="Mover" color="#f00" size="120"/>
  </Canvas>)");
  const auto mover = root->FindDescendant("Mover");
  const Bitmap before = ShowChange();
  EXPECT_EQ(before.GetPixel(0, 0), 0x224466ffu);
  mover->SetAnchoredPosition({40, 60});
  const Bitmap changed = ShowChange();
  EXPECT_TRUE(WasPartial());
  EXPECT_NE(changed.pixels, before.pixels);
  renderer.RedrawWhole();
  Engine::MarkChanged();
  EXPECT_TRUE(ShowChange().pixels == changed.pixels);

  root->FindDescendant("Cover")->SetActive(false);
  EXPECT_EQ(ShowChange().GetPixel(0, 0), 0x000000ffu);
}

TEST_F(DamageTest, AChangeThatShowsNothingDrawsNothing) {
  const auto root = Build(R"(<Canvas>
    <Image id="Below" color="#f00" size="100"/><Image color="#0f0" size="200"/>
  </Canvas>)");
  loop.ShowFirstPicture();
  root->FindDescendant("Below")->GetComponent<Image>()->SetColor({0, 0, 1});
  engine->Step(0);
  EXPECT_FALSE(renderer.Present());
}

}  // namespace
}  // namespace meridian
