#pragma once

#include "foundation/easing.h"
#include "platform/graphics/canvas_group.h"
#include "platform/scene/templates/template.h"
#include "story/driver/ui_controller.h"

namespace meridian::story {

/// A dialog over a running story, which stands still meanwhile. It fades in, is used once, and is
/// destroyed when it closes. A subclass's tag is the root of its template.
class SystemDialogBase : public Component, public IUiModal {
 public:
  static void Describe(Schema<SystemDialogBase>& schema);

  void SetContext(Ref<NovelContext> context) override { Context = context; }
  /// It stays a root of the scene.
  void SetParent(Ref<GameObject>) override {}
  void SetCloseCallback(Callback<IUiModal&> modalClosing) override {
    _callback = std::move(modalClosing);
  }
  void Close();

  /// Leaves the story. May be empty.
  Callback<> AbortEventHandler;

 protected:
  virtual void StartInner() = 0;
  /// Each frame once it has faded in.
  virtual void UpdateInner() {}
  /// Opens the other dialog first, so that the story gains no frame in between.
  void SwitchTo(const Template& dialog);

  Ref<NovelContext> Context;

 private:
  enum class Status { Opening, Idle, Closing, Closed };

  Routine Start() final;
  void Update() final;

  Ref<CanvasGroup> _rootComponent;
  /// Seconds.
  float _fadeSpeed = 0;
  Status _status = Status::Opening;
  DurationFunction _duration;
  Callback<IUiModal&> _callback;
};

namespace OpenSystemDialogService {

/// Empty when there is no template, or its root is no system dialog.
Ref<SystemDialogBase> Open(NovelContext& context, const Template& dialog,
                           Callback<> abortEventHandler = {});

}  // namespace OpenSystemDialogService

}  // namespace meridian::story
