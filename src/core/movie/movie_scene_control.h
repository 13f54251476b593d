#pragma once

#include "platform/scene/component.h"

namespace meridian {

class Button;
class Modal;
class MoviePlayer;

/// What the full-screen movies share: a skip button that asks first, and one way to end.
class MovieSceneControl : public Component {
 public:
  struct SceneParam {
    Callback<> cb;
    Callback<> endCallback;
  };

  static void Describe(Schema<MovieSceneControl>& schema);
  /// Opens the movie scene. `endCallback` must outlive the scene that asks.
  static void ChangeScene(Callback<> endCallback, Callback<> cb = {});

  void ModalClick(Ref<Modal> modal, int index);
  /// Notes that the opening has been seen and runs `EndCallback`, once.
  void NextScene();

  Callback<> EndCallback;

 protected:
  /// Takes the scene's argument, silences the screen before and wires the buttons.
  void Prepare();
  /// From now on the movie stands still behind the skip question, and its end leads on.
  void Watch(Ref<MoviePlayer> player);
  void Update() override;

  Ref<Button> _skipButton;
  Ref<Modal> _skipConfirmModal;
  Ref<MoviePlayer> _moviePlayer;

 private:
  Ref<Button> _okButton;
  bool _ended = false;
};

}  // namespace meridian
