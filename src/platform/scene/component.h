#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

namespace meridian {

template <class T>
class Schema;

/// Behaviour attached to an object, which owns it. A class that templates can name has a static
/// `Describe(Schema<T>&)` and a `MERIDIAN_COMPONENT(T)` line in its source file (schema.h).
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Not yet available in a constructor: use `Awake`.
  GameObject& Object() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _running; }
  int GetKind() const { return _kind; }

  /// Runs the first step at once. The routine ends when this component is destroyed or its object
  /// becomes inactive; on an inactive object it is refused, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  template <class T>
  Ref<T> GetComponent() const {
    return _object->template GetComponent<T>();
  }

 protected:
  /// A kind from 1 to 31 lets the engine's own walks find the component without casts
  /// (`GameObject::GetKinds`); the drawing's components take 1 to 7. Plain components are of
  /// kind 0.
  explicit Component(int kind) : _kind(static_cast<std::uint8_t>(kind)) {}

  // In a subtree that comes alive, the children's hooks run before their parent's.
  /// Once: inside the instantiation, with all fields set, or else at the first activation.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`. An override without a `co_await` ends with `co_return`.
  virtual Routine Start() { return {}; }
  virtual void Update() { _hasUpdate = false; }
  virtual void LateUpdate() { _hasLateUpdate = false; }
  /// Whether its updates have nothing to do until input, or until a moment that it names to
  /// `Engine::WakeAt`: a loop at rest then sleeps. An update that polls, or moves anything,
  /// keeps the loop awake, which is what one that does not say otherwise is taken to do.
  virtual bool CanRest() { return false; }
  virtual void OnDisable() {}
  /// Only after `Awake`. `Ref`s into the same subtree or scene still hold.
  virtual void OnDestroy() {}

  // These three run only while the component is active and enabled.
  /// The size or pivot of the object's rectangle changed.
  virtual void OnRectChanged() {}
  /// A direct child came, went, moved in the order, or had its active flag changed.
  virtual void OnChildrenChanged() {}
  /// The object, or one of its ancestors, has a new parent.
  virtual void OnParentChanged() {}

 private:
  friend class Assembly;
  friend class GameObject;
  friend class World;

  void RunHook(void (Component::*hook)());
  void RefreshRunning();

  // The flags that the walks of each frame read come first, beside the base's pointers.
  std::uint8_t _kind = 0;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _listed = false;
  bool _destroyed = false;
  // The base hooks clear these, so the frame loop stops visiting components that have no work.
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
  GameObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
};

}  // namespace meridian
