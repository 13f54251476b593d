/*
 * Helpers for copying, emptying, showing and layering scene objects, which work directly on the
 * objects passed in and keep no state.
 */
#include "foundation/engine/game_object_extension.h"

namespace meridian {

Ref<GameObject> InstantiateOption(const Template& original, Ref<GameObject> parent) {
  return original ? original.Instantiate(parent) : nullptr;
}

Ref<GameObject> InstantiateOption(Ref<GameObject> original, Ref<GameObject> parent) {
  return original ? original->Clone(parent) : nullptr;
}

Ref<GameObject> AddChild(Ref<GameObject> parent, std::string_view resourcePath,
                         std::string dispName) {
  const Ref<GameObject> child = Instantiate(resourcePath, parent);
  // Position, scale and name are set after building, so they replace whatever the template gave
  // its root.
  child->SetLocalPosition({0, 0, 0});
  child->SetLocalScale({1, 1, 1});
  child->SetName(std::move(dispName));
  return child;
}

void DestroyAllChildren(Ref<GameObject> object) {
  const auto children = object->GetChildren();
  // Walks a list taken beforehand, from the last child to the first, because `SetParent` takes
  // each child away from the object during the loop.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // Outside its canvas, a child that stayed active would be drawn astray for one frame.
    (*child)->SetActive(false);
    (*child)->SetParent({}, true);
    (*child)->Destroy();
  }
}

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) object->SetActive(active);
}

void ShowOnly(const std::vector<Ref<GameObject>>& objects, int index) {
  // An index outside the list, such as -1, hides them all.
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void SetLayer(Ref<GameObject> object, int layerNo, bool needSetChildrens) {
  // An empty reference is ignored. The recursion below reaches every descendant, inactive or not,
  // that `GetChildren` lists.
  if (!object) return;
  object->SetLayer(layerNo);
  if (!needSetChildrens) return;
  for (const Ref<GameObject>& child : object->GetChildren()) SetLayer(child, layerNo, true);
}

}  // namespace meridian
