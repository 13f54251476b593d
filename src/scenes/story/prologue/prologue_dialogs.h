#pragma once

#include "core/widgets/app_modal.h"

namespace meridian::story {

/// Asks whether to skip the rest of the prologue.
class SkipConfirmDialogController : public Component {
 public:
  enum ButtonIndex { Close, Skip };

  static void Describe(Schema<SkipConfirmDialogController>& schema);
  /// Makes and shows the dialog. False, and nothing happens, for an empty template.
  static bool Ask(const Template& dialog, bool withBg, Callback<> onSkip, Callback<> onClose = {});

  void Show(bool withBg);
  void RespondToButton(Ref<Modal> modal, int index);

  Event<> OnSkip;
  Event<> OnClose;

 private:
  Ref<Modal> _modal;
  Ref<GameObject> _background;
  Ref<CanvasGroup> _viewGroup;
};

/// Explains how to read, over the first scene of the prologue, and offers to skip it.
class UsageDialogController : public AppModal {
 public:
  static void Describe(Schema<UsageDialogController>& schema);

  using AppModal::Show;
  void Show(Callback<> onSkipConfirmed) { _skipConfirmed = std::move(onSkipConfirmed); }
  void RespondToButtons(Ref<Modal> modal, int index);
  void CloseModal() { Destory(); }

 private:
  Template _skipConfirmDialog;
  Callback<> _skipConfirmed;
};

}  // namespace meridian::story
