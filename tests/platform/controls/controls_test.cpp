/*
 * Drives the controls as a player would: a test shows a canvas from XML, feeds pointer, key or
 * typed input through the helpers of ControlsTest, and reads the controls afterwards. ButtonTest
 * and TextInputTest bring scenes of their own, and ShowField also taps its field, so that those
 * tests start with the focus. Positions are in screen pixels with y going up.
 */
#include "tests/platform/controls/controls_test.h"

#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/controls/slider.h"
#include "platform/controls/text_input.h"
#include "platform/controls/toggle_button.h"
#include "platform/input/box_collider.h"
#include "platform/input/event_system.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

// Cover comes after the button and fills the canvas, but starts inactive, so that a test can block
// the button by switching it on.
class ButtonTest : public ControlsTest {
 protected:
  ButtonTest() {
    Show(R"(<EventSystem/>
            <Button id="Ok" size="200 80" pressScale="0.5" sound="chime"><Text id="Label"/></Button>
            <Image id="Cover" fill="0" color="#000" active="false"/>)");
    Get<Button>("Ok").OnClick.AddListener(Owner::App(), [this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedOnIt) {
  std::string played;
  Service<ControlSounds>().Play = [&](const std::string& sound) { played += sound; };
  // 95 from the centre lies on the 200 wide button, but outside the 50 to each side that are left
  // once pressScale has halved it. The release there still has to click.
  Point(Kind::Down, CenterOf("Ok") + Vec2(95, 0));
  EXPECT_EQ(Named("Ok").GetLocalScale().x, 0.5f);
  LetGo();
  EXPECT_EQ(Named("Ok").GetLocalScale().x, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(played, "chime");

  // A release 200 above the centre is off the 80 high button and makes no click, and neither does
  // a tap while Cover lies in front.
  Pull(CenterOf("Ok"), {0, 200});
  LetGo();
  Named("Cover").SetActive(true);
  Tap("Ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DimsWithItsLabelWhenNotInteractable) {
  Get<Button>("Ok").SetInteractable(false);
  Tap("Ok");
  EXPECT_EQ(clicks, 0);
  EXPECT_NE(Get<Text>("Label").GetTint(), Color::White());
  Get<Button>("Ok").SetInteractable(true);
  EXPECT_EQ(Get<Text>("Label").GetTint(), Color::White());
}

TEST_F(ButtonTest, LockCancelsThePressButPollingGoesOn) {
  EventSystem& system = *canvas->GetComponent<EventSystem>();
  Point(Kind::Down, CenterOf("Ok"));
  // Switching the event system off drops the press under way, so the release after it is back on
  // must not click.
  system.SetEnabled(false);
  Step();
  EXPECT_FALSE(Get<Button>("Ok").IsPressed());
  system.SetEnabled(true);
  LetGo();

  system.SetEnabled(false);
  // Fed without a step, so that press and release arrive in the same frame. That frame reports the
  // press as held, and the release shows one frame later, so a quick tap is not lost to polling.
  Input::Get().Feed(PointerInput{Kind::Down, CenterOf("Ok")});
  Point(Kind::Up, CenterOf("Ok"));
  EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
  Step();
  EXPECT_TRUE(Input::WasPointerReleased());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, GroupKeepsExactlyOneToggleOn) {
  Show(R"(<Row id="Group"><ToggleGroup/>
            <ToggleButton id="A" size="80" isOn="true" onLook="#Tick"><Object id="Tick"/></ToggleButton>
            <ToggleButton id="B" size="80"/></Row>)");
  Tap("B");
  // The second tap meets a toggle that is already on. It has to stay on, or the group would be
  // left with none.
  Tap("B");
  EXPECT_EQ(Get<ToggleGroup>("Group").GetActiveToggle(), &Get<ToggleButton>("B"));
  EXPECT_FALSE(Named("Tick").IsActive());
}

TEST_F(ControlsTest, SliderFollowsThePointerInWholeSteps) {
  Show(R"(<Slider id="Speed" size="400 40" min="1" max="5" wholeNumbers="true" handle="#Handle"
                  fillRect="#Fill"><Object id="Fill" fill="0"/><Object id="Handle"/></Slider>)");
  Pull(CenterOf("Speed"), {120, 300});
  // 120 right of the centre is 320 of 400 pixels, or 0.8 of the way from 1 to 5. That makes 4.2,
  // rounded to 4; the pointer's height plays no part.
  EXPECT_EQ(Get<Slider>("Speed").GetValue(), 4);
  // The fill follows the rounded value: (4 - 1) / 4 of 400.
  EXPECT_EQ(Named("Fill").GetSize().x, 300);
  Point(Kind::Up, {-50, 0});
  EXPECT_EQ(Get<Slider>("Speed").GetValue(), 1);
}

TEST_F(ControlsTest, DropdownOpensInFrontAndReportsTheChoice) {
  Show(R"(<Dropdown id="Pick" size="200 60" options="a b c" caption="#Caption" list="#List"
                    item="#Item"><Text id="Caption"/>
            <Column id="List" width="200" y="-200"><Button id="Item" height="60"><Text/></Button></Column>
          </Dropdown>
          <Image size="300" y="-200" color="#000"/>)");
  Tap("Pick");
  // Three rows of 60 around y -200 have their middles at -140, -200 and -260, so this presses "c".
  // The black image covers the same place and would take the press if the list did not open in
  // front.
  Point(Kind::Down, CenterOf("Pick") - Vec2(0, 260));
  LetGo();
  EXPECT_EQ(Get<Text>("Caption").GetText(), "c");
  EXPECT_FALSE(canvas->Find("DropdownPopup"));
}

TEST_F(ControlsTest, NearestEnabledColliderTakesThePress) {
  Show(R"(<Object id="Near" z="-5"><BoxCollider2D size="100" offset="50 0"/></Object>
          <Object id="Far" size="400"><BoxCollider2D/></Object>)");
  const Vec2 center = CenterOf("Far");
  // Near's box is shifted by 50 and so spans 0 to 100 right of the centre: it holds the point at
  // 90, but not the one 10 to the left.
  EXPECT_EQ(FindColliderAt(center + Vec2(90, 0)), &Get<BoxCollider2D>("Near"));
  EXPECT_EQ(FindColliderAt(center - Vec2(10, 0)), &Get<BoxCollider2D>("Far"));
  Get<BoxCollider2D>("Near").SetEnabled(false);
  EXPECT_EQ(FindColliderAt(center + Vec2(90, 0)), &Get<BoxCollider2D>("Far"));
}

class TextInputTest : public ControlsTest {
 protected:
  // The attributes are pasted into the element as they are, so they have to be written as
  // name="value".
  TextInput& ShowField(const std::string& attributes = "") {
    Show(
        R"(<EventSystem/><TextInput id="Field" size="200 60" label="#Label" placeholder="#Hint" )" +
        attributes +
        R"(><Text id="Label" fill="8 0" align="Left"/><Object id="Hint"/></TextInput>)");
    Tap("Field");
    return Get<TextInput>("Field");
  }
};

TEST_F(TextInputTest, CompositionShowsButCountsOnlyOnceCommitted) {
  TextInput& field = ShowField();
  // The flag marks text still being composed. The label shows it and Enter leaves it alone, but
  // GetText() stays empty until 子 arrives without the flag.
  Send(TypedInput{"ㄗˇ", true});
  Send(KeyInput{Key::Enter});
  EXPECT_EQ(Get<Text>("Label").GetText(), "ㄗˇ");
  EXPECT_EQ(field.GetText(), "");
  EXPECT_FALSE(Named("Hint").IsActive());
  Send(TypedInput{"子"});
  EXPECT_EQ(field.GetText(), "子");
}

TEST_F(TextInputTest, LockBlocksTypingAndEscapeOnlyEndsTheFocus) {
  TextInput& field = ShowField();
  canvas->GetComponent<EventSystem>()->SetEnabled(false);
  Send(TypedInput{"a"});
  EXPECT_EQ(field.GetText(), "");
  canvas->GetComponent<EventSystem>()->SetEnabled(true);

  Send(KeyInput{Key::Escape});
  // The field uses up the first Escape, so polling does not see it; the second finds no focus and
  // gets through.
  EXPECT_FALSE(field.IsFocused() || Input::WasKeyPressed(Key::Escape));
  Send(KeyInput{Key::Escape});
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
}

TEST_F(TextInputTest, PastesAndSlidesToKeepTheCaretInView) {
  TextInput& field = ShowField(R"(text="子午鐘塔")");
  // Cut empties the field, so three pastes of four characters make twelve.
  for (const Key key : {Key::SelectAll, Key::Cut, Key::Paste, Key::Paste, Key::Paste}) {
    Send(KeyInput{key});
  }
  EXPECT_EQ(field.GetText(), "子午鐘塔子午鐘塔子午鐘塔");
  EXPECT_TRUE(GetScreenRect(Named("Field")).Contains(CenterOf("Mark")));
}

// A focused field sleeps between the caret's turns, and each sleep ends on the next turn.
TEST_F(TextInputTest, TheCaretBlinksOnTimeWhileTheLoopSleepsBetweenItsTurns) {
  ShowField();
  GameObject& caret = Named("Mark");
  Step();
  // The caret starts out shown, so its first turn hides it.
  for (const bool shown : {false, true, false}) {
    ASSERT_TRUE(engine->IsAtRest());
    const std::optional<double> wake = engine->GetWakeTime();
    ASSERT_TRUE(wake);
    EXPECT_LE(*wake - Time::Now(), 0.53 + 1e-6);
    // The loop sleeps whole milliseconds, and so wakes at the moment or just after it.
    engine->PassTime(static_cast<float>(*wake - Time::Now() - kFrame) + 1e-4f);
    // PassTime left out one kFrame, which this step adds, so the turn falls into this very frame.
    Step();
    EXPECT_EQ(caret.IsActive(), shown);
    EXPECT_FALSE(engine->IsAtRest()) << "the caret's turn changed the picture";
    // One more frame without a change lets the loop rest again before the next round.
    Step();
  }
  Send(KeyInput{Key::Escape});
  Step();
  EXPECT_TRUE(engine->IsAtRest());
  EXPECT_FALSE(engine->GetWakeTime()) << "an unfocused field waits for a tap";
}

TEST_F(TextInputTest, PasswordIsNeitherShownNorCopied) {
  TextInput& field = ShowField(R"(password="true" text="秘密")");
  // Had Copy taken the selected password, Paste at the end would append it a second time.
  for (const Key key : {Key::SelectAll, Key::Copy, Key::End, Key::Paste}) Send(KeyInput{key});
  EXPECT_EQ(field.GetText(), "秘密");
  // One star for each character, not for each of the six bytes in UTF-8.
  EXPECT_EQ(Get<Text>("Label").GetText(), "**");
}

}  // namespace
}  // namespace meridian
