/*
 * Plays commands on a rehearsal stage and checks what its layers, images, animations and effects
 * look like afterwards. Tests queue commands on the stage, step the engine until these have been
 * worked off, and then read the layers through the driver's context. Effects can outlive the
 * command that started them, because they go on among the context's asynchronous commands, so a
 * test has to choose whether to wait for the queue alone or for these as well. Some tests look at
 * single frames, where the exact number of steps matters.
 */
#include <glm/geometric.hpp>

#include "platform/animation/particle_system.h"
#include "platform/animation/sprite_animation.h"
#include "platform/graphics/render/renderer.h"
#include "story/content/playback/generators/generators.h"
#include "story/driver/stage/animations/animation_manager.h"
#include "story/driver/stage/animations/ss_animation.h"
#include "story/driver/stage/effects/animation_effect.h"
#include "story/driver/stage/effects/color_effects.h"
#include "story/driver/stage/effects/motion_effects.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/raw_image.h"
#include "story/driver/stage/layers/overlay_layers.h"
#include "tests/support/core_test.h"
#include "tools/drive/rehearsal.h"

namespace meridian::story {
namespace {

using drive::Rehearsal;

class StageTest : public CoreTest {
 protected:
  // The wait happens here and not in a constructor because a fatal ASSERT returns from its
  // function, which GoogleTest allows only where the return type is void.
  void SetUp() override { Play(); }

  void Play() {
    ASSERT_TRUE(StepUntil([this] { return stage->HasCaughtUp(); }, 60));
  }
  // Play comes first because effects still in the queue have not yet reached AsyncCommands, which
  // would look empty too early.
  void PlayOut() {
    Play();
    ASSERT_TRUE(StepUntil([this] { return Context().AsyncCommands.IsEmpty(); }, 60));
  }
  void ShowKeeper(const std::string& code = "12", const std::string& expression = "no") {
    stage->Add<CharaImageCommand>(std::vector{Rehearsal::Keeper("center", code, expression)});
    Play();
  }

  NovelContext& Context() { return stage->GetDriver().GetContext(); }
  IImageLayer& Layer(std::string_view name) {
    return *Context().GetLayerManager().Find<IImageLayer>(name);
  }
  Ref<CharacterImage2D> Keeper() { return Layer("center").GetImage().As<CharacterImage2D>(); }
  template <class T>
  size_t CountShown() {
    return stage->Object().GetComponentsInChildren<T>().size();
  }

  /// All that an effect may change of a layer.
  auto StateOf(std::string_view name) {
    IImageLayer& layer = Layer(name);
    const Ref<INovelImage> image = layer.GetImage();
    return std::tuple(image && image->Object().IsActive(), layer.GetPosition(), layer.GetScale(),
                      layer.GetRotation(), layer.GetProperty());
  }

  Ref<Rehearsal> stage = Rehearsal::Create();
};

TEST_F(StageTest, EveryEffectEndsAlikeWhetherItRunsOutOrIsTapped) {
  const char* layer = "center";
  const Vec3 one(1);
  const Vec3 large(2, 2, 1);
  const std::function<void()> effects[] = {
      [&] { stage->AddEffect<FadeEffect>(layer, 0, 0.7f, 0.5f); },
      [&] { stage->AddEffect<FadeEffect>(layer, 1, 0, 0.5f); },
      [&] { stage->AddEffect<FlashEffect>(layer, 0.6f); },
      [&] { stage->AddEffect<MonochromeEffect>(layer, Color::Black(), Color::White(), 0.5f); },
      [&] {
        stage->AddEffect<MonochromeEffect>(layer, Color::Black(), Color::White(), 0);
        stage->AddEffect<MonochromeEffect>(layer, 0.5f);
      },
      [&] { stage->AddEffect<SaturationEffect>(layer, Color::White(), 0, 1, 0.5f); },
      [&] { stage->AddEffect<MoveEffect>(layer, ImagePosition::LeftOfOutside, 0.5f); },
      [&] { stage->AddEffect<BezierMoveEffect>(layer, ImagePosition::TopFit, 0.5f); },
      [&] { stage->AddEffect<RotateShakeEffect>(layer, 2, 2, 0.05f); },
      [&] { stage->AddEffect<TranslateShakeEffect>(layer, 20, 20, 0.5f, 0.016f); },
      [&] { stage->AddEffect<ZoomEffect>(layer, ZoomEffect::Type::ZoomOut, one, large, 0.5f); },
      [&] { stage->AddEffect<ZoomEffect>(layer, ZoomEffect::Type::ZoomIn, one, large, 0.5f); },
  };
  for (const auto& addEffect : effects) {
    SCOPED_TRACE(&addEffect - effects);
    const auto play = [&](bool tap) {
      stage->Add<LayerCommand>(layer, LayerCommand::Kind::Clear);
      ShowKeeper();
      addEffect();
      // Three frames are a tenth of a second, enough to start the effect but not to finish it, so
      // the tap interrupts something that is still running.
      Step(3);
      EXPECT_FALSE(Context().AsyncCommands.IsEmpty());
      // The tap has to finish the effect at once, as no frame is stepped before the check below.
      if (tap) stage->GetDriver().OnPointerClick();
      if (!tap) PlayOut();
      EXPECT_TRUE(Context().AsyncCommands.IsEmpty());
      auto state = StateOf(layer);
      ColorProperty& color = std::get<ColorProperty>(state);
      // While the flag is off the ratio counts for nothing, so a difference there is levelled out
      // before comparing.
      if (!color.SaturationFlag) color.SaturationRatio = 0;
      return state;
    };
    // C++ does not fix which of the two calls runs first, and it does not matter because each
    // begins by clearing the layer.
    EXPECT_TRUE(play(false) == play(true));
  }
}

TEST_F(StageTest, TheBackgroundAfterAFadeOutIsVisible) {
  stage->AddBackground("bg_hall");
  stage->AddEffect<FadeEffect>("bg", 1, 0, 0.52f);
  PlayOut();
  EXPECT_FALSE(Layer("bg").GetImage());
  stage->AddBackground("bg_garden");
  Play();
  EXPECT_EQ(Layer("bg").GetProperty().Opacity, 1);
  EXPECT_EQ(CountShown<RawImage2D>(), 1);
}

TEST_F(StageTest, OnlyTheBackgroundThatPaledStaysWhite) {
  stage->AddBackground("bg_hall");
  stage->AddEffect<SaturationEffect>("bg", Color::White(), 0, 1, 0);
  stage->AddBackground("bg_hall");
  Play();
  EXPECT_TRUE(Layer("bg").GetProperty().SaturationFlag);
  stage->AddBackground("bg_garden");
  Play();
  EXPECT_FALSE(Layer("bg").GetProperty().SaturationFlag);
}

TEST_F(StageTest, TheOldBackgroundStaysUntilTheNewOneIsShown) {
  stage->AddBackground("bg_hall");
  Play();
  const Ref<INovelImage> old = Layer("bg").GetImage();
  stage->Add<ImageCommand>("bg", "bg", "/bg_garden.jpg", 0, ImagePosition::Origin, 1, 1334, true);
  Play();
  EXPECT_TRUE(old->Object().IsActive());
  EXPECT_FALSE(Layer("bg").GetImage()->Object().IsActive());
  stage->Add<LayerCommand>("bg", LayerCommand::Kind::Show);
  Play();
  // The old image is destroyed, not merely hidden, so the Ref to it turns false.
  EXPECT_FALSE(old);
  EXPECT_EQ(CountShown<RawImage2D>(), 1);
}

TEST_F(StageTest, CharactersAppearTogetherAndAreReused) {
  ShowKeeper();
  const Ref<CharacterImage2D> first = Keeper();
  EXPECT_TRUE(first->Object().IsActive());
  // The new expression must not show after just one frame; it appears once the batch has been
  // worked off. The unknown position gives no image, and the unknown expression falls back to
  // no_opened.
  stage->Add<CharaImageCommand>(std::vector{Rehearsal::Keeper("center", "12", "sad"),
                                            Rehearsal::Keeper("nowhere", "3"),
                                            Rehearsal::Keeper("left", "5", "unheard of")});
  Step();
  EXPECT_EQ(first->Face->BaseSprite.GetName(), "no_opened");
  Play();
  EXPECT_TRUE(Keeper() == first);
  EXPECT_EQ(first->Face->BaseSprite.GetName(), "sad_opened");
  EXPECT_EQ(Layer("left").GetImage().As<CharacterImage2D>()->Face->BaseSprite.GetName(),
            "no_opened");
  EXPECT_LT(Layer("left").GetPosition().x, -100);
  EXPECT_EQ(CountShown<CharacterImage2D>(), 2);
}

TEST_F(StageTest, EveryEntranceEndsWithTheKeeperShownInHisPlace) {
  using enum scenes::Character::EffectType;
  ShowKeeper();
  const Vec2 place(Keeper()->GetPosition());
  for (const auto effect : {RightSlideIn, LeftSlideIn, TopSlideIn, BottomSlideIn, ZoomIn, Jump}) {
    SCOPED_TRACE(static_cast<int>(effect));
    StoryScene scene;
    scene.Characters = {{.PositionId = 1, .ImageName = "keeper_12_stand_a", .Effect = effect}};
    CommandSequence commands;
    // Emptying the layer makes each pass a real entrance instead of a change to the keeper left by
    // the pass before.
    commands.Add<ClearCharacterCommand>("center");
    CharaCommandGenerator::GenerateLoadCommands(scene, commands);
    CharaCommandGenerator::GenerateEffects(scene, commands);
    while (CommandPtr command = commands.Take()) stage->Add(std::move(command));
    PlayOut();
    EXPECT_TRUE(Keeper()->Object().IsActive());
    EXPECT_LT(glm::distance(Vec2(Keeper()->GetPosition()), place), 0.01f);
  }
}

TEST_F(StageTest, WhatIsMissingIsLoggedAndTheStoryGoesOn) {
  ShowKeeper();
  // Each name must turn up in a logged error, or the test fails at its end. The keeper already
  // shown stays when his replacement is missing, and the cut-in proves that the queue moved on.
  for (const char* name : {"bg_nowhere", "keeper_13", "fireworks"}) ExpectError(name);
  stage->AddBackground("bg_nowhere");
  stage->Add<AnimationCommand>(1, "fireworks", Vec3(0));
  ShowKeeper("13");
  stage->AddCutIn("watch");
  PlayOut();
  EXPECT_EQ(Keeper()->GetName(), "keeper_12_stand_a");
  EXPECT_TRUE(Layer("cutin").GetImage()->Object().IsActive());
}

TEST_F(StageTest, AKeeperBlinksUnlessToldNotTo) {
  ShowKeeper();
  const auto eyes = [&] { return Keeper()->Face->GetMaterial()->GetFloat("_BlendRatio"); };
  // _BlendRatio is 0 with open eyes and 1 with closed ones. The keeper must hold them open for the
  // first 2.3 seconds and blink only then.
  EXPECT_FALSE(StepUntil([&] { return eyes() > 0; }, 2.3f));
  EXPECT_TRUE(StepUntil([&] { return eyes() == 1; }, 3));
  EXPECT_TRUE(StepUntil([&] { return eyes() == 0; }, 0.4f));
  EXPECT_TRUE(StepUntil([&] { return eyes() == 1; }, 5.5f));
  Keeper()->SetEyeBlink(false);
  // Six seconds are longer than the 5.5 allowed above for the next blink. StepUntil tests its
  // condition before the first step, so SetEyeBlink itself must reopen the eyes, which were shut
  // when it was called.
  EXPECT_FALSE(StepUntil([&] { return eyes() > 0; }, 6));
}

// Between blinks the eyes name the moment that they close next: a loop that runs every frame
// closes them in the frame that reaches it, and one that sleeps closes them in the frame after its
// sleep. While the keeper is hidden, the wait does not count on.
TEST_F(StageTest, BetweenBlinksTheEyesWaitForTheMomentOfTheNext) {
  ShowKeeper();
  const Ref<CharacterImage2D> keeper = Keeper();
  // Stops the keeper's own blinking, so that it does not interfere with the animation driven by
  // hand below on the same face.
  keeper->SetEyeBlink(false);
  ExpressionAnimation blink(keeper->Expressions.front(), keeper->Face,
                            CharacterImage2D::TransitionSeconds);
  const auto frame = [&] {
    Step();
    blink.Update();
  };
  const auto eyes = [&] { return keeper->Face->GetMaterial()->GetFloat("_BlendRatio"); };
  // Runs until a moment is set while the eyes are open, for at most 300 frames or 10 seconds. If
  // no moment is set by then it returns 0, which the ASSERT_GT after each call catches.
  const auto nextOpenWait = [&] {
    for (int frames = 0; frames < 300 && !(blink.NextMoment() && eyes() == 0); ++frames) frame();
    return blink.NextMoment().value_or(0);
  };

  frame();
  const double due = blink.NextMoment().value_or(0);
  EXPECT_GE(due - Time::Now(), 2.4);
  while (blink.NextMoment() && Time::Now() < due + 1) frame();
  EXPECT_NEAR(Time::Now(), due, kFrame) << "the wait ends in the frame that reaches its moment";
  EXPECT_GE(Time::Now(), due - 1e-3);
  frame();
  EXPECT_GT(eyes(), 0);

  const double next = nextOpenWait();
  ASSERT_GT(next, Time::Now());
  // Sleeps until 1 ms less than two frames before the moment. The first frame then ends about 32
  // ms short of it, and the second about 1 ms past it.
  engine->PassTime(static_cast<float>(next - Time::Now() - 2 * kFrame + 1e-3));
  frame();
  ASSERT_TRUE(blink.NextMoment()) << "a sleep short of the moment leaves it waiting";
  EXPECT_NEAR(*blink.NextMoment(), next, 1e-3);
  frame();
  EXPECT_FALSE(blink.NextMoment()) << "the frame after the sleep reaches the moment";

  const double later = nextOpenWait();
  ASSERT_GT(later, Time::Now());
  blink.Pause();
  engine->PassTime(10);
  frame();
  ASSERT_TRUE(blink.NextMoment());
  // The tolerance is far below a frame of 33 ms, so the ten seconds are left out but the frame
  // after them counts as waiting.
  EXPECT_NEAR(*blink.NextMoment(), later + 10, 1e-3) << "the hidden time does not count";
}

TEST_F(StageTest, EveryMotionMovesTheKeeperAndPutsHimBack) {
  ShowKeeper();
  const GameObject& face = Keeper()->Face->Object();
  const Vec3 rest = face.GetWorldPosition();
  const auto distance = [&] { return glm::distance(face.GetWorldPosition(), rest); };
  for (int type = 0; type <= static_cast<int>(AnimationEffectType::Shake); ++type) {
    SCOPED_TRACE(type);
    stage->AddEffect<AnimationEffect>("center", static_cast<AnimationEffectType>(type), 2);
    EXPECT_TRUE(StepUntil([&] { return distance() > 8; }, 1));
    PlayOut();
    EXPECT_LT(distance(), 0.01f);
  }
}

TEST_F(StageTest, AMotionEndsWhenItsKeeperLeaves) {
  ShowKeeper();
  stage->AddEffect<AnimationEffect>("center", AnimationEffectType::Nod, 1);
  stage->Add<ClearCharacterCommand>("center");
  // PlayOut would also pass if the motion ran on to its natural end, so two frames are stepped
  // instead.
  Step(2);
  EXPECT_TRUE(Context().AsyncCommands.IsEmpty());
}

TEST_F(StageTest, TheFlashPulsesTwice) {
  auto& fader = *Context().GetLayerManager().Find<ScreenFader>("intermidiate");
  stage->AddEffect<FlashEffect>("intermidiate", 12 * kFrame);
  // Each pulse takes half of the 12 frames: two to rise, two held at 1 and two to fall back to 0.
  for (const float wanted : {0.5f, 1.f, 1.f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 1.f, 1.f, 0.5f, 0.f}) {
    Step();
    EXPECT_NEAR(fader.GetSaturationRatio(), wanted, 0.001f);
  }
}

TEST_F(StageTest, SepiaKeepsLightAreasLightAndLeavesTheCutIn) {
  const auto capture = [&] {
    PlayOut();
    const Bitmap screen = Service<Renderer>().Capture();
    const auto redAt = [&](int x, int y) {
      // Pixels lie row by row, kChannels values each, with red first.
      return screen.pixels[(y * screen.width + x) * Bitmap::kChannels];
    };
    return std::array<int, 3>{redAt(375, 420), redAt(375, 1100), redAt(375, 667)};
  };
  ShowKeeper();
  stage->AddCutIn("rose");
  const int cutIn = capture()[2];
  stage->AddEffect<MonochromeEffect>("screen", Color::FromBytes(45, 29, 18),
                                     Color::FromBytes(214, 155, 116), 0);
  const auto [skin, trousers, tonedCutIn] = capture();
  // The toned reds run from 45 in the dark to 214 in the light, so the limits tell a light area
  // from a dark one. The cut-in must keep its exact value.
  EXPECT_GT(skin, 170);
  EXPECT_LT(trousers, 110);
  EXPECT_EQ(tonedCutIn, cutIn);
}

TEST_F(StageTest, TheAreaFollowsTheScreensShape) {
  const auto area = [&] { return Context().GetLayerManager().GetMasterLayer().GetRect(); };
  engine->SetScreen({1536, 2048});
  // The screen has a ratio of 0.75. With an ordinary background the width of 750 is kept and the
  // height becomes 750 / 0.75 = 1000; with the still the height of 1334 is kept and the width
  // becomes 1334 * 0.75 = 1000.5.
  EXPECT_EQ(area(), (Rect{-375, -700, 750, 1000}));
  stage->AddBackground("still_12_1");
  Play();
  EXPECT_EQ(area(), (Rect{-500.25f, -667, 1000.5f, 1334}));
  stage->AddBackground("bg_hall");
  Play();
  EXPECT_EQ(area().height, 1000);
}

TEST_F(StageTest, PicturesKeepTheirPlaceWhenTheAreaChanges) {
  const auto place = [&] {
    stage->AddBackground("bg_hall");
    stage->Add<CharaImageCommand>(std::vector{Rehearsal::Keeper("left", "5")});
    Play();
  };
  place();
  engine->SetScreen({1536, 2048});
  // Read after the screen has changed but before anything is placed anew, so the comparison checks
  // that existing pictures stand where fresh ones would go.
  const Vec3 keeper = Layer("left").GetPosition();
  const Vec3 background = Layer("bg").GetPosition();
  place();
  EXPECT_LT(glm::distance(keeper, Layer("left").GetPosition()), 0.01f);
  EXPECT_LT(glm::distance(background, Layer("bg").GetPosition()), 0.01f);
}

TEST_F(StageTest, ABackgroundScrollsRound) {
  stage->AddBackground("bg_hall");
  stage->AddEffect<UvScrollEffect>("bg", 0.1f, 0);
  Play();
  Advance(12);
  const auto renderer = Layer("bg").GetImage()->GetComponent<RawImageRenderer>();
  // 0.1 a second for 12 seconds makes 1.2, which wraps round to 0.2.
  EXPECT_NEAR(renderer->GetMaterial()->GetTextureOffset("_MainTex").x, 0.2f, 0.01f);
}

TEST_F(StageTest, AChannelKeepsOnlyItsLastAnimation) {
  AnimationManager& animations = Context().GetAnimationManager();
  stage->Add<AnimationCommand>(1, "rain", Vec3(0));
  // The heart takes channel 1 over from the rain. A command with no name, as below for channel 2,
  // ends what plays there.
  stage->Add<AnimationCommand>(1, "heart", Vec3(0));
  stage->Add<AnimationCommand>(2, "snow", Vec3(0));
  stage->Add<AnimationCommand>(2);
  PlayOut();
  Advance(1);
  EXPECT_EQ(CountShown<SpriteAnimation>(), 1);
  EXPECT_TRUE(animations.IsPlaying(1));
  EXPECT_FALSE(animations.IsPlaying(2));
  EXPECT_TRUE(StepUntil([&] { return !animations.IsPlaying(1); }));
  animations.Stop(1);
  Step();
  EXPECT_EQ(CountShown<SpriteAnimation>(), 0);
}

TEST_F(StageTest, AnUnusableAnimationCountsAsFailed) {
  ExpectError("plain_Control");
  const auto loader = GameObject::Create("plain_Control")->AddComponent<SSAnimationLoader>();
  loader->Prepare(stage->Object(), {}, {});
  bool failed = false;
  loader->SetLoadFailedCallback({stage, [&] { failed = true; }});
  // The template parses but holds no animation, so even a successful load must end in the failure
  // callback, and within this call.
  loader->OnLoadSuccess(Template::Parse("<Object/>"));
  EXPECT_TRUE(failed);
}

TEST_F(StageTest, AParticleEffectRunsOnceAtATime) {
  stage->Add<ParticleCommand>(1);
  Play();
  const size_t systems = CountShown<ParticleSystem>();
  EXPECT_GT(systems, 0);
  stage->Add<ParticleCommand>(1);
  Play();
  EXPECT_EQ(CountShown<ParticleSystem>(), systems);
  // Without a number the command ends the running effect.
  stage->Add<ParticleCommand>();
  Play();
  EXPECT_EQ(CountShown<ParticleSystem>(), 0);
}

}  // namespace
}  // namespace meridian::story
