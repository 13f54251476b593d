/*
 * Leads a choice from the offered answers to a confirmed one. SetSelectItemData fills the buttons
 * and the question, StartInner connects the buttons, and the first UpdateInner starts the
 * animation. OnSelected then marks an index, which CancelSelection takes back or ConfirmSelection
 * reports through OnItemSelected before closing. _selectedIndex and _enableConfirmation decide
 * which taps count at each stage.
 */
#include "story/driver/choices/default_select_item_controller.h"

#include <utility>
#include "platform/animation/animator.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"
#include "story/driver/choices/face_icon.h"
#include "story/driver/text/novel_string.h"
#include "ui/widgets/common_button_setting.h"

namespace meridian::story {

namespace {

// Asked of the icon when no character is given. FaceIcon hides itself if it finds no face of this
// name.
constexpr const char* kNobody = "0";

void EnableInteraction(bool enable, const std::vector<Ref<CommonButtonSetting>>& buttonSettings) {
  for (const auto& setting : buttonSettings) setting->Button->SetInteractable(enable);
}

}  // namespace

MERIDIAN_COMPONENT(DefaultSelectItemController);

void DefaultSelectItemController::Describe(Schema<DefaultSelectItemController>& schema) {
  using Self = DefaultSelectItemController;
  schema.Inherit<SystemDialogBase>();
  schema.Field("_onBecomeAvailable", &Self::OnBecomeAvaiable);
  schema.Field("_selectItems", &Self::_selectItems);
  schema.Optional("_icon", &Self::_icon);
  schema.Field("_message", &Self::_message);
  schema.Field("_confirmation", &Self::_confirmation);
  schema.Field("_confirmYes", &Self::_confirmYes);
  schema.Field("_confirmNo", &Self::_confirmNo);
  schema.Field("_animator", &Self::_animator);
}

void DefaultSelectItemController::SetSelectItemData(SelectItemDataPtr data,
                                                    const BlackBoard& blackBoard) {
  _selectItemData = std::move(data);
  // Button and answer share an index: with four buttons and two answers, buttons 0 and 1 are
  // filled while 2 and 3 are hidden.
  for (int i = 0; i < std::ssize(_selectItems); ++i) {
    GameObject& button = _selectItems[i]->Object();
    const Option<SelectItemValue> answer = _selectItemData->FindSelectItemValue(i);
    button.SetActive(answer.NonEmpty());
    if (answer)
      button.GetComponentInChildren<Text>(true)->SetText(ExpandText(answer->Text, blackBoard));
  }

  const auto* question = dynamic_cast<const DefaultSelectItemData*>(_selectItemData.get());
  if (_icon) _icon->SetImage(question ? question->CharaCode.GetOrElse(kNobody) : kNobody);
  _message->SetText(question ? ExpandText(question->Message, blackBoard) : "");
}

void DefaultSelectItemController::StartInner() {
  for (int i = 0; i < std::ssize(_selectItems); ++i) {
    // Captures i by value, so each button keeps reporting its own index after the loop has moved
    // on.
    _selectItems[i]->OnClick.AddListener(this, [this, i] { OnSelected(i); });
  }
  _confirmYes->OnClick.AddListener(this, &DefaultSelectItemController::ConfirmSelection);
  _confirmNo->OnClick.AddListener(this, &DefaultSelectItemController::CancelSelection);
  EnableInteraction(false, _selectItems);
  _confirmation->SetInteractable(false);
  _confirmation->SetAlpha(0);
}

void DefaultSelectItemController::UpdateInner() {
  // The exchange returns false on the first call only, so the trigger and the event are fired
  // once.
  if (std::exchange(_start, true)) return;
  _animator->SetTrigger(StartTrigger);
  OnBecomeAvaiable.Invoke();
}

void DefaultSelectItemController::OnSelected(int buttonIndex) {
  // With answer 1 marked, a tap on answer 2 changes nothing until the mark is cancelled.
  if (_selectedIndex != kNoAnswer) return;
  Mark(buttonIndex);
  EnableInteraction(false, _selectItems);
  _confirmation->SetInteractable(true);
}

void DefaultSelectItemController::CancelSelection() {
  // The flag is false before an answer is marked and again after it is confirmed, so a late "no"
  // cannot withdraw a confirmed answer.
  if (_enableConfirmation) Mark(kNoAnswer);
}

// Keeps the index, the animator's integer and the confirmation buttons in agreement. Passing
// kNoAnswer sets the animator to -1 and disables both buttons.
void DefaultSelectItemController::Mark(int index) {
  _selectedIndex = index;
  _animator->SetInteger(ConditionKey, index);
  _enableConfirmation = index != kNoAnswer;
  EnableInteraction(_enableConfirmation, {_confirmYes, _confirmNo});
}

void DefaultSelectItemController::ConfirmSelection() {
  // Clears the flag before anything is raised, so a second "yes", even one from inside a listener,
  // returns here and the answer is reported once.
  if (!std::exchange(_enableConfirmation, false)) return;
  _animator->SetTrigger(ConfirmTrigger);
  EnableInteraction(false, {_confirmYes, _confirmNo});
  if (const auto answer = _selectItemData->FindSelectItemValue(_selectedIndex))
    OnItemSelected.Invoke(*answer);
  Close();
}

}  // namespace meridian::story
