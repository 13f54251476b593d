#include "platform/graphics/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/camera_capture.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window_loop.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_errors.h"
#include "tests/support/window_pictures.h"

namespace meridian {
namespace {

class WindowTest : public EngineTest {
 protected:
  ~WindowTest() override { engine.reset(); }

  Window window{"Test", PixelSize{180, 360}};
};

TEST_F(WindowTest, OnlyAChangedFrameIsDrawn) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  loop.Run(2);
  EXPECT_NEAR(root->GetSize().y, 1500, 0.01);
  EXPECT_EQ(window.GetEventToScreen().Apply(Vec2{10, 20}), Vec2(10, 340));

  auto& renderer = Service<Renderer>();
  EXPECT_FALSE(renderer.Present());
  root->GetComponentInChildren<Image>()->SetAlpha(0.5f);
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.Present());
}

TEST_F(WindowTest, OnlyEventsThatMayHaveSpoiledTheWindowShowItsPictureAgain) {
  WindowLoop loop(window);
  Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  loop.Run(2);
  const auto push = [&](Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = window.GetId();
    SDL_PushEvent(&event);
    const std::uint64_t before = Engine::GetChangeCount();
    loop.Step(0);
    return Engine::GetChangeCount() != before;
  };
  for (Uint8 kept : {SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_GAINED,
                     SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED}) {
    EXPECT_FALSE(push(kept)) << int(kept);
  }
  for (Uint8 spoiled : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
    EXPECT_TRUE(push(spoiled)) << int(spoiled);
  }
}

// Out of focus the window goes on at a quarter of its rate, as a desktop game does, and comes back
// to the full rate as soon as it has the focus again, not at its next slow frame.
TEST_F(WindowTest, OutOfFocusTheFramesComeAtABackgroundRateUntilTheFocusReturns) {
  using Clock = std::chrono::steady_clock;
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  // Something moves, so that the frames come at their rate rather than rest.
  Tween::Run(root, 100, [](float) {});
  const auto focus = [&](bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = window.GetId();
    SDL_PushEvent(&event);
  };
  const auto framesIn = [&](double seconds) {
    const int64_t before = loop.GetFramesRun();
    loop.RunFor(seconds);
    return loop.GetFramesRun() - before;
  };
  // The first frames pay for the window's start, which a busy machine makes long.
  loop.Run(3);
  const int64_t focused = framesIn(0.6);
  focus(false);
  loop.Step(0);
  EXPECT_FALSE(loop.IsFocused());
  const int64_t unfocused = framesIn(0.6);
  // The background rate is a ceiling, which holds however busy the machine; below it the frames
  // come as fast as it lets them, so they are fewer than focused only where it allowed more.
  const double background = 0.6 * Engine::Get().Display.targetFrameRate / 4;
  EXPECT_LE(unfocused, background + 2);
  EXPECT_GE(unfocused, 1);
  if (focused > background + 2) EXPECT_LT(unfocused, focused);

  // Another window's focus is its own.
  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  other.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  other.window.windowID = window.GetId() + 1;
  SDL_PushEvent(&other);
  loop.Step(0);
  EXPECT_FALSE(loop.IsFocused());

  // At a frame a second the background frames lie four seconds apart: the focus coming back
  // ends that wait rather than its end, on a machine however busy.
  const int rate = Engine::Get().Display.targetFrameRate;
  Engine::Get().Display.targetFrameRate = 1;
  Clock::time_point pushed{};
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pushed = Clock::now();
    focus(true);
  });
  loop.Run(1);
  const Clock::time_point returned = Clock::now();
  later.join();
  loop.Step(0);
  Engine::Get().Display.targetFrameRate = rate;
  EXPECT_TRUE(loop.IsFocused());
  EXPECT_LT(returned - pushed, std::chrono::seconds(1));
}

// Where nothing moves the loop sleeps, as a desktop program does, until an event or the next
// timer; either wakes it long before the run ends, and its clock counts the time it slept.
TEST_F(WindowTest, AStillWindowSleepsUntilAnEventOrATimer) {
  using Clock = std::chrono::steady_clock;
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  std::vector<Clock::time_point> frames;
  engine->On(Phase::Input).AddListener(root, [&] { frames.push_back(Clock::now()); });
  const auto firstFrameAfter = [&](Clock::time_point moment) {
    const auto found = std::ranges::find_if(frames, [&](auto frame) { return frame >= moment; });
    return found == frames.end() ? std::chrono::seconds(10) : *found - moment;
  };
  // A loop that slept through would wake only at the run's end, a second or more later; a busy
  // machine may be late by a few of its time slices.
  const auto soon = std::chrono::milliseconds(300);

  loop.Run(3);
  const double clockBefore = Time::Now();
  const Clock::time_point wallBefore = Clock::now();
  frames.clear();
  loop.RunFor(0.6);
  const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
  EXPECT_LE(frames.size(), 3u);
  EXPECT_GE(wall, 0.6);
  EXPECT_NEAR(Time::Now() - clockBefore, wall, 0.05);

  // A timer.
  struct Timed : Component {
    Routine After(float seconds, Clock::time_point& at) {
      co_await Seconds(seconds);
      at = Clock::now();
    }
  };
  Clock::time_point due{};
  Clock::time_point fired{};
  const Ref<Timed> timed = root->AddComponent<Timed>();
  due = Clock::now() + std::chrono::milliseconds(300);
  timed->StartRoutine(timed->After(0.3f, fired));
  frames.clear();
  loop.RunFor(1.5);
  ASSERT_NE(fired, Clock::time_point{});
  EXPECT_GE(fired - due, -std::chrono::milliseconds(5));
  EXPECT_LT(fired - due, soon);
  EXPECT_LE(frames.size(), 6u);

  // An event from another thread, as the window's own come.
  frames.clear();
  Clock::time_point pushed{};
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pushed = Clock::now();
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
  });
  loop.RunFor(1.5);
  later.join();
  EXPECT_LT(firstFrameAfter(pushed), soon);
}

// A timer wakes a still window in the frame of its moment rather than one frame late, so that what
// falls due again and again keeps its pace: the rest is counted from the start of the frame, before
// its work and its wait for the next frame's turn.
TEST_F(WindowTest, AStillWindowWakesForATimerInTheFrameOfItsMoment) {
  struct Ticker : Component {
    void Update() override {
      if (!Time::HasReached(next)) return;
      late.push_back(Time::Now() - next);
      next += 0.1;
      // It moves something, so that an ordinary frame follows before the rest.
      Engine::MarkChanged();
    }
    bool CanRest() override {
      Engine::WakeAt(next);
      return true;
    }
    double next = 0;
    std::vector<double> late;
  };
  engine->Display.targetFrameRate = 30;
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  loop.Run(3);
  const Ref<Ticker> ticker = root->AddComponent<Ticker>();
  ticker->next = Time::Now() + 0.1;
  loop.RunFor(1.05);
  std::vector<double> late = ticker->late;
  ASSERT_GE(late.size(), 5u);
  // A busy machine may be late now and then; a frame late in each (0.033) is what this looks for.
  std::ranges::nth_element(late, late.begin() + late.size() / 2);
  EXPECT_LT(late[late.size() / 2], 0.02);
}

// A quick tap's press and release may reach a still window together. The release waits for the
// frame after the press, which must come at once even where the press changed nothing.
TEST_F(WindowTest, AStillWindowTakesATapsReleaseInTheFrameAfterItsPress) {
  using Clock = std::chrono::steady_clock;
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  Clock::time_point released{};
  engine->On(Phase::Update).AddListener(root, [&] {
    if (Input::WasPointerReleased()) released = Clock::now();
  });
  loop.Run(3);
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.windowID = window.GetId();
    event.button.x = 90;
    event.button.y = 180;
    SDL_PushEvent(&event);
  }
  const Clock::time_point pushed = Clock::now();
  // Only the run's end would take a release that the loop slept through.
  loop.RunFor(1.5);
  ASSERT_NE(released, Clock::time_point{});
  EXPECT_LT(released - pushed, std::chrono::milliseconds(300));
}

TEST_F(WindowTest, APictureThatIsStillDecodingHoldsBackItsFrameAndNotTheGame) {
  constexpr int kSide = 3000;
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image fill="0"/></Canvas>)");
  const Bitmap large{kSide, kSide, std::vector<uint8_t>(kSide * kSide * Bitmap::kChannels, 255)};
  root->GetComponentInChildren<Image>()->SetSprite(Sprite::Decode(large.EncodePng(), "large"));

  auto& renderer = Service<Renderer>();
  EXPECT_FALSE(renderer.Present());
  EXPECT_TRUE(renderer.IsAwaitingPictures());
  while (!renderer.Present()) ASSERT_TRUE(renderer.IsAwaitingPictures());
  EXPECT_FALSE(renderer.IsAwaitingPictures());
}

// So that a new screen's uploads and its first drawing do not add up in one frame.
TEST_F(WindowTest, TheFrameThatEndsAWaitForAPictureLeavesItsDrawingToTheNext) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/></Canvas>)");
  loop.ShowFirstPicture();
  const Sprite sprite = Sprite::Decode(MakeNoisePicture(800), "noise");
  root->GetComponentInChildren<Image>()->SetSprite(sprite);

  auto& renderer = Service<Renderer>();
  EXPECT_FALSE(renderer.Present());
  ASSERT_TRUE(renderer.IsAwaitingPictures());
  ASSERT_TRUE(sprite.GetTexture()->AwaitDecoding(std::chrono::steady_clock::now() +
                                                 std::chrono::minutes(1)));
  EXPECT_FALSE(renderer.Present());
  EXPECT_TRUE(renderer.IsAwaitingPictures());
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.IsAwaitingPictures());
}

// With nothing to upload, a frame that took longer than the upload time to batch still draws: left
// to the next frame, it would take as long again, and never be drawn.
TEST_F(WindowTest, AFrameWithNothingToUploadDrawsHoweverLongItTookToBatch) {
  using namespace std::chrono_literals;
  WindowLoop loop(window);
  auto& renderer = Service<Renderer>();
  loop.ShowFirstPicture();
  // As many widgets as it takes for batching to outlast the upload time on this machine.
  for (int count = 4096;; count *= 2) {
    SCOPED_TRACE(count);
    std::string xml = "<Canvas>";
    for (int i = 0; i < count; ++i) xml += R"(<Image color="#3a6" size="2"/>)";
    const auto root = Build(xml + "</Canvas>");
    const auto start = std::chrono::steady_clock::now();
    const bool isDrawn = renderer.Present();
    const bool tookLong = std::chrono::steady_clock::now() - start >= 20ms;
    root->Destroy();
    if (!tookLong) {
      ASSERT_TRUE(isDrawn);
      ASSERT_LT(count, 1 << 20) << "batching never took long enough";
      continue;
    }
    EXPECT_TRUE(isDrawn);
    EXPECT_FALSE(renderer.IsAwaitingPictures());
    break;
  }
}

// A large picture reaches the graphics card a band of rows at a time, over frames, or at once where
// drawing cannot wait, and shows as the same pixels uploaded whole do.
TEST_F(WindowTest, ALargePictureComesInBandsAndLooksAsTheWholeDoes) {
  // Large enough to come in bands, and shown at more than half its size.
  constexpr int kWidth = 351;
  constexpr int kHeight = 713;
  Bitmap picture{kWidth, kHeight};
  for (int i = 0; i < kWidth * kHeight; ++i) {
    picture.pixels.insert(picture.pixels.end(),
                          {static_cast<uint8_t>(i % kWidth * 3), static_cast<uint8_t>(i / kWidth),
                           static_cast<uint8_t>(i * 7), 255});
  }
  const std::string file = picture.EncodePng();
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image fill="0"/></Canvas>)");
  const Ref<Image> image = root->GetComponentInChildren<Image>();
  image->SetSprite(Sprite(Texture::Create(picture)));
  loop.ShowFirstPicture();
  auto& renderer = Service<Renderer>();
  const Bitmap whole = renderer.Capture();

  image->SetSprite(Sprite::Decode(file, "in frames"));
  while (!renderer.Present()) ASSERT_TRUE(renderer.IsAwaitingPictures());
  EXPECT_TRUE(renderer.Capture().pixels == whole.pixels);

  image->SetSprite(Sprite::Decode(file, "at once"));
  EXPECT_TRUE(renderer.Capture().pixels == whole.pixels);

  std::string damaged = file;
  damaged.replace(damaged.size() / 2, 8, 8, '!');
  image->SetSprite(Sprite::Decode(damaged, "damaged"));
  ExpectError("Cannot decode the picture \"damaged\"");
  while (!renderer.Present()) ASSERT_TRUE(renderer.IsAwaitingPictures());
  EXPECT_EQ(renderer.Capture().GetPixel(90, 180), 0x000000ffu);
}

TEST_F(WindowTest, NewGlyphsComeFromAnotherThreadAndNoFrameOrCaptureLacksThem) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Text text="鐘" fontSize="300" fill="0"/></Canvas>)");
  const Ref<Text> label = root->GetComponentInChildren<Text>();
  auto& renderer = Service<Renderer>();
  loop.ShowFirstPicture();
  EXPECT_EQ(renderer.BuildBatches(GetDrawList()), 1u);

  label->SetText("塔");
  EXPECT_EQ(renderer.BuildBatches(GetDrawList()), 0u);
  const Bitmap early = renderer.Capture();
  while (!renderer.Present()) ASSERT_TRUE(renderer.IsAwaitingPictures());
  EXPECT_EQ(renderer.BuildBatches(GetDrawList()), 1u);
  EXPECT_TRUE(early.pixels == renderer.Capture().pixels);
}

TEST_F(WindowTest, APhotographsPicturesAreReadiedOverFramesAheadOfIt) {
  constexpr int kSide = 1500;
  WindowLoop loop(window);
  const auto root = Build(R"(<Object>
    <Camera id="Eye" layers="1" orthographicSize="100" x="1000" active="false"/>
    <Image id="Left" layer="1" size="100 200" pos="950 0"/>
    <Image id="Right" layer="1" size="100 200" pos="1050 0"/>
  </Object>)");
  const auto paint = [&](std::string_view name, uint8_t red) {
    Bitmap bitmap{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) {
      bitmap.pixels.insert(bitmap.pixels.end(), {red, 0, 0, 255});
    }
    root->Find(name)->GetComponent<Image>()->SetSprite(
        Sprite::Decode(bitmap.EncodePng(), std::string(name)));
  };
  paint("Left", 255);
  paint("Right", 128);
  loop.ShowFirstPicture();
  // The camera is off, so that the window shows neither picture: only the photograph asks for them.
  Camera& eye = *root->Find("Eye")->GetComponent<Camera>();
  const auto target = RenderTexture::Create(16, 16);
  EXPECT_FALSE(PreloadForCapture(eye, target));
  auto& renderer = Service<Renderer>();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int frames = 1;
  while (!PreloadForCapture(eye, target)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    renderer.Present();
    ++frames;
  }
  // One upload in each frame.
  EXPECT_GE(frames, 3);
  EXPECT_EQ(eye.GetTarget(), nullptr);
  Bitmap pixels;
  CaptureCameraInto(eye, target, pixels);
  EXPECT_EQ(pixels.GetPixel(4, 8), 0xff0000ffu);
  EXPECT_EQ(pixels.GetPixel(12, 8), 0x800000ffu);
}

// So that the frame that begins to uncover a screen draws it, rather than also waiting for it. A
// camera on the screen that draws into a picture has drawn there too, in a call of its own.
TEST_F(WindowTest, WhatACoverHidesIsReadiedUnderItAndDrawnAtOnceWhenItClears) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Object>
    <Camera id="Eye" layers="1" orthographicSize="100" x="1000"/>
    <Image id="Seen" layer="1" color="#f00" size="200" pos="1000 0"/>
    <Canvas>
      <Image id="Beneath" fill="0"/>
      <Text text="鐘" fontSize="200" fill="0"/>
      <RawImage id="View" size="100"/>
      <Image id="Cover" color="#000" fill="0"/>
      <Image id="Above" size="100"/>
    </Canvas>
  </Object>)");
  // The one beneath takes many frames to decode; the one above is too large to be spared when
  // room is made for it.
  const auto paint = [&](const char* name, int side) {
    const Bitmap white{side, side, std::vector<uint8_t>(side * side * Bitmap::kChannels, 255)};
    root->FindDescendant(name)->GetComponent<Image>()->SetColor(Color::White());
    root->FindDescendant(name)->GetComponent<Image>()->SetSprite(
        Sprite::Decode(white.EncodePng(), name));
  };
  paint("Beneath", 3000);
  paint("Above", 1000);
  const auto target = RenderTexture::Create(16, 16);
  root->FindDescendant("Eye")->GetComponent<Camera>()->SetTarget(target);
  root->FindDescendant("View")->GetComponent<RawImage>()->SetTexture(target);
  loop.ShowFirstPicture();
  auto& renderer = Service<Renderer>();
  EXPECT_EQ(renderer.ReadPixels(*target).GetPixel(8, 8), 0xff0000ffu);
  // The camera keeps what it drew rather than decode its new picture at once, on this thread.
  paint("Seen", 2000);
  renderer.Present();
  EXPECT_EQ(renderer.ReadPixels(*target).GetPixel(8, 8), 0xff0000ffu);
  const Ref<Image> cover = root->FindDescendant("Cover")->GetComponent<Image>();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  uint64_t drawnAt = target->GetStamp();
  while (!renderer.PreloadUncovered(*cover)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    EXPECT_FALSE(renderer.Present());
    drawnAt = target->GetStamp();
  }
  EXPECT_EQ(target->GetStamp(), drawnAt) << "drawn in the call that answered";
  EXPECT_EQ(renderer.ReadPixels(*target).GetPixel(8, 8), 0xffffffffu);
  for (const char* name : {"Beneath", "Above", "Seen"}) {
    Texture& picture = *root->FindDescendant(name)->GetComponent<Image>()->GetSprite().GetTexture();
    EXPECT_TRUE(renderer.Preload(picture)) << name << " is not on the graphics card";
  }
  EXPECT_EQ(renderer.Capture().GetPixel(5, 5), 0x000000ffu);

  cover->SetAlpha(0.5f);
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.IsAwaitingPictures());
  EXPECT_NEAR(renderer.Capture().GetPixel(5, 5) >> 24, 128, 1);
}

// Their uploads are part of drawing a frame, which is how they are counted.
TEST_F(WindowTest, WhatACoverHidesReachesTheGraphicsCardOnlyInTheDrawingOfAFrame) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas>
    <Image id="Beneath" fill="0"/>
    <Image id="Cover" color="#000" fill="0"/>
  </Canvas>)");
  const Bitmap white{16, 16, std::vector<uint8_t>(16 * 16 * Bitmap::kChannels, 255)};
  const Ref<Image> beneath = root->Find("Beneath")->GetComponent<Image>();
  beneath->SetSprite(Sprite::Decode(white.EncodePng(), "beneath"));
  loop.ShowFirstPicture();
  auto& renderer = Service<Renderer>();
  const Ref<Image> cover = root->Find("Cover")->GetComponent<Image>();

  EXPECT_FALSE(renderer.PreloadUncovered(*cover));
  const Texture& picture = *beneath->GetSprite().GetTexture();
  ASSERT_TRUE(picture.AwaitDecoding(std::chrono::steady_clock::now() + std::chrono::seconds(20)));
  EXPECT_FALSE(renderer.PreloadUncovered(*cover)) << "it was uploaded outside a frame's drawing";
  EXPECT_FALSE(renderer.Present());
  EXPECT_TRUE(renderer.PreloadUncovered(*cover));
}

// A picture that cannot be decoded, or one whose object goes before the next frame, holds the
// cover no longer than the frames that find them so.
TEST_F(WindowTest, ABrokenOrVanishedPictureUnderACoverDoesNotHoldItUp) {
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas>
    <Image id="Broken" fill="0"/>
    <Image id="Going" fill="0"/>
    <Image id="Cover" color="#000" fill="0"/>
  </Canvas>)");
  const Bitmap white{64, 64, std::vector<uint8_t>(64 * 64 * Bitmap::kChannels, 255)};
  std::string broken = white.EncodePng();
  broken.resize(broken.size() / 2);
  ExpectError("Cannot decode the picture \"broken\"");
  root->Find("Broken")->GetComponent<Image>()->SetSprite(Sprite::Decode(broken, "broken"));
  root->Find("Going")->GetComponent<Image>()->SetSprite(Sprite::Decode(white.EncodePng(), "going"));
  loop.ShowFirstPicture();
  auto& renderer = Service<Renderer>();
  const Ref<Image> cover = root->Find("Cover")->GetComponent<Image>();
  EXPECT_FALSE(renderer.PreloadUncovered(*cover));
  root->Find("Going")->Destroy();
  for (int frame = 0; !renderer.PreloadUncovered(*cover); ++frame) {
    ASSERT_LT(frame, 200);
    loop.Step(0);
  }
}

TEST_F(WindowTest, ShadersWarmUpAfterTheFirstPictureAndTheWindowNamesTheKindsNotListed) {
  constexpr std::string_view kNotListed = "not warmed up";
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image color="#f00" fill="0"/><Text text="A"/></Canvas>)");
  auto& renderer = Service<Renderer>();
  std::vector<DrawKind> kinds;
  for (const char* text : {"Default rgba-PxP", "Default r8-PxP", "Default rgba-NxP-mip rgba-PxN",
                           "Meridian/StoryDriver/GenericImage rgba-NxN-mip-repeat"}) {
    kinds.push_back(DrawKind::Parse(text).value());
  }
  renderer.WarmUp(kinds);
  loop.ShowFirstPicture();
  EXPECT_TRUE(renderer.IsWarmingUp());
  // Each kind for the window, then for drawing into a picture.
  for (size_t frame = 0; frame < 2 * kinds.size(); ++frame) {
    EXPECT_TRUE(renderer.IsWarmingUp());
    EXPECT_FALSE(renderer.Present());
  }
  EXPECT_FALSE(renderer.IsWarmingUp());
  EXPECT_EQ(CountLogLines(std::string(kNotListed)), 0);
  root->GetComponentInChildren<Image>()->SetMaterial(Material::Create("Additive"));
  EXPECT_TRUE(renderer.Present());
  EXPECT_EQ(CountLogLines(std::string(kNotListed) + ": Additive rgba-PxP"), 1);
}

TEST_F(WindowTest, ALargePictureIsSmoothedOnceItIsShownSmall) {
  // One white column in eight: plain filtering would miss them all, or most of them.
  constexpr int kSide = 720;
  Bitmap stripes{kSide, kSide, std::vector<uint8_t>(kSide * kSide * Bitmap::kChannels)};
  for (int i = 0; i < kSide * kSide; i += 8) {
    std::fill_n(&stripes.pixels[i * Bitmap::kChannels], Bitmap::kChannels, 255);
  }
  WindowLoop loop(window);
  const auto root = Build(R"(<Canvas><Image size="3000"/></Canvas>)");
  const Ref<Image> image = root->GetComponentInChildren<Image>();
  image->SetSprite(Sprite::Decode(stripes.EncodePng(), "stripes"));
  loop.ShowFirstPicture();
  EXPECT_TRUE(image->GetSprite().GetTexture()->LacksMipmaps());

  image->Object().SetLocalScale(Vec3(0.125f));
  loop.ShowFirstPicture();
  const uint32_t red = Service<Renderer>().Capture().GetPixel(90, 180) >> 24;
  EXPECT_NEAR(red, 255 / 8, 4);
}

TEST_F(WindowTest, OnlyWhatHidesTheWholeScreenSparesTheDrawingBelow) {
  const std::pair<std::string, size_t> drawCallsByCover[] = {
      {R"(fill="0")", 1},
      {R"(fill="0" color="#fffffff0")", 2},
      {R"(fill="0 0 4 0")", 2},
      {R"(size="1000" rotation="45")", 2},
      {R"(fill="0" material="Additive")", 2},
      {R"(fill="0" sprite="Theme/glow")", 2},
  };
  for (const auto& [cover, drawCalls] : drawCallsByCover) {
    const auto root = Build(R"(<Canvas><Text text="A"/><Image )" + cover + "/></Canvas>");
    engine->Step(0);
    EXPECT_EQ(Service<Renderer>().BuildBatches(GetDrawList()), drawCalls) << cover;
    root->SetActive(false);
  }
}

}  // namespace
}  // namespace meridian
