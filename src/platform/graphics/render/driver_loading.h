#pragma once

#include <latch>
#include <thread>

namespace meridian {

/// Loading the graphics driver takes about as long as connecting to the display. A window opens
/// after both, one after the other, so this loads the driver meanwhile, on a thread of its own and
/// through a display connection of its own, for the window to find it loaded. It then compiles a
/// shader in a context of its own, which readies the compiler for the window's first frame. Only
/// for the X server, and only where the window will open there; elsewhere it does nothing.
class DriverLoading {
 public:
  DriverLoading();
  DriverLoading(const DriverLoading&) = delete;
  /// Lets go, as `LetGo` does, and waits for the thread to end.
  ~DriverLoading();

  /// For once the window is open: the driver then stays loaded for the window's sake, and the
  /// thread closes its context and its connection.
  void LetGo();

 private:
  std::latch _isWindowOpen{1};
  bool _isLetGo = false;
  std::jthread _thread;
};

}  // namespace meridian
