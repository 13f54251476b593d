#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/routine.h"

namespace meridian::profile {

/// What tells one text edit of the profile from another. The flow is the same for all: edit,
/// confirm, save, finish; a refusal, the device's or the server's, shows an error and leads back to
/// the edit window with the refused text and the reason above it.
struct TextEditFlow {
  std::string editWindow;
  std::string confirmWindow;
  std::string finishWindow;
  std::string errorWindow;
  std::string action;
  std::string field;
  /// The server refusals that are shown in the error window; any other is the common notice's.
  std::vector<std::string> refusals;
  /// The key of the caution for a text the device refuses, or none. It may change the text, as
  /// the nickname's does when it drops characters that cannot be used.
  std::function<std::optional<std::string>(std::string& text)> validate;
  /// Runs as soon as the server has saved the text.
  std::function<void(const std::string& text)> onSaved;
};

/// The nickname's edit: 1 to 6 letters, no emoji, kept also on the device.
TextEditFlow NicknameFunction();
/// The self-introduction's edit: 1 to 60 cells.
TextEditFlow SelfIntroFunction();

/// Runs `flow` from the edit window with `text`; the saved text, or none when the player gave up.
Task<std::optional<std::string>> RunTextEdit(Owner owner, TextEditFlow flow, std::string text);

/// The birthday's edit: month and day, saved once. The saved birthday ("0229"), or none.
Task<std::optional<std::string>> BirthDayFunction(Owner owner);

}  // namespace meridian::profile
