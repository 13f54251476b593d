#pragma once

#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"

namespace meridian {

class Button;
class CanvasGroup;
class Text;

/// Base of every dialog: it fades in and out, and reports its buttons by index. In a template its
/// tag, or a subclass's, is the dialog's root: `<Modal style="dialog" title="KEY">`.
class Modal : public Component {
 public:
  enum class FadeType { FadeIn, FadeOut };
  using ModalButtonEvent = Event<Ref<Modal>, int>;

  static constexpr float FadeTime = 0.12f;

  static void Describe(Schema<Modal>& schema);
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<Modal>();
  }

  /// Ignored while the dialog shows or is closing.
  virtual void Show();
  /// Raises `OnDismiss`, fades out and deactivates; while it fades, nothing in it can be pressed.
  /// Ignored while the dialog is hidden.
  virtual void Close();
  /// Removes the dialog without a fade and without `OnDismiss`.
  virtual void Destory();

  /// Fades in anew from any state. Needs a canvas group.
  void Show_NoActiveCheck();
  void CloseDestroy();
  bool IsShowing() const { return Object().IsActive(); }

  void OnClicked(Ref<Button> button, int index);
  void OnClickButton(Ref<Modal> modal, int buttonIndex) { OnClick.Invoke(modal, buttonIndex); }

  void SetTitle(std::string title);
  void SetContent(Ref<GameObject> content);
  void SetBackgroundColor(Color color);

  Ref<GameObject> BaseObject;
  Ref<Text> Title;
  Ref<GameObject> Content;
  /// An empty entry keeps its index unused.
  std::vector<Ref<Button>> Buttons;
  ModalButtonEvent OnClick;
  Event<> OnDismiss;

 protected:
  /// Wires `Buttons` to `OnClick`. An override awaits this first.
  Routine Start() override;

  Routine FadeIn(Ref<CanvasGroup> group, float delay);
  Routine FadeOut(Ref<CanvasGroup> group, float delay);
  void FadeCallBack(FadeType type);

 private:
  void Appear();
  void StartFade(Routine fade);

  Ref<CanvasGroup> _canvasGroup;
  RoutineHandle _fade;
  /// Whether closing made the canvas group refuse presses, which showing again undoes.
  bool _isRefusing = false;
};

}  // namespace meridian
