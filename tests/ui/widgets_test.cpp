/*
 * Checks the small widgets under simulated taps and passing time: the button's tap interval, a
 * label's colour, the badge, the toggle and the tap effect. Most tests build a short piece of
 * markup, act on it and read the state back. Tests that loop over several variants destroy the
 * canvas after each, so the next starts with fresh widgets. The tap effect is reached through its
 * singleton and not through the canvas.
 */
#include "platform/animation/particle_system.h"
#include "platform/controls/button.h"
#include "platform/graphics/camera.h"
#include "platform/text/text.h"
#include "tests/platform/controls/controls_test.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/common_button_setting.h"
#include "ui/widgets/tap_effect_manager.h"
#include "ui/widgets/toggle.h"

namespace meridian {
namespace {

using WidgetsTest = ControlsTest;

TEST_F(WidgetsTest, AButtonLetsOneTapThroughInItsInterval) {
  // Each round makes five quick taps, waits a second and taps once more. The default interval
  // passes the first and the last, so 2; three seconds still block the last, so 1; without an
  // interval all 6 count.
  for (const auto& [interval, expected] :
       {std::pair{"Default", 2},
        {"ThreeSeconds", 1},
        {"None", 6},
        // Taps two frames apart pass the short intervals of a few buttons.
        {"TwentyMilliseconds", 6},
        {"FiftyMilliseconds", 6}}) {
    Show(fmt::format(R"(<Button id="B" style="ok" interval="{}"/>)", interval));
    int clicks = 0;
    Get<CommonButtonSetting>("B").OnClick.AddListener(canvas, [&] { ++clicks; });
    for (int i = 0; i < 5; ++i) Tap("B");
    Advance(1);
    Tap("B");
    EXPECT_EQ(clicks, expected) << interval;
    canvas->Destroy();
  }
}

TEST_F(WidgetsTest, ALabelFollowsItsButtonsState) {
  Show(R"(<Button id="B" interactable="false"><CommonButtonSetting _colorType="Light"/>
            <Text id="ButtonText"><CommonTextSetting TextColor="TextAccentDark"/></Text>
          </Button>)");
  // Half-transparent white while the button is disabled; the label's own colour returns a step
  // after enabling.
  EXPECT_EQ(Get<Text>("ButtonText").GetColor(), ParseColor("#ffffff80"));
  Get<Button>("B").SetInteractable(true);
  Step();
  EXPECT_EQ(Get<Text>("ButtonText").GetColor(), ParseColor("#bf0202"));
}

TEST_F(WidgetsTest, WhatIsSetBeforeTheFirstFrameSurvivesIt) {
  // Built without a step, so the calls below come before the first frame, when start-up code could
  // still overwrite what they set.
  canvas =
      Build(R"(<Canvas><Button style="ok" badge="true"/><Toggle id="T" style="check"/></Canvas>)");
  // Setting the text alone must not make the hidden badge appear.
  Get<Badge>("Badge").SetText(3);
  EXPECT_FALSE(Named("Badge").IsActive());
  Get<Badge>("Badge").SetVisibility(true);
  Get<Toggle>("T").ChangeView(true);
  Step(2);
  EXPECT_TRUE(Named("Badge").IsActive());
  EXPECT_EQ(Named("Badge").GetComponentInChildren<Text>()->GetText(), "3");
  EXPECT_TRUE(Get<Toggle>("T").IsOnFlag());
}

TEST_F(WidgetsTest, OneTapFlipsAToggleOnceWhereverItsButtonIs) {
  for (
      const char* toggle : {
          R"(<Toggle id="T" style="check" Index="7" IsInitOn="true"/>)",
          R"(<Toggle id="T" style="check" Index="7" IsInitOn="true"><Button attach="true"/></Toggle>)",
          R"(<Toggle id="T" size="90" Index="7" IsInitOn="true"><Button id="Background" fill="0">
                <Object id="On"/><Object id="Off"/></Button></Toggle>)",
      }) {
    Show(toggle);
    std::vector<std::pair<int, bool>> heard;
    Get<Toggle>("T").OnClick.AddListener(canvas,
                                         [&](int i, bool on) { heard.emplace_back(i, on); });
    Tap("T");
    // The toggle starts on, so one flip reports index 7 and false. A click handled twice would
    // leave two entries.
    EXPECT_EQ(heard, (decltype(heard){{7, false}})) << toggle;
    EXPECT_TRUE(Named("Off").IsActive() && !Named("On").IsActive());
    canvas->Destroy();
  }
}

TEST_F(WidgetsTest, TheTapEffectsCameraIsOnUntilTheLastEffectEndsAndEffectsAreBuiltOnce) {
  const auto camera = TapEffectManager::Instance()->Object().GetComponentInChildren<Camera>();
  Show(R"(<Object id="Spot"/>)");
  EXPECT_FALSE(camera->IsActiveAndEnabled());
  // Counts hidden roots too: after a round Find no longer sees the effects, yet they are still
  // counted here.
  const auto countEffects = [] {
    return std::ranges::count_if(World::Get().GetRoots(), [](const Ref<GameObject>& root) {
      return root->GetName() == "TapParticles";
    });
  };
  std::vector<ptrdiff_t> built;
  for (int round = 0; round < 2; ++round) {
    for (int tap = 0; tap < 3; ++tap) {
      Tap("Spot");
      // Taps follow a quarter of a second apart, so the camera has to stay on from one effect to
      // the next.
      Advance(0.25f);
      EXPECT_TRUE(camera->IsActiveAndEnabled());
      EXPECT_GT(World::Get()
                    .Find("TapParticles")
                    ->GetComponentInChildren<ParticleSystem>()
                    ->GetParticleCount(),
                0);
    }
    // Long enough after the last tap for its effect to end, which switches the camera off and
    // hides the particles.
    Advance(0.5f);
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    EXPECT_FALSE(World::Get().Find("TapParticles"));
    built.push_back(countEffects());
  }
  // The second round showed the effects of the first again.
  EXPECT_GT(built[0], 0);
  EXPECT_EQ(built[1], built[0]);

  TapEffectManager::Instance()->IsAvailableTapEffect = false;
  Tap("Spot");
  EXPECT_FALSE(camera->IsActiveAndEnabled());
}

TEST_F(WidgetsTest, ASecondSingletonRemovesItself) {
  const Ref<TapEffectManager> first = TapEffectManager::Instance();
  const Ref<GameObject> second = Instantiate("Prefabs/TapEffect");
  Step();
  // Only the component is expected to go; the object held by the reference can still be asked for
  // it.
  EXPECT_FALSE(second->GetComponent<TapEffectManager>());
  EXPECT_EQ(TapEffectManager::Instance(), first);
}

}  // namespace
}  // namespace meridian
