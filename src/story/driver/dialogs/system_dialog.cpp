/*
 * Takes a modal dialog through fade-in, use and closing. Open creates it from a template, gives it
 * the context and the abort handler, and passes it to the UI controller. Start and Update then
 * raise its alpha until it accepts input. Close reports to the callback and destroys the object,
 * and SwitchTo replaces one dialog by another with the same abort handler.
 */
#include "story/driver/dialogs/system_dialog.h"

#include "foundation/engine/game_object_extension.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

void SystemDialogBase::Describe(Schema<SystemDialogBase>& schema) {
  schema.Element();
  schema.Field("_rootComponent", &SystemDialogBase::_rootComponent);
  schema.Field("_fadeSpeed", &SystemDialogBase::_fadeSpeed);
  schema.Handler("Close", &SystemDialogBase::Close);
}

Routine SystemDialogBase::Start() {
  // A dialog that was closed before its first frame is not set up any more.
  if (_status != Status::Opening) co_return;
  _rootComponent->SetAlpha(0);
  _duration = DurationFunction(_fadeSpeed);
  StartInner();
}

void SystemDialogBase::Update() {
  // Tested before the fade step, so UpdateInner first runs in the frame after the fade ends.
  if (_status == Status::Idle) UpdateInner();
  if (_status != Status::Opening) return;

  _duration.Update(Time::Delta());
  _rootComponent->SetAlpha(_duration.Value);
  if (!_duration.IsFinished()) return;
  _rootComponent->SetInteractable(true);
  _status = Status::Idle;
}

void SystemDialogBase::Close() {
  // A second call would uncount some other dialog.
  if (_status == Status::Closing || _status == Status::Closed) return;
  // Set before the callback, so that a Close from inside it returns at once.
  _status = Status::Closing;
  _rootComponent->SetInteractable(false);
  _callback(*this);
  _status = Status::Closed;
  Object().Destroy();
}

void SystemDialogBase::SwitchTo(const Template& dialog) {
  OpenSystemDialogService::Open(*Context, dialog, AbortEventHandler);
  Close();
  Object().SetActive(false);  // Two dimmed screens in one frame would flicker.
}

Ref<SystemDialogBase> OpenSystemDialogService::Open(NovelContext& context, const Template& dialog,
                                                    Callback<> abortEventHandler) {
  const Ref<SystemDialogBase> opened = InstantiateComponent<SystemDialogBase>(dialog);
  if (!opened) return {};
  opened->SetContext(context);
  opened->AbortEventHandler = std::move(abortEventHandler);
  context.GetUiController().Modalize(*opened);
  return opened;
}

}  // namespace meridian::story
