/*
 * Puts dialogs on the foremost canvas and turns their button events into values a coroutine can
 * await. `ShowMessage` and `Confirm` build the same message dialog through `CreateQuestion`, then
 * `AwaitButton` shows it. A tap records its index and starts the close, so the answer arrives only
 * after the fade.
 */
#include "ui/dialogs.h"

#include <vector>

#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian {
namespace {

void SetChildText(GameObject& parent, std::string_view name, std::string text) {
  parent.FindDescendant(name)->GetComponent<Text>()->SetText(std::move(text));
}

/// The dialog closes and removes itself, so it cannot be stranded when its caller ends first.
Ref<Modal> CreateQuestion(std::string title, std::string message, std::vector<std::string> labels) {
  const Ref<Modal> modal = CreateDialog<Modal>("Prefabs/MessageDialog");
  modal->SetTitle(std::move(title));
  SetChildText(*modal->Content, "Message", std::move(message));
  for (size_t i = 0; i < modal->Buttons.size(); ++i) {
    GameObject& button = modal->Buttons[i]->Object();
    // Buttons beyond the labels are hidden: with one label, button 0 shows and button 1 does not.
    // An empty label leaves the template's own text in place.
    button.SetActive(i < labels.size());
    if (button.IsActive() && !labels[i].empty()) SetChildText(button, "ButtonText", labels[i]);
  }
  return modal;
}

}  // namespace

Ref<GameObject> CreateDialog(const Template& dialog) {
  return ForemostCanvasController::Instance()->InstantiateModal(dialog);
}

Task<int> AwaitButton(Ref<Modal> modal) {
  Lifetime waiting;
  int answer = kDismissed;
  modal->OnClick.AddListener(waiting, [&answer](Ref<Modal> tapped, int index) {
    if (answer != kDismissed) return;
    answer = index;
    tapped->Close();
  });
  modal->Show();
  // The reference is tested first because a destroyed dialog also ends the wait.
  co_await While([&] { return modal && modal->IsShowing(); });
  co_return answer;
}

Routine ShowMessage(std::string title, std::string message, std::string button) {
  co_await AwaitButton(CreateQuestion(std::move(title), std::move(message), {std::move(button)}));
}

Task<bool> Confirm(std::string title, std::string message, std::string yes, std::string no) {
  const Ref<Modal> modal =
      CreateQuestion(std::move(title), std::move(message), {std::move(yes), std::move(no)});
  // Dismissal gives -1, which counts as a no just as index 1 does.
  co_return co_await AwaitButton(modal) == 0;
}

}  // namespace meridian
