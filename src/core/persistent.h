#pragma once

#include <string>

#include "platform/scene/templates/template.h"
#include "ui/singleton_component.h"

namespace meridian {

/// Base of a manager that lives for the whole run. It is made on first use from the template
/// "Prefabs/" + `T::PrefabName`.
template <class T>
class Persistent : public SingletonMonoBehaviour<T> {
 public:
  static T& Instance() {
    if (const Ref<T> instance = SingletonMonoBehaviour<T>::Find()) return *instance;
    const Ref<T> made = Instantiate<T>(std::string("Prefabs/") + T::PrefabName);
    made->Object().SetName(T::PrefabName);
    made->Object().KeepAcrossScenes();
    return *made;
  }

  static void Initialize() { Instance(); }
};

}  // namespace meridian
