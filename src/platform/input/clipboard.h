#pragma once

#include <string>

namespace meridian {

/// The desktop's clipboard; with no window, one that lasts for the run.
struct Clipboard {
  static std::string GetText();
  static void SetText(const std::string& text);
};

}  // namespace meridian
