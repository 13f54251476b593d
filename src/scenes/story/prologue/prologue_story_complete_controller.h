#pragma once

#include "foundation/json/json.h"
#include "resources/package_catalogue.h"
#include "scenes/story/prologue/prologue_story_scene_controller.h"

namespace meridian {
class Image;
class Modal;
class Text;
}  // namespace meridian

namespace meridian::story {

/// The screen between two tickets of the prologue. It also asks whether to resume one.
class PrologueStoryCompleteController : public Component {
 public:
  static constexpr int ResumeStoryFromTopButtonIndex = 1;

  static void Describe(Schema<PrologueStoryCompleteController>& schema);

  void SetUp(Ref<PrologueStorySceneController> controller, PrologueTicket next);

  void GotoNextScene();
  void SkipPrologue();
  void RespondToResumeButton(Ref<Modal> modal, int index);

 private:
  Routine Start() override;
  Routine ShowCompletion(std::string charaCode);
  void ShowResumeQuestion();
  bool WillConfirmResume() const;
  int GetPrologueCount() const;
  Routine Play(int tutorialId);

  Ref<PrologueStorySceneController> _controller;
  /// Its step is the one at which the last reading began.
  PrologueTicket _next;
  /// The step that the server reports now.
  int _statusTutorialId = 0;
  PackageTextureChara _pictures;

  Ref<Image> _header;
  Ref<Image> _content;
  Ref<GameObject> _dialog;
  Ref<GameObject> _resumeDialog;
  Template _skipConfirmDialog;
  Ref<Text> _prologueCountText;
  Ref<Text> _readEndText;
  Ref<GameObject> _skipButton;
  Ref<Text> _nextButtonText;
};

}  // namespace meridian::story
