#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {

class ConfirmNameView;
class NameEntryDialogController;
class StartPopupController;

/// A new player chooses a nickname, ahead of the prologue.
class NameEntrySceneController : public Component {
 public:
  static void ChangeScene();
  static void Describe(Schema<NameEntrySceneController>& schema);

 private:
  Routine Start() override;
  void SubmitName();
  Routine Save(std::string name);
  void ChangeName();
  void StartGame();
  void StartPrologueStory();

  Ref<NameEntryDialogController> _nameEntry;
  Ref<ConfirmNameView> _confirmName;
  Ref<StartPopupController> _startPopup;
  /// The field can still be typed in behind the confirmation, so this is the name that counts.
  std::string _savedName;
};

}  // namespace meridian
