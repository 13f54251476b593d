#pragma once

#include <string>
#include <string_view>

#include "platform/scene/templates/schema.h"
#include "ui/modal.h"

namespace meridian {

/// Makes a dialog on the foremost canvas, still hidden.
Ref<GameObject> CreateDialog(const Template& dialog);

/// The same, answering the root's `T`: `CreateDialog<PickerController>("Prefabs/Picker")`.
template <class T>
Ref<T> CreateDialog(const Template& dialog) {
  return CreateDialog(dialog)->template GetComponent<T>();
}
template <class T>
Ref<T> CreateDialog(std::string_view path) {
  return CreateDialog<T>(RequireTemplate(path));
}

constexpr int kDismissed = -1;

/// Shows the dialog until one of its `Buttons` is tapped, closes it, and answers that button's
/// index once it is hidden. `kDismissed` when something else closed or destroyed it.
Task<int> AwaitButton(Ref<Modal> modal);

// These take texts, not keys. An empty label stands for the usual one.

/// A message with one button; ends when it has been read.
Routine ShowMessage(std::string title, std::string message, std::string button = {});
/// A question with two buttons; true for the affirmative one.
Task<bool> Confirm(std::string title, std::string message, std::string yes = {},
                   std::string no = {});

}  // namespace meridian
