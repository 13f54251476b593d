/*
 * Shows dialogs with two buttons and remembers which permissions were confirmed in them. Each
 * request ends in `ShowDialog`, which replaces the open dialog, fills in the texts and connects
 * the buttons. Grants are held in `_granted`, so they last only as long as this object.
 */
#include "platform/device/activity.h"

#include "platform/controls/button.h"
#include "platform/scene/templates/template.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"

namespace meridian {

void Activity::BeforeAppFinishDialog(const std::string& title, const std::string& message,
                                     const std::string& positive, const std::string& negative) {
  ShowDialog(title, message, [] {
    // Without such an object, confirming only closes the dialog.
    if (const Ref<GameObject> manager = World::Get().Find("AppManager")) {
      manager->SendMessage("permissionRequestResultsCallBack", std::string("AppFinish"));
    }
  });
  // These must follow `ShowDialog`, which creates the dialog that they write to.
  SetText("Positive", positive);
  SetText("Negative", negative);
}

void Activity::FinishApplication() { Engine::Get().Quit(); }

void Activity::PermissionRequest(const std::string& permission) {
  ShowRationaleDialog(permission, "", permission);
}

void Activity::ShowRationaleDialog(const std::string& permission, const std::string& title,
                                   const std::string& message) {
  // `HasPermission` turns true only on confirming; "Negative" leaves the set unchanged, so the
  // same permission can be asked for again.
  ShowDialog(title, message, {this, [this, permission] { _granted.insert(permission); }});
}

void Activity::ShowDialog(const std::string& title, const std::string& message,
                          Callback<> onConfirm) {
  CloseDialog();
  _dialog = Instantiate("Prefabs/NativeDialog");
  _dialog->KeepAcrossScenes();
  SetText("Title", title);
  SetText("Message", message);
  for (const Ref<Button>& button : _dialog->GetComponentsInChildren<Button>()) {
    if (button->Object().GetName() == "Positive") button->OnClick.AddListener(onConfirm);
    // "Positive" thus has two listeners, while any other button just closes the dialog.
    button->OnClick.AddListener(this, &Activity::CloseDialog);
  }
}

void Activity::SetText(std::string_view part, const std::string& text) {
  // The prefab must have a part of this name with a `Text` on it or below it.
  _dialog->FindDescendant(part)->GetComponentInChildren<Text>()->SetText(text);
}

void Activity::CloseDialog() {
  if (_dialog) _dialog->Destroy();
}

}  // namespace meridian
