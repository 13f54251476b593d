#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace meridian {

/// Owns the started routines and resumes them, oldest first. Only the engine drives it.
class Scheduler {
 public:
  /// The handle joins `group` before the first step, which may already want to stop it.
  RoutineHandle Start(Owner owner, Routine routine, std::vector<RoutineHandle>* group = nullptr);
  void Resume(Wait::Point point);
  /// Whether every routine waits for a call or for a moment, which it names to `Engine::WakeAt`.
  bool IsResting() const;
  void StopAll();

 private:
  std::vector<std::shared_ptr<detail::Fiber>> _fibers;
};

}  // namespace meridian
