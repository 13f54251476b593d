/*
 * Holds dialogs on a canvas and switches its camera to match what is shown there. Adding or
 * showing a dialog goes through `SwitchOn`, which starts the watching routine and enables the
 * camera; the routine turns the camera off once no direct child is active. The current instance is
 * kept in a `Service`, and `Instance` falls back to searching the world and then to the prefab.
 */
#include "ui/foremost_canvas_controller.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/world.h"
#include "ui/modal.h"

namespace meridian {
namespace {

struct ForemostState {
  Ref<ForemostCanvasController> instance;
  bool isInitialized = false;
};

}  // namespace

MERIDIAN_COMPONENT(ForemostCanvasController);

void ForemostCanvasController::Describe(Schema<ForemostCanvasController>& schema) {
  schema.Field("Canvas", &ForemostCanvasController::Canvas);
  schema.Field("Camera", &ForemostCanvasController::Camera);
  schema.Field("DisableSurveillant", &ForemostCanvasController::DisableSurveillant);
}

Ref<ForemostCanvasController> ForemostCanvasController::Instance() {
  Ref<ForemostCanvasController>& instance = Service<ForemostState>().instance;
  if (!instance) instance = World::Get().FindObjectOfType<ForemostCanvasController>();
  if (!instance) {
    LogWarning("{}is nothing", TypeName(typeid(ForemostCanvasController)));
    // `Initialize` assigns the whole service state, so the reference taken above sees the new
    // controller.
    Initialize();
  }
  return instance;
}

void ForemostCanvasController::Initialize() {
  const auto controller = Instantiate<ForemostCanvasController>("Prefabs/ForemostCanvas");
  controller->Object().SetName("ForemostCanvas");
  Service<ForemostState>() = {controller, true};
}

bool ForemostCanvasController::IsInitialized() { return Service<ForemostState>().isInitialized; }

Routine ForemostCanvasController::AddChildWithInitialize(Ref<GameObject> child) {
  Initialize();
  Instance()->AddChild(child);
  co_return;
}

Routine ForemostCanvasController::Start() {
  // A dialog added before this runs has already started the watcher, and the camera must then stay
  // on.
  if (!IsActive() && !DisableSurveillant) Camera->SetEnabled(false);
  co_return;
}

void ForemostCanvasController::AddChild(Ref<GameObject> child) {
  child->SetParent(Canvas->Object());
  child->SetLocalPosition({0, 0, 0});
  SwitchOn();
}

Ref<GameObject> ForemostCanvasController::InstantiateModal(const Template& dialog) {
  if (!dialog) return {};
  const Ref<GameObject> object = dialog.Instantiate(Canvas->Object());
  AddChild(object);
  return object;
}

void ForemostCanvasController::ShowModal(Ref<Modal> modal) {
  SwitchOn();
  modal->Show();
}

void ForemostCanvasController::ShowModal(const Callback<>& show) {
  SwitchOn();
  show();
}

void ForemostCanvasController::SwitchOn() {
  StartSurveillant();
  Camera->SetEnabled(true);
}

void ForemostCanvasController::StartSurveillant() {
  // One watcher at a time is enough, since it checks all direct children on each test.
  if (!IsActive() && !DisableSurveillant) _watcher = StartRoutine(Watch());
}

Routine ForemostCanvasController::Watch() {
  if (IsActiveChildren()) Camera->SetEnabled(true);
  // A child activated later in the same frame still counts, because the first test for an empty
  // canvas comes after this wait.
  co_await EndOfFrame();
  // A dialog goes, or hides, only in a frame that changes the picture, which brings the next.
  co_await UntilSignalled([this] { return !IsActiveChildren(); });
  Camera->SetEnabled(false);
}

void ForemostCanvasController::DestroyAllChild() {
  for (const Ref<GameObject>& child : Canvas->Object().GetChildren()) child->Destroy();
}

bool ForemostCanvasController::IsActiveChildren() const {
  // Grandchildren are not looked at, and an inactive dialog does not keep the camera on.
  return std::ranges::any_of(Canvas->Object().Children(),
                             [](const auto& child) { return child->IsActive(); });
}

}  // namespace meridian
