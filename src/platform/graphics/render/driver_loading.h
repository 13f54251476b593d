#pragma once

#include <latch>
#include <thread>

namespace meridian {

/// Loading the graphics driver takes longer than opening the window and showing its first picture,
/// which the processor draws; the window's context needs the driver, so this loads it meanwhile, on
/// a thread of its own and through a display connection of its own, for the context to find it
/// loaded. It then compiles a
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
