#include <SDL.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

#include "platform/animation/particle_system.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render/damage.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"
#include "tests/support/on_display.h"
#include "tests/support/window_pictures.h"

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

/// A square picture of `side` pixels, clear but for an opaque band of `width` pixels that runs
/// `inset` pixels inside its edges.
std::string MakeRing(int side, int inset, int width) {
  Bitmap bitmap{side, side};
  bitmap.pixels.resize(static_cast<size_t>(side) * side * Bitmap::kChannels);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int depth = std::min({x, y, side - 1 - x, side - 1 - y});
      if (depth < inset || depth >= inset + width) continue;
      const size_t at = (static_cast<size_t>(y) * side + x) * Bitmap::kChannels;
      bitmap.pixels[at] = 250;
      bitmap.pixels[at + 1] = 120;
      bitmap.pixels[at + 3] = 255;
    }
  }
  return bitmap.EncodePng(/*withAlpha=*/true);
}

std::string DescribePixel(const Bitmap& bitmap, int x, int y) {
  return fmt::format("{:08x} at {}, {} from the top left", bitmap.GetPixel(x, y), x, y);
}

/// The first difference between two pictures, if any.
testing::AssertionResult AreSame(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) {
    return testing::AssertionFailure()
           << a.width << " x " << a.height << " against " << b.width << " x " << b.height;
  }
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.GetPixel(x, y) == b.GetPixel(x, y)) continue;
      return testing::AssertionFailure()
             << DescribePixel(a, x, y) << " against " << fmt::format("{:08x}", b.GetPixel(x, y));
    }
  }
  return testing::AssertionSuccess();
}

/// Whether the picture of the whole window is black around the screen's area.
testing::AssertionResult IsBlackAround(const Bitmap& window, const Box& area) {
  for (int y = 0; y < window.height; ++y) {
    const float up = static_cast<float>(window.height - 1 - y);
    for (int x = 0; x < window.width; ++x) {
      const auto across = static_cast<float>(x);
      if (across >= area.min.x && across < area.max.x && up >= area.min.y && up < area.max.y) {
        continue;
      }
      if (window.GetPixel(x, y) != 0x000000ffu) {
        return testing::AssertionFailure() << DescribePixel(window, x, y);
      }
    }
  }
  return testing::AssertionSuccess();
}

/// Of a region's boxes: whether any two overlap.
bool AnyOverlap(std::span<const Box> boxes) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (boxes[i].Overlaps(boxes[j])) return true;
    }
  }
  return false;
}

// Whatever is added, the boxes hold every pixel of it and a pixel beside it, never overlap and are
// never too many.
TEST(RegionTest, HoldsAllThatIsAddedInFewBoxesThatDoNotOverlap) {
  std::mt19937 random(11);
  const auto coordinate = [&random] {
    return static_cast<float>(std::uniform_int_distribution(0, 400)(random)) / 2;
  };
  for (int round = 0; round < 40; ++round) {
    Region region(round % 2 == 0 ? 0.0f : 500.0f);
    std::vector<Box> added;
    for (int i = 0; i < 3 + round; ++i) {
      Box box;
      box.Include({coordinate(), coordinate()});
      const Vec2 size = Vec2(coordinate() + 0.5f, coordinate() + 0.5f);
      box.Include(box.min + size / (1.0f + static_cast<float>(i % 5)));
      region.Add(box);
      added.push_back(box);
    }
    SCOPED_TRACE(fmt::format("round {}", round));
    ASSERT_LE(region.GetBoxes().size(), Region::kMostBoxes);
    ASSERT_FALSE(AnyOverlap(region.GetBoxes()));
    for (const Box& box : added) {
      for (float y = std::floor(box.min.y) - 0.5f; y < box.max.y + 1; ++y) {
        for (float x = std::floor(box.min.x) - 0.5f; x < box.max.x + 1; ++x) {
          ASSERT_TRUE(std::ranges::any_of(region.GetBoxes(),
                                          [&](const Box& held) { return held.Contains({x, y}); }))
              << x << ", " << y;
        }
      }
    }
  }
}

// The sides of a frame meet at its corners, but the middle that they surround stays out; a box
// that moved a little joins the box where it was, and boxes that overlap join where what their
// union adds costs less to draw than a box of its own.
TEST(RegionTest, LeavesOutWhatBoxesThatMeetSurround) {
  Region frame;
  frame.Add({{0, 0}, {100, 10}});
  frame.Add({{0, 90}, {100, 100}});
  frame.Add({{0, 10}, {10, 90}});
  frame.Add({{90, 10}, {100, 90}});
  EXPECT_EQ(frame.GetArea(), 102 * 102 - 78 * 78);
  EXPECT_FALSE(AnyOverlap(frame.GetBoxes()));

  Region moved;
  moved.Add({{10, 10}, {30, 30}});
  moved.Add({{12, 11}, {32, 31}});
  ASSERT_EQ(moved.GetBoxes().size(), 1u);
  EXPECT_EQ(moved.GetBoxes()[0], (Box{{9, 9}, {33, 32}}));

  for (const float boxCost : {0.0f, 200.0f}) {
    Region corners(boxCost);
    corners.Add({{0, 0}, {10, 10}});
    corners.Add({{8, 8}, {18, 18}});
    EXPECT_EQ(corners.GetBoxes().size(), boxCost > 0 ? 1u : 3u) << boxCost;
    EXPECT_FALSE(AnyOverlap(corners.GetBoxes()));
  }
}

// Boxes join for showing where their union adds little to what they cover, the closest first,
// whether they overlap, lie side by side or one in another; boxes far apart stay apart.
TEST(RegionTest, BoxesJoinForShowingWhereTheirUnionAddsLittle) {
  const Box a{{0, 0}, {20, 20}};
  const struct {
    std::string_view name;
    std::vector<Box> boxes;
    std::vector<Box> joined;
  } cases[] = {
      {"beside", {a, {{30, 0}, {50, 20}}}, {{{0, 0}, {50, 20}}}},
      {"overlapping", {a, {{10, 10}, {30, 30}}}, {{{0, 0}, {30, 30}}}},
      {"inside", {a, {{5, 5}, {10, 10}}}, {a}},
      {"far apart", {a, {{200, 200}, {220, 220}}}, {a, {{200, 200}, {220, 220}}}},
      {"a row and one far off",
       {a, {{200, 300}, {220, 320}}, {{60, 0}, {80, 20}}, {{30, 0}, {50, 20}}},
       {{{0, 0}, {80, 20}}, {{200, 300}, {220, 320}}}},
  };
  for (const auto& [name, boxes, joined] : cases) {
    EXPECT_EQ(JoinNearby(boxes, 1000), joined) << name;
  }
}

/// Frames are drawn into the screen's own picture, which the window then shows whole; or, with
/// the parameter, on an X display, where they are drawn straight into the window's back buffer,
/// and only the parts that changed are shown. Such a test that shares its process with others, or
/// finds no display, runs itself again in a process of its own, on a virtual display if need be.
class DamageTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  ~DamageTest() override { engine.reset(); }

  void SetUp() override {
    // The video is set up once a process, for one driver.
    if (IsOnDisplay() && !CanUseDisplayHere()) {
      _ranElsewhere = true;
      ASSERT_TRUE(RunOnDisplayElsewhere());
      return;
    }
    const std::string_view driver = IsOnDisplay() ? "x11" : "offscreen";
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver() != driver)
        << "an earlier test set the video up for " << SDL_GetCurrentVideoDriver();
    setenv("SDL_VIDEODRIVER", driver.data(), 1);
    // As the game opens it: on a display, without GL, and then with a context of its own.
    window.emplace("Test", kWindow, /*isContextLater=*/true).TakeContext();
    loop.emplace(*window);
    ASSERT_EQ(window->ShowsParts(), IsOnDisplay());
  }

  bool IsOnDisplay() const { return GetParam(); }
  /// The test has then been run in another process, and has nothing left to do here.
  bool RanElsewhere() const { return _ranElsewhere; }

  /// What the frame left: the screen's picture, and on a display the window's whole back buffer
  /// and what the window shows, which must be the same.
  std::vector<Bitmap> ShowChange() {
    loop->ShowFirstPicture();
    std::vector<Bitmap> pictures{renderer.ReadScreen()};
    if (!IsOnDisplay()) return pictures;
    pictures.push_back(ReadBackBuffer(window->GetPixelSize()));
    pictures.push_back(ReadShownWindow());
    EXPECT_TRUE(AreSame(pictures[2], pictures[1])) << "what the window shows";
    EXPECT_TRUE(IsBlackAround(pictures[2], window->GetScreenArea()));
    return pictures;
  }

  /// Whether the last frame was drawn only where it changed.
  bool WasPartial() const {
    float area = 0;
    for (const Box& box : renderer.GetLastDamage()) {
      area += (box.max.x - box.min.x) * (box.max.y - box.min.y);
    }
    return area > 0 && area < 0.5f * kWindow.width * kWindow.height;
  }

  std::optional<Window> window;
  std::optional<WindowLoop> loop;
  Renderer& renderer = Service<Renderer>();

 private:
  bool _ranElsewhere = false;
};

/// A world with a sprite, a camera that draws into a texture, and a canvas of things to change.
constexpr std::string_view kScene = R"(<Object>
  <Camera id="World" layers="1" depth="-1" clear="true" background="#203040"/>
  <Image id="Sprite" layer="1" color="#f80" size="100" pos="-150 -560"/>
  <Camera id="Eye" layers="2" orthographicSize="100" x="3000"/>
  <Image id="Seen" layer="2" color="#f00" size="80" pos="3000 0"/>
  <Canvas>
    <Image color="#336" size="700 1000"/>
    <Image id="Pattern" type="Tiled" color="#ffffff80" size="700 1000"/>
    <Image id="Frame" type="Sliced" size="300 400" pos="-120 -100"/>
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

TEST_P(DamageTest, AFrameDrawnFromItsChangesEqualsTheFrameDrawnWhole) {
  if (RanElsewhere()) return;
  const auto root = Build(kScene);
  const auto get = [&](std::string_view name) { return root->FindDescendant(name); };
  get("Mirror")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({8, 4}, {0, 0}, {6, 3}), "mirrored"));
  get("Keeper")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({75, 133}, {50, 10}, {10, 10}), "keeper"));
  // Many quads, which a small box meets only a few of.
  get("Pattern")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({24, 24}, {4, 4}, {12, 12}), "pattern"));
  // Its cells are clear at the rim, opaque inside and partly clear between.
  get("Figure")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({144, 144}, {32, 32}, {80, 80}), "figure"));
  // Sliced, with a clear rim and an opaque middle.
  get("Frame")->GetComponent<Image>()->SetSprite(
      Sprite(Sprite::Decode(MakePicture({96, 96}, {16, 16}, {64, 64}), "frame").GetTexture(),
             {0, 0, 96, 96}, 1, {24, 24, 24, 24}));
  const auto target = RenderTexture::Create(32, 32);
  get("Eye")->GetComponent<Camera>()->SetTarget(target);
  get("View")->GetComponent<RawImage>()->SetTexture(target);

  // A new size is drawn whole, and a change after it from its changes.
  const auto resize = [&](PixelSize size, Vec2 moverTo) {
    window->Resize(size);
    ShowChange();
    EXPECT_FALSE(WasPartial()) << "a new size is drawn whole";
    get("Mover")->SetAnchoredPosition(moverTo);
  };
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
      {"sliced picture drawn in cells", [&] { get("Frame")->SetAnchoredPosition({-90, -130}); }},
      {"opaque picture under a material that draws as none",
       [&] {
         get("Mover")->GetComponent<Image>()->SetMaterial(Material::Create("Default"));
         get("Mover")->SetAnchoredPosition({-170, 320});
       }},
      // Uploaded in the frame that ends the wait for it, and drawn in the next.
      {"picture that kept the frame waiting",
       [&] {
         const Sprite sprite = Sprite::Decode(MakeNoisePicture(800), "arriving");
         get("Figure")->GetComponent<Image>()->SetSprite(sprite);
         EXPECT_FALSE(renderer.Present());
         ASSERT_TRUE(renderer.IsAwaitingPictures());
         ASSERT_TRUE(sprite.GetTexture()->AwaitDecoding(std::chrono::steady_clock::now() +
                                                        std::chrono::minutes(1)));
       }},
      // Particles all over the screen, each drawn again only where it was and where it is.
      {"particles", [&] { engine->Step(0.2f); }},
      {"resized", [&] { resize({kWindow.width * 2, kWindow.height * 2}, {-200, 300}); }},
      // Of odd sides and another shape, with black beside the screen.
      {"resized to another shape", [&] { resize({401, 517}, {-170, 310}); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const std::vector<Bitmap> before = ShowChange();
    change();
    const std::vector<Bitmap> changed = ShowChange();
    EXPECT_TRUE(WasPartial());
    EXPECT_NE(changed[0].pixels, before[0].pixels);
    if (IsOnDisplay()) SpoilBackBuffer();
    renderer.RedrawWhole();
    Engine::MarkChanged();
    const std::vector<Bitmap> whole = ShowChange();
    EXPECT_FALSE(WasPartial());
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(AreSame(changed[i], whole[i])) << i;
  }
}

// A picture of the screen's size that a camera draws, shown over the whole screen in its place,
// has the very pixels that the camera drew on the screen, soft edges and all, and hides what lies
// under it.
TEST_P(DamageTest, APictureOfTheScreenStandsInForWhatItsCameraDrewThere) {
  if (RanElsewhere()) return;
  const auto root = Build(R"(<Object>
    <Canvas sortingOrder="-10"><Image color="#0f0" fill="0"/></Canvas>
    <Camera id="Part"/>
    <Canvas camera="#Part">
      <CanvasScaler attach="true"/>
      <Image id="Scenery" fill="0"/>
      <Image id="Figure" size="300" pos="20 -60" rotation="15" scale="1.3"/>
      <Image color="#ffffff80" size="200 90" pos="-40 200" rotation="-25"/>
    </Canvas>
    <Camera id="Shows" active="false"/>
    <Canvas camera="#Shows"><CanvasScaler attach="true"/><RawImage id="Picture" fill="0"/></Canvas>
    <Canvas sortingOrder="5"><Image color="#000000c4" size="300" rotation="5"/></Canvas>
  </Object>)");
  const auto get = [&](std::string_view name) { return root->FindDescendant(name); };
  get("Scenery")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakeNoisePicture(800), "scenery"));
  get("Figure")->GetComponent<Image>()->SetSprite(
      Sprite::Decode(MakePicture({144, 144}, {32, 32}, {80, 80}), "figure"));
  // The first picture is batched before its pictures are on the graphics card: the figure is then
  // drawn whole or in its squares, as its decoding ended before the scenery's or with it, and the
  // two differ by a level here and there along its edges. Drawn again, it is cut as from now on.
  ShowChange();
  renderer.RedrawWhole();
  Engine::MarkChanged();
  const std::vector<Bitmap> drawn = ShowChange();

  const std::shared_ptr<RenderTexture> picture = renderer.CreateScreenPicture("test");
  get("Part")->GetComponent<Camera>()->SetTarget(picture);
  RawImage& shown = *get("Picture")->GetComponent<RawImage>();
  shown.SetTexture(picture);
  if (picture->IsBottomRowFirst()) shown.SetUvRect({0, 1, 1, -1});
  get("Shows")->SetActive(true);
  const std::vector<Bitmap> standIn = ShowChange();
  EXPECT_TRUE(picture->IsOpaque());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(AreSame(standIn[i], drawn[i])) << i;
}

// A picture that hides the whole screen stands in for clearing it, but only while it is there.
TEST_P(DamageTest, WhatHidesTheScreenIsDrawnInPlaceOfTheBackground) {
  if (RanElsewhere()) return;
  const auto root = Build(R"(<Canvas>
    <Image id="Cover" color="#246" fill="0"/><Image id="Mover" color="#f00" size="120"/>
  </Canvas>)");
  const auto mover = root->FindDescendant("Mover");
  // The first picture blends even what is opaque, over whatever the window held before.
  if (IsOnDisplay()) SpoilBackBuffer();
  const Bitmap before = ShowChange()[0];
  EXPECT_EQ(before.GetPixel(0, 0), 0x224466ffu);
  mover->SetAnchoredPosition({40, 60});
  const Bitmap changed = ShowChange()[0];
  EXPECT_TRUE(WasPartial());
  EXPECT_NE(changed.pixels, before.pixels);
  renderer.RedrawWhole();
  Engine::MarkChanged();
  EXPECT_TRUE(AreSame(ShowChange()[0], changed));

  root->FindDescendant("Cover")->SetActive(false);
  EXPECT_EQ(ShowChange()[0].GetPixel(0, 0), 0x000000ffu);
}

// A frame whose rim pulses around a clear middle, over a picture, draws again only its rim, though
// its sides cover most of its box and meet at its corners.
TEST_P(DamageTest, APulsingFrameDrawsAgainOnlyItsRim) {
  if (RanElsewhere()) return;
  const auto root = Build(R"(<Canvas>
    <Image color="#246" fill="0"/>
    <Image color="#f80" size="300"/>
    <Image id="Rim" type="Sliced" size="500" borderScale="1.75"/>
  </Canvas>)");
  Image& rim = *root->FindDescendant("Rim")->GetComponent<Image>();
  rim.SetSprite(Sprite(Sprite::Decode(MakeRing(192, 4, 16), "rim").GetTexture(), {0, 0, 192, 192},
                       1, {48, 48, 48, 48}));
  // The first frame is batched before the picture's cells are known.
  ShowChange();
  rim.SetAlpha(0.8f);
  ShowChange();
  rim.SetAlpha(0.6f);
  const std::vector<Bitmap> changed = ShowChange();
  EXPECT_TRUE(WasPartial());
  const Vec2 middle = window->GetScreenArea().max - window->GetScreenArea().min;
  for (const Box& box : renderer.GetLastDamage()) {
    EXPECT_FALSE(box.Contains(middle / 2.0f)) << box.min.x << ", " << box.min.y;
  }
  if (IsOnDisplay()) SpoilBackBuffer();
  renderer.RedrawWhole();
  Engine::MarkChanged();
  const std::vector<Bitmap> whole = ShowChange();
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(AreSame(changed[i], whole[i])) << i;
}

/// Only a window on a display can be covered.
using WindowDamageTest = DamageTest;

// What the window showed is lost where another covered it, and a change is drawn in the same frame.
TEST_P(WindowDamageTest, AnUncoveredWindowShowsItsWholePictureAgain) {
  if (RanElsewhere()) return;
  const auto root = Build(R"(<Canvas>
    <Image color="#246" fill="0"/><Image id="Mover" color="#f00" size="120"/>
  </Canvas>)");
  ShowChange();
  CoverAndUncoverWindow();
  root->FindDescendant("Mover")->SetAnchoredPosition({40, 60});
  ShowChange();
  EXPECT_TRUE(WasPartial());
}

// What changes where nothing of it is seen draws nothing, frame after frame: hidden, clipped away
// or faded out whole; what is hidden does not even mark the screen changed. Shown, the same
// animation is drawn in every frame.
TEST_P(DamageTest, AnAnimationThatIsNotSeenDrawsNothing) {
  if (RanElsewhere()) return;
  const auto root = Build(R"(<Canvas>
    <Image color="#246" fill="0"/>
    <Object id="Shelf" active="false"><Image id="Hidden" color="#ff0" size="100" pos="200 300"/></Object>
    <Mask size="100" pos="-200 -200"><Image id="Clipped" color="#f0f" size="80" pos="300 0"/></Mask>
    <CanvasGroup id="Veil" alpha="0"><Image id="Faded" color="#0ff" size="100" pos="200 -200"/></CanvasGroup>
  </Canvas>)");
  const auto get = [&](std::string_view name) { return root->FindDescendant(name); };
  const struct {
    std::string_view name;
    std::string_view animated;
    std::function<void()> show;
  } cases[] = {
      {"hidden", "Hidden", [&] { get("Shelf")->SetActive(true); }},
      {"clipped away", "Clipped", [&] { get("Clipped")->SetAnchoredPosition({0, 0}); }},
      {"faded out", "Faded", [&] { get("Veil")->GetComponent<CanvasGroup>()->SetAlpha(1); }},
  };
  ShowChange();
  // From here the test draws each frame itself, to know whether it drew.
  loop.reset();
  const auto countDrawn = [&](int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      engine->Step(kFrame);
      drawn += renderer.Present() ? 1 : 0;
    }
    return drawn;
  };
  for (const auto& [name, animated, show] : cases) {
    SCOPED_TRACE(name);
    const Tween tween = TweenColor(get(animated)->GetComponent<Image>(), Color{0, 0, 1}, 1)
                            .SetLoops(Tween::kForever, LoopType::Yoyo);
    const uint64_t changes = Engine::GetChangeCount();
    EXPECT_EQ(countDrawn(10), 0);
    if (name == "hidden") EXPECT_EQ(Engine::GetChangeCount(), changes);
    show();
    EXPECT_EQ(countDrawn(10), 10);
    tween.Kill();
  }
}

std::string NamePath(const testing::TestParamInfo<bool>& info) {
  return info.param ? "OnDisplay" : "InItsOwnPicture";
}

INSTANTIATE_TEST_SUITE_P(Drawn, DamageTest, testing::Bool(), NamePath);
INSTANTIATE_TEST_SUITE_P(Drawn, WindowDamageTest, testing::Values(true), NamePath);

}  // namespace
}  // namespace meridian
