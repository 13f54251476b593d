#pragma once

#include <string>
#include <string_view>

#include <vector>
#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"

// An empty `Ref` is the empty option here. To look for a component, use the object's own
// `GetComponent` and `GetComponentInChildren`.
namespace meridian {

/// A copy of a template or of a live object; empty when the original is.
Ref<GameObject> InstantiateOption(const Template& original, Ref<GameObject> parent = {});
Ref<GameObject> InstantiateOption(Ref<GameObject> original, Ref<GameObject> parent = {});

/// The `T` of a copy. A copy without one is destroyed again.
template <typename T, typename Original>
Ref<T> InstantiateComponent(const Original& original, Ref<GameObject> parent = {}) {
  const Ref<GameObject> copy = InstantiateOption(original, parent);
  if (!copy) return {};
  const Ref<T> component = copy->GetComponent<T>();
  if (!component) copy->Destroy();
  return component;
}

/// Builds a built-in template at the parent's origin. Throws when there is no such template.
Ref<GameObject> AddChild(Ref<GameObject> parent, std::string_view resourcePath,
                         std::string dispName);

/// The object is without children at once, although they last until the end of the frame.
void DestroyAllChildren(Ref<GameObject> object);

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active);
/// Shows the object at `index` and hides the others, as the pages of a tab bar.
void ShowOnly(const std::vector<Ref<GameObject>>& objects, int index);

void SetLayer(Ref<GameObject> object, int layerNo, bool needSetChildrens = true);

}  // namespace meridian
