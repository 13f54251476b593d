#pragma once

#include "foundation/log.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"

namespace meridian {

/// Base of a component `T` that exists once. A second one removes itself.
template <class T>
class SingletonMonoBehaviour : public Component {
 public:
  /// Empty, with a warning, when no loaded scene holds one.
  static Ref<T> Instance() {
    const Ref<T> instance = Find();
    if (!instance) LogWarning("{}is nothing", TypeName(typeid(T)));
    return instance;
  }

  /// The same without the warning.
  static Ref<T> Find() {
    if (!Recorded()) Recorded() = World::Get().FindObjectOfType<T>();
    return Recorded();
  }

 protected:
  void Awake() override { CheckInstance(); }

  bool CheckInstance() {
    if (!Recorded()) Recorded() = static_cast<T*>(this);
    if (Recorded().Get() == this) return true;
    DestroyComponent();
    return false;
  }

  static Ref<T>& Recorded() { return Service<Slot>().instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace meridian
