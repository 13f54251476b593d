/*
 * Builds small scenes from inline templates, steps the engine and reads back what the animator did
 * to its targets and which state it is in. Animate builds the scene and fills animator and part,
 * so it has to run before either is used. A frame lasts a thirtieth of a second, so Step(15) is
 * half a second of a clip.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public EngineTest {
 protected:
  // The clips begin on the second line of the template, which is why the fault test looks for
  // "inline.xml:2: ".
  void Animate(const std::string& clips) {
    const auto root = Build(R"(<Object><Object id="Group"><Image id="Part" y="100"/></Object>
        <Animator><Field name="clips">)" +
                            clips + "</Field></Animator></Object>");
    animator = root->GetComponent<Animator>();
    part = root->FindDescendant("Part");
  }

  Ref<Animator> animator;
  Ref<GameObject> part;
};

TEST_F(AnimatorTest, MovesTransformsColoursAndFields) {
  Animate(R"(<Clip name="A">
      <Track target="Part" x="0: 10 | 1: 30 InQuad" scale="0: 1 | 1: 3 5" rotation="0: 0 | 1: 9 Step"
             color="0: #000000 | 1: #ff0000" Image.fillAmount="0: 0 | 1: 1"
             raycastTarget="0.7: false"/>
      <Track target="Group" alpha="0: 1 | 1: 0" active="1: false"/></Clip>)");
  const Ref<Image> image = part->GetComponent<Image>();
  // No frame has run yet: the first clip poses its targets as soon as the scene is built. The y of
  // 100 is the template's, as no track moves it.
  EXPECT_EQ(part->GetAnchoredPosition(), Vec2(10, 100));

  Step(15);
  // Halfway, InQuad has covered 0.5 * 0.5 = 0.25 of the way from 10 to 30, which gives 15. The
  // linear scale is at 3 of 1 to 5, and Step holds 0 until its last key.
  EXPECT_NEAR(part->GetAnchoredPosition().x, 15, 0.01);
  EXPECT_NEAR(part->GetLocalScale().y, 3, 0.01);
  EXPECT_EQ(part->GetLocalEulerAngles().z, 0);
  EXPECT_NEAR(image->GetColor().r, 0.5, 0.01);
  EXPECT_NEAR(image->GetFillAmount(), 0.5, 0.01);
  EXPECT_NEAR(part->GetComponentInParent<CanvasGroup>()->GetAlpha(), 0.5, 0.01);
  EXPECT_TRUE(image->IsRaycastTarget());

  // Frame 25 is past the key at 0.7, which falls on frame 21.
  Step(10);
  EXPECT_FALSE(image->IsRaycastTarget());
  image->SetRaycastTarget(true);
  Step(5);
  EXPECT_TRUE(image->IsRaycastTarget()) << "a resting value does not fight the code";
  EXPECT_FALSE(part->IsActiveInHierarchy() || animator->IsPlaying());
  EXPECT_EQ(animator->GetNormalizedTime(), 1);
}

TEST_F(AnimatorTest, FollowsTriggersAndIntegers) {
  Animate(R"(<Clip name="Hidden"/>
      <Clip name="Offer" when="Start" from="Hidden" length="0.2" next="Idle"/><Clip name="Idle"/>
      <Clip name="Marked" when="Index >= 0" length="1"/>
      <Transition from="Marked" to="Hidden" when="Index &lt; 0"/>)");
  const auto stateAfter = [&](int frames) {
    Step(frames);
    return animator->GetStateName();
  };
  // An Index that was never set does not fulfil "Index >= 0"; otherwise Marked, which names no
  // from, would show here.
  EXPECT_EQ(stateAfter(2), "Hidden");
  animator->SetTrigger("Start");
  EXPECT_EQ(stateAfter(1), "Offer");
  // Offer lasts 0.2 seconds, which is six frames, and then hands over to its next.
  EXPECT_EQ(stateAfter(6), "Idle");
  animator->SetInteger("Index", 0);
  EXPECT_EQ(stateAfter(15), "Marked");
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5, 0.01);
  // A Start still pending would lead from Hidden straight on to Offer.
  animator->SetInteger("Index", -1);
  EXPECT_EQ(stateAfter(3), "Hidden") << "the trigger was used up";
}

TEST_F(AnimatorTest, AsksForFramesOnlyWhileAClipPlaysOrATransitionIsDue) {
  Animate(R"(<Clip name="Idle"/><Clip name="Wave" when="Go" from="Idle" length="0.2"/>)");
  Step(2);
  EXPECT_TRUE(engine->IsAtRest()) << "the first clip has ended";

  animator->SetTrigger("Go");
  Step();
  EXPECT_EQ(animator->GetStateName(), "Wave");
  EXPECT_FALSE(engine->IsAtRest());
  Step(6);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_TRUE(engine->IsAtRest());

  // Set after the animators' turn in a frame, a trigger brings the next frame.
  animator->Play("Idle");
  Step();
  Lifetime once;
  engine->On(Phase::EndOfFrame).AddListener(once, [this, &once] {
    animator->SetTrigger("Go");
    // Ends the subscription from within, so that the trigger is set in one frame only.
    once.Reset();
  });
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  Step();
  EXPECT_EQ(animator->GetStateName(), "Wave");
}

TEST_F(AnimatorTest, OffsetsRideOnThePositionAndAreTakenBack) {
  Animate(R"(<Clip name="Idle"/>
      <Clip name="Nod" loop="true"><Track target="Part" dy="0: 0 | 1: -30"/></Clip>)");
  animator->Play("Nod");
  Step(40);
  animator->SetEnabled(false);
  Step(5);
  animator->SetEnabled(true);
  // Forty frames are one loop and a third, so dy stands at -10 and y at 90. The five disabled
  // frames neither move the clip on nor take the offset away.
  EXPECT_NEAR(part->GetAnchoredPosition().y, 90, 0.01);

  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  // Activating the object again starts over with the first clip, and y returns to the template's
  // 100 rather than staying at 90.
  EXPECT_EQ(animator->GetStateName(), "Idle");
  EXPECT_NEAR(part->GetAnchoredPosition().y, 100, 0.01);
}

// Both events of A are due at the same moment. Once the first has put B in its place, A's second
// may no longer fire, or "late" would turn up in heard.
TEST_F(AnimatorTest, AnEventMayReplaceItsOwnClip) {
  Animate(
      R"(<Clip name="A"><Event at="0" call="Play" argument="B"/><Event at="0" text="late"/></Clip>
      <Clip name="B" loop="true"><Event at="0" text="once"/></Clip>)");
  std::string heard;
  animator->OnText.AddListener(animator, [&](const std::string& text) { heard += text; });
  Step(4);
  EXPECT_EQ(heard, "once");
}

TEST_F(AnimatorTest, FaultsNameTheirLine) {
  for (const char* clips :
       {R"(<Clip next="Nowhere"/>)", R"(<Clip lop="true"/>)", R"(<Clip when="A > b"/>)",
        R"(<Clip><Track x="1: 0 | 0: 1"/></Clip>)", R"(<Clip><Track x="a: 0"/></Clip>)",
        R"(<Clip><Track x="0" ease="Wobble"/></Clip>)"}) {
    EXPECT_THAT([&] { Animate(clips); }, ThrowsMessage<TemplateError>(HasSubstr("inline.xml:2: ")));
  }

  // A target or property that the scene lacks is reported, not thrown, and costs only itself: x on
  // the same track as the unknown colour still applies.
  ExpectError("inline.xml:2: unknown target \"Ghost\"");
  ExpectError("Part has no \"colour\"");
  Animate(R"(<Clip><Track target="Ghost" x="1"/><Track target="Part" colour="1" x="7"/></Clip>)");
  EXPECT_EQ(part->GetAnchoredPosition().x, 7);
}

}  // namespace
}  // namespace meridian
