/*
 * Switches a component on and off and starts and stops its routines. SetEnabled ends in
 * RefreshRunning, which derives one running state from several conditions and calls a hook only
 * when that state flips.
 */
#include "platform/scene/component.h"

#include "foundation/log.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"

namespace meridian {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_destroyed || !_object->IsActiveInHierarchy()) {
    LogWarning("A routine cannot start on the inactive object {}", _object->GetPath());
    return {};
  }
  std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  return Service<Scheduler>().Start(this, std::move(routine), &_routines);
}

void Component::StopAllRoutines() {
  // The handles are moved out first, since StartRoutine edits _routines and a routine started
  // meanwhile must not disturb this loop.
  for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::DestroyComponent() { World::Get()._doomedComponents.push_back(this); }

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    LogError("Unhandled exception: {} on {}: {}", TypeName(typeid(*this)), _object->GetPath(),
             error.what());
  }
}

void Component::RefreshRunning() {
  const bool running = _awake && _enabled && !_destroyed && _object->IsActiveInHierarchy();
  if (running == _running) return;
  // Stored before the hook runs, so that an OnEnable that calls SetEnabled(false) finds the new
  // state and gets its OnDisable.
  _running = running;
  Engine::MarkChanged();
  World::MarkHierarchyChanged();
  if (running) World::Get().Enlist(*this);
  RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace meridian
