#pragma once

#include <string>

#include "core/widgets/app_modal.h"

namespace meridian {

class TextInput;

class ErrorMessageView : public Component {
 public:
  static void Describe(Schema<ErrorMessageView>& schema);

  void Set(std::string message);

 private:
  Ref<Text> _errorMessage;
};

/// The field in which the name is typed, with its rules or the reason for a refusal below it.
class NameEntryDialogController : public Component {
 public:
  static void Describe(Schema<NameEntryDialogController>& schema);

  std::string GetPlayerName() const;
  void ClearPlayerName();
  void SetErrorText(std::string message);

 private:
  void OnValuChanged();

  Ref<TextInput> _playerName;
  Ref<ErrorMessageView> _errorMessageView;
  Ref<GameObject> _letterSpecObject;
  Ref<Button> _submitButton;
};

class ConfirmNameView : public AppModal {
 public:
  static void Describe(Schema<ConfirmNameView>& schema);

  using AppModal::Show;
  void Show(std::string name);

  Event<> OnConfirmed;
  Event<> OnChangeName;

 private:
  void RespondToButtons(Ref<Modal> modal, int index);

  Ref<Text> _name;
};

/// The welcome that leads into the prologue.
class StartPopupController : public Component {
 public:
  static constexpr float FadeSeconds = 0.4f;

  static void Describe(Schema<StartPopupController>& schema);

  void Show(const std::string& playerName);

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _message;
};

}  // namespace meridian
