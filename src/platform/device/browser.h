#pragma once

#include <string>
#include <vector>

namespace meridian {

/// Opens pages outside the game. Until the program enables the desktop's browser it only keeps the
/// addresses, which is what tests want.
class Browser {
 public:
  void UseDesktop() { _useDesktop = true; }

  /// Refuses, with a warning, anything but an http or https address.
  bool Open(const std::string& url);
  const std::vector<std::string>& GetOpened() const { return _opened; }

 private:
  bool _useDesktop = false;
  std::vector<std::string> _opened;
};

}  // namespace meridian
