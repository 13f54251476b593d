/*
 * Asks for confirmation before the prologue is skipped, from the reading menu, the usage dialog or
 * the complete screen. Ask builds the question from the caller's template, attaches the callbacks
 * and fades it in; RespondToButton later fires one of the two events, which carries control back
 * to the caller. The menu and the usage dialog turn transparent meanwhile but stay alive, since
 * the answer still has to reach them.
 */
#include "scenes/story/prologue/prologue_dialogs.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/graphics/canvas_group.h"
#include "platform/tween/tween.h"
#include "story/driver/dialogs/story_setting_dialog_controller.h"
#include "ui/dialogs.h"

namespace meridian::story {
namespace {

constexpr float kFadeSeconds = 0.2f;

/// The reading menu of the prologue, whose way out asks first.
class PrologueSettingDialogController : public StorySettingDialogController {
 public:
  static void Describe(Schema<PrologueSettingDialogController>& schema) {
    schema.Inherit<StorySettingDialogController>();
    schema.Optional("_skipConfirmDialog", &PrologueSettingDialogController::_skipConfirmDialog);
    schema.Field("_canvasGroup", &PrologueSettingDialogController::_canvasGroup);
  }

  void Exit() override {
    const Callback<> skip{this, [this] { StorySettingDialogController::Exit(); }};
    const Callback<> close{this, [this] { Close(); }};
    // With no template there is no question: the menu closes and the reading is not left.
    if (!SkipConfirmDialogController::Ask(_skipConfirmDialog, false, skip, close)) return Close();
    TweenAlpha(_canvasGroup, 0, kFadeSeconds);
  }

 private:
  Template _skipConfirmDialog;
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace

MERIDIAN_COMPONENT(PrologueSettingDialogController);
MERIDIAN_COMPONENT(SkipConfirmDialogController);
MERIDIAN_COMPONENT(UsageDialogController);

void SkipConfirmDialogController::Describe(Schema<SkipConfirmDialogController>& schema) {
  schema.Field("_modal", &SkipConfirmDialogController::_modal);
  schema.Field("_background", &SkipConfirmDialogController::_background);
  schema.Field("_viewGroup", &SkipConfirmDialogController::_viewGroup);
  schema.Handler("RespondToButton", &SkipConfirmDialogController::RespondToButton);
}

bool SkipConfirmDialogController::Ask(const Template& dialog, bool withBg, Callback<> onSkip,
                                      Callback<> onClose) {
  if (!dialog) return false;
  const auto question = CreateDialog<SkipConfirmDialogController>(dialog);
  question->OnSkip.AddListener(std::move(onSkip));
  question->OnClose.AddListener(std::move(onClose));
  question->Show(withBg);
  return true;
}

void SkipConfirmDialogController::Show(bool withBg) {
  // Input stays blocked through the 0.2-second fade-in, until OnComplete below gives it back.
  UIManager::Instance().InputNG();
  _viewGroup->SetAlpha(0);
  // The complete screen passes true; the menu and the usage dialog pass false.
  _background->SetActive(withBg);
  TweenAlpha(_viewGroup, 1, kFadeSeconds).OnComplete([] { UIManager::Instance().InputOK(); });
}

void SkipConfirmDialogController::RespondToButton(Ref<Modal>, int index) {
  // Stops a second press from sending another answer while the dialog fades or closes.
  _viewGroup->SetInteractable(false);
  // Close is 0, so any other index, not just 1, counts as a skip.
  if (index != Close) {
    OnSkip.Invoke();
    return _modal->Close();
  }
  // The caller hears of the answer before this dialog fades, and the object is destroyed once the
  // fade-out has ended.
  OnClose.Invoke();
  TweenAlpha(_viewGroup, 0, kFadeSeconds).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                              Object().Destroy();
                                                                            }});
}

void UsageDialogController::Describe(Schema<UsageDialogController>& schema) {
  schema.Inherit<AppModal>();
  schema.Optional("_skipConfirmDialog", &UsageDialogController::_skipConfirmDialog);
  schema.Handler("RespondToButtons", &UsageDialogController::RespondToButtons);
}

void UsageDialogController::RespondToButtons(Ref<Modal>, int index) {
  // Closing the dialog is also what lets the waiting first line of the story begin.
  if (index == 0) return CloseModal();
  const Callback<> close{this, &UsageDialogController::CloseModal};
  if (!SkipConfirmDialogController::Ask(_skipConfirmDialog, false, _skipConfirmed, close)) return;
  // Only the frame goes: its dimming now serves the question.
  TweenAlpha(BaseObject->GetOrAddComponent<CanvasGroup>(), 0, kFadeSeconds);
}

}  // namespace meridian::story
