#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {

class Camera;
class Canvas;
class Modal;

/// The canvas on which a scene's dialogs cover everything else. It goes with its scene, and its
/// camera is on only while something on it shows.
class ForemostCanvasController : public Component {
 public:
  static void Describe(Schema<ForemostCanvasController>& schema);

  /// The scene's canvas, made when there is none.
  static Ref<ForemostCanvasController> Instance();
  /// Makes a new canvas, which becomes the instance.
  static void Initialize();
  static bool IsInitialized();
  static Routine AddChildWithInitialize(Ref<GameObject> child);

  void AddChild(Ref<GameObject> child);
  /// Empty for an empty template.
  Ref<GameObject> InstantiateModal(const Template& dialog);
  void ShowModal(Ref<Modal> modal);
  void ShowModal(const Callback<>& show);

  void StartSurveillant();
  void DestroyAllChild();
  bool IsActiveChildren() const;
  bool IsActive() const { return _watcher.IsRunning(); }

  Ref<meridian::Canvas> Canvas;
  Ref<meridian::Camera> Camera;
  bool DisableSurveillant = false;

 private:
  Routine Start() override;
  void SwitchOn();
  Routine Watch();

  RoutineHandle _watcher;
};

}  // namespace meridian
