/*
 * Plays a chain of three short clips on two animated objects, in which a key frame asks for a
 * voice that cannot be played. The chain must not wait for that voice, must play its clips in
 * order and must leave once, however often the screen is tapped afterwards.
 */
#include "scenes/minigame/effect/effect_step_chain.h"

#include "platform/animation/sprite_animation.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

/// Counts its departures; each key frame asks for the voice that the test names.
class CountingChain : public EffectStepChain {
 public:
  using EffectStepChain::Describe;

  // Returned for whatever voice a key frame asks for; set by the test before the chain starts to
  // play.
  std::string voice;
  int departures = 0;
  // The object's name and the index of the clip that ended, such as "A1" for the second clip of A.
  std::vector<std::string> steps;

 private:
  Routine Start() override {
    // The listeners are added before the chain begins, so that the end of the first clip is not
    // missed.
    for (const Ref<SpriteAnimation>& animation : GetAnimations()) {
      animation->OnPlayEnd.AddListener(this, [this, animation] {
        steps.push_back(animation->Object().GetName() +
                        std::to_string(animation->GetCurrentIndex()));
      });
    }
    PrepareAnimations();
    co_await BeginChain();
  }
  std::string FindVoice(const std::string&) override { return voice; }
  void Leave() override { ++departures; }
};

MERIDIAN_COMPONENT(CountingChain);

class EffectStepChainTest : public CoreTest {
 protected:
  Ref<CountingChain> Stage(std::string voice) {
    // The counts "2 1" match the clips of A and B in the order in which the objects are listed.
    // The first clip carries the event that asks for the voice.
    const Ref<GameObject> root = Build(R"(<Canvas>
        <CountingChain _animationObjects="#A #B" _animationCounts="2 1" tapButton="#Tap"/>
        <SpriteAnimation id="A">
          <Field name="clips">
            <Clip name="one" length="0.2"><Event at="0.1" text='{“voice”: “1”}'/></Clip>
            <Clip name="two" length="0.2"/>
          </Field>
        </SpriteAnimation>
        <SpriteAnimation id="B">
          <Field name="clips"><Clip name="three" length="0.2"/></Field>
        </SpriteAnimation>
        <Button id="Tap" fill="0"/>
      </Canvas>)");
    const Ref<CountingChain> chain = root->GetComponent<CountingChain>();
    chain->voice = std::move(voice);
    return chain;
  }
};

TEST_F(EffectStepChainTest, AVoiceThatNeverStartsHoldsNothingAndTheChainLeavesOnce) {
  // One round has no cue at all, the other a cue that does not exist.
  for (const char* voice : {"", "no_such_cue"}) {
    const Ref<CountingChain> chain = Stage(voice);
    ASSERT_TRUE(StepUntil([&] { return chain->departures > 0; }, 3)) << voice;
    EXPECT_EQ(chain->steps, (std::vector<std::string>{"A0", "A1", "B0"})) << voice;
    // The chain has already left, so these taps must not make it leave again; time passes
    // afterwards so that a late second departure would be counted.
    for (int tap = 0; tap < 3; ++tap)
      chain->Object().FindDescendant("Tap")->GetComponent<Button>()->OnClick.Invoke();
    Advance(1);
    EXPECT_EQ(chain->departures, 1) << voice;
    // The finished chain is removed before the next round builds its own.
    chain->Object().Destroy();
    Step();
  }
}

}  // namespace
}  // namespace meridian
