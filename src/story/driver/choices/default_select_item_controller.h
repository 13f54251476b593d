#pragma once

#include <vector>
#include "story/driver/choices/select_item.h"
#include "story/driver/dialogs/system_dialog.h"

namespace meridian {
class Animator;
class CommonButtonSetting;
class Text;
}  // namespace meridian

namespace meridian::story {

class FaceIcon;

/// The choice dialog: a tap marks an answer, and yes confirms it. The template's clips offer the
/// answers and show the confirmation; this code only ever takes them away.
class DefaultSelectItemController : public SystemDialogBase, public ISelectItemDialogController {
 public:
  static constexpr const char* StartTrigger = "StartSelect";
  static constexpr const char* ConditionKey = "SelectedIndex";
  static constexpr const char* ConfirmTrigger = "Confirmed";

  static void Describe(Schema<DefaultSelectItemController>& schema);

  /// Buttons beyond the answers are hidden, and answers beyond the buttons are not shown.
  void SetSelectItemData(SelectItemDataPtr data, const BlackBoard& blackBoard) override;
  void OnSelected(int buttonIndex);
  void ConfirmSelection();
  void CancelSelection();

  /// Raised once, when the answers are first offered.
  Event<> OnBecomeAvaiable;

 private:
  static constexpr int kNoAnswer = -1;

  void StartInner() override;
  void UpdateInner() override;
  void Mark(int index);

  std::vector<Ref<CommonButtonSetting>> _selectItems;
  Ref<FaceIcon> _icon;
  Ref<Text> _message;
  Ref<CanvasGroup> _confirmation;
  Ref<CommonButtonSetting> _confirmYes;
  Ref<CommonButtonSetting> _confirmNo;
  Ref<Animator> _animator;
  SelectItemDataPtr _selectItemData;
  int _selectedIndex = kNoAnswer;
  bool _enableConfirmation = false;
  bool _start = false;
};

}  // namespace meridian::story
