/*
 * Checks how dialogs fade, answer and go away on the foremost canvas, whose camera is on while one
 * of them shows. Each dialog is driven by calls or taps, and time is advanced by hand past the
 * fades, so the results depend on the steps between the calls. Waiting for an answer runs in a
 * coroutine that belongs to a lifetime, which the tests may end early. Picker sizes and the queue
 * of opening windows are checked at the end.
 */
#include "platform/controls/button.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "tests/platform/controls/controls_test.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/init_insert_window_controller.h"
#include "ui/pickers/picker_controller.h"

namespace meridian {
namespace {

class ModalTest : public ControlsTest {
 protected:
  // The dash in the button list leaves position 1 empty, so A is 0 and C is 2. The canvas is
  // switched to the foremost one so that Tap finds the dialog's buttons there.
  Ref<Modal> MakeDialog() {
    const auto dialog = CreateDialog<Modal>(Template::Parse(R"(
      <Modal style="dialog" Buttons="#A - #C">
        <Button id="A" slot="buttons" style="ok"/><Button id="C" slot="buttons" style="cancel"/>
      </Modal>)"));
    dialog->OnDismiss.AddListener(dialog, [this] { ++dismissals; });
    canvas = Foremost().Canvas->Object();
    return dialog;
  }
  static ForemostCanvasController& Foremost() { return *ForemostCanvasController::Instance(); }

  int dismissals = 0;
};

// Stores the answer when the task ends. The target must outlive the routine, and it stays empty if
// the routine is stopped first.
template <class T>
Routine Keep(Task<T> task, std::optional<T>* answer) {
  *answer = co_await task;
}

TEST_F(ModalTest, TheLastFadeWinsExceptForAPlainShowWhileClosing) {
  using Call = void (Modal::*)();
  const std::pair<std::vector<Call>, bool> cases[] = {
      {{&Modal::Show}, true},
      {{&Modal::Show, &Modal::Close}, false},
      {{&Modal::Show, &Modal::Close, &Modal::Close}, false},
      {{&Modal::Show, &Modal::Close, &Modal::Show}, false},
      {{&Modal::Show, &Modal::Close, &Modal::Show_NoActiveCheck}, true},
  };
  for (const auto& [calls, endsShown] : cases) {
    const Ref<Modal> dialog = MakeDialog();
    for (const Call call : calls) {
      (dialog.Get()->*call)();
      // One frame passes after the first call, so the following ones meet a fade under way. The
      // comparison is by value, so a later repeat of the first call steps as well.
      if (call == calls.front()) Step();
    }
    Advance(0.3f);
    EXPECT_EQ(dialog->IsShowing(), endsShown) << calls.size();
    EXPECT_EQ(dialog->GetComponent<CanvasGroup>()->GetAlpha(), endsShown ? 1 : 0);
  }
}

TEST_F(ModalTest, ReportsAButtonsPositionAndOneDismissal) {
  const Ref<Modal> dialog = MakeDialog();
  // Closing a dialog that was never shown must not count as a dismissal; the count below would
  // otherwise be 2.
  dialog->Close();
  std::optional<int> answer;
  StartRoutine(Owner::App(), Keep(AwaitButton(dialog), &answer));
  Advance(0.2f);
  Tap("C");
  Advance(0.3f);
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(dismissals, 1);

  StartRoutine(Owner::App(), Keep(AwaitButton(dialog), &answer));
  // A dialog destroyed while awaited still ends the wait, with kDismissed, and leaves the count of
  // dismissals at 1.
  dialog->Destory();
  Step(2);
  EXPECT_EQ(answer, kDismissed);
  EXPECT_EQ(dismissals, 1);
}

TEST_F(ModalTest, AClosingDialogTakesNoPressUntilShownAgain) {
  const Ref<Modal> dialog = MakeDialog();
  std::vector<int> pressed;
  dialog->OnClick.AddListener(dialog, [&](Ref<Modal>, int index) { pressed.push_back(index); });
  dialog->Show();
  Advance(0.2f);
  dialog->Close();
  Tap("A");
  // The dialog is still fading out here, so the tap failed because it was refused and not because
  // the dialog had already gone.
  ASSERT_TRUE(dialog->IsShowing());
  Advance(0.3f);
  EXPECT_EQ(pressed, std::vector<int>{});

  dialog->Show();
  Advance(0.2f);
  Tap("A");
  EXPECT_EQ(pressed, std::vector<int>{0});
}

TEST_F(ModalTest, TheForemostCameraIsOnWhileAnyDialogShows) {
  const Ref<Modal> first = MakeDialog();
  const Ref<Modal> second = MakeDialog();
  Step(3);
  EXPECT_FALSE(Foremost().Camera->IsEnabled());
  first->Show();
  Foremost().ShowModal(second);
  // The second dialog is already showing when the first closes, so the camera must stay on.
  first->Close();
  Advance(0.3f);
  EXPECT_TRUE(Foremost().Camera->IsEnabled());
  second->CloseDestroy();
  Advance(1.1f);
  // Over a second after CloseDestroy the object is gone and the reference to it tests false.
  EXPECT_FALSE(second);
  EXPECT_FALSE(Foremost().Camera->IsEnabled());
}

// Its watch over a dialog that stands still lets the loop rest; the dialog's going changes the
// picture, and the frame that this keeps awake turns the camera off.
TEST_F(ModalTest, TheForemostCanvasRestsWhileItsDialogStandsStill) {
  const Ref<Modal> dialog = MakeDialog();
  dialog->Show();
  Advance(1);
  ASSERT_TRUE(Foremost().IsActive());
  EXPECT_TRUE(engine->IsAtRest());
  // Hidden late in a frame, after the watch has looked.
  Lifetime once;
  // Resetting its own lifetime removes the listener after one call, so the dialog is hidden in
  // just this frame.
  engine->On(Phase::EndOfFrame).AddListener(once, [&] {
    dialog->Object().SetActive(false);
    once.Reset();
  });
  Step();
  EXPECT_FALSE(engine->IsAtRest());
  EXPECT_TRUE(Foremost().Camera->IsEnabled());
  Step();
  EXPECT_FALSE(Foremost().Camera->IsEnabled());
  EXPECT_FALSE(Foremost().IsActive());
}

TEST_F(ModalTest, AQuestionWhoseAskerIsGoneCanStillBeClosed) {
  Lifetime asker;
  std::optional<bool> answer;
  StartRoutine(asker, Keep(Confirm("題", "問"), &answer));
  // Ends the waiting routine but not the dialog, so Yes still closes it while the answer stays
  // empty.
  asker.Reset();
  Advance(0.2f);
  canvas = Foremost().Canvas->Object();
  Tap("Yes");
  Advance(1.1f);
  EXPECT_FALSE(answer);
  EXPECT_EQ(canvas->GetChildCount(), 0);
}

// A picker of a few rows is as tall as they are, and a long one scrolls in the room it has.
TEST_F(ModalTest, APickerOfFewRowsShrinksToThem) {
  const auto show = [this](int rows) {
    const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
    picker->SetData(std::vector<std::string>(rows, "1"));
    picker->Show();
    Advance(0.5f);
    return std::pair{picker->Object().FindDescendant("List")->GetSize().y,
                     picker->BaseObject->GetSize().y};
  };
  const auto [few, fewFrame] = show(3);
  const auto [many, manyFrame] = show(12);
  // Three rows of 100 fit as they are, while twelve would need 1200 and are held to 550. The frame
  // grows by the same difference of 250.
  EXPECT_EQ(few, 300);
  EXPECT_EQ(many, 550);
  EXPECT_NEAR(manyFrame - fewFrame, 250, 1);
}

TEST(InitInsertWindows, OpenInTurnAndFinishOnceTheLastHasClosed) {
  Lifetime screen, gone;
  InitInsertWindowController queue;
  std::vector<int> shown;
  for (int window = 0; window < 2; ++window) {
    queue.Add({screen, [&, window] { shown.push_back(window); }});
  }
  queue.Add({gone, [&] { shown.push_back(2); }});
  gone.Reset();
  queue.Next();
  queue.Next();
  queue.Next();
  // The window of the ended lifetime never opens, yet three calls do not finish the queue; the
  // fourth does.
  EXPECT_FALSE(queue.IsFinish());
  queue.Next();
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));
  EXPECT_TRUE(queue.IsFinish());
}

}  // namespace
}  // namespace meridian
