#pragma once

#include <string>

#include "ui/modal.h"

namespace meridian {

/// Base of the web views, which a forced notice hides and which keep a modeless one from acting.
class WebOverlay : public Component {
 public:
  virtual void SetVisibility(bool isVisible) = 0;
};

/// The one dialog that stops the game for something outside the current screen.
class ForceNoticeModalController : public Modal {
 public:
  static void Describe(Schema<ForceNoticeModalController>& schema);

  void SetData(std::string title, std::string message, std::string btnText, bool isButtonActive,
               Callback<> callback = {});
  /// Two buttons, neither of which closes the dialog. The callback hears true for the right one.
  void SetData(std::string title, std::string message, std::string btnText01, std::string btnText02,
               Callback<bool> callback);
  void Show() override;

  /// From `Show` until a button is pressed. The UI manager keeps input on for just that time.
  bool IsAwaitingAnswer() const { return _isAwaitingAnswer; }
  /// Lets a dialog that stayed open be answered again.
  void AcceptAnswers() { _isAwaitingAnswer = IsShowing() && !_isClosing; }

 private:
  void OnClickButton();
  void OnClickButtonIn2Button(bool isRight);

  Ref<Text> _message;
  Ref<GameObject> _btn;
  Ref<Text> _btnText;
  Callback<> _callback;
  Ref<GameObject> _btnIn2Button;
  Ref<Text> _btnText01In2Button;
  Ref<Text> _btnText02In2Button;
  Callback<bool> _callbackIn2Button;
  bool _isAwaitingAnswer = false;
  bool _isClosing = false;
};

}  // namespace meridian
