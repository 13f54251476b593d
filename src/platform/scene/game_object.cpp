/*
 * Builds and rearranges the tree of objects, in which a parent, or the scene for a root, owns its
 * children through unique pointers. Moves between parents go through Detach and Attach, which hand
 * over that ownership and then bring the rectangle and the active state up to date. A change of
 * active state is first spread over the whole subtree, and only then do the component hooks run.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>

#include "foundation/log.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

/// The summed rotation and multiplied scale of an object and its ancestors.
Placement Accumulated(Ref<GameObject> object) {
  // An empty `object` leaves the defaults, rotation 0 and scale 1, so a missing parent needs no
  // special case.
  Placement total;
  for (; object; object = object->GetParent()) {
    total.rotation += object->GetLocalEulerAngles();
    total.scale *= object->GetLocalScale();
  }
  return total;
}

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Creates the objects and their components and records each original with its copy. Described
// fields wait for a second pass in Clone, since a reference may point to an object that has no
// copy yet.
void CopyTree(const GameObject& from, GameObject& to, const GameObject& copyRoot, CloneMap& map,
              ComponentPairs& components) {
  map.Add(from, to);
  to.SetActive(from.IsActive());
  to.SetLayer(from.GetLayer());
  to.SetPlacement(from.GetPlacement());
  for (const auto& original : from.Components()) {
    const Component& component = *original;
    const TypeInfo* type = FindComponentType(component);
    if (!type) throw std::logic_error(TypeName(typeid(component)) + " is not registered");
    Component& copy = to.AddComponent(type->create());
    copy.SetEnabled(component.IsEnabled());
    map.Add(component, copy);
    components.emplace_back(&component, &copy);
  }
  for (const Ref<GameObject>& child : from.GetChildren()) {
    // When the clone is placed inside the subtree being copied, its root turns up among these
    // children. Following it would copy the copy without end.
    if (child == &copyRoot) continue;
    CopyTree(*child, *GameObject::Create(child->GetName(), to), copyRoot, map, components);
  }
}

}  // namespace

GameObject::GameObject(Key, std::string name) : _name(std::move(name)) {}

// This object's life ends first, then the children are destroyed. The components' lives are all
// ended here, before the first of them is deleted with the member vector after this body.
GameObject::~GameObject() {
  EndLife();
  _children.clear();
  for (const auto& component : _components) component->EndLife();
}

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
  auto owned = std::make_unique<GameObject>(Key(), std::move(name));
  GameObject& object = *owned;
  if (parent) object._layer = parent->_layer;
  object.Attach(std::move(owned), parent.Get(), *World::Get().GetActiveScene());
  return object;
}

std::string GameObject::GetPath() const {
  return _parent ? _parent->GetPath() + "/" + _name : _name;
}

void GameObject::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  RefreshActive();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::SetLayer(int layer) {
  if (std::exchange(_layer, std::clamp(layer, 0, 31)) != layer) Engine::MarkChanged();
}

void GameObject::Destroy(float delay) {
  World::Get()._doomed.push_back({this, Time::Now() + delay});
}

void GameObject::KeepAcrossScenes() {
  // Makes this a root first, so that the next line only moves it from one scene's list of roots to
  // the other.
  SetParent({});
  Attach(Detach(), nullptr, World::Get()._kept);
}

Scene& GameObject::GetScene() const { return _parent ? _parent->GetScene() : *_scene; }

const std::string& GameObject::GetSceneName() const { return GetScene().name; }

Ref<GameObject> GameObject::Clone(Ref<GameObject> parent) const {
  Assembly assembly(_name, parent);
  CloneMap map;
  ComponentPairs components;
  CopyTree(*this, assembly.Root(), assembly.Root(), map, components);
  // The types were all found in CopyTree, which throws otherwise. The casts to void give the
  // address of the most derived object, which may differ from that of its Component base.
  for (const auto& [from, to] : components) {
    detail::CopyFields(*FindComponentType(*from), dynamic_cast<const void*>(from),
                       dynamic_cast<void*>(to), map);
  }
  return assembly.Finish();
}

// The list that owns this object, chosen by `_parent` and `_scene`. Detach needs their old values
// here and Attach the new ones.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return _parent ? _parent->_children : _scene->roots;
}

// The caller must store the result, or the object is destroyed with it. `_parent` and `_scene`
// stay as they were, which SetSiblingIndex relies on.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + GetSiblingIndex();
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  Engine::MarkChanged();
  World::MarkHierarchyChanged();
  return self;
}

void GameObject::Attach(std::unique_ptr<GameObject> self, GameObject* parent, Scene& scene) {
  // Both are set before Siblings() reads them to pick the new list.
  _parent = parent;
  _scene = parent ? nullptr : &scene;
  Siblings().push_back(std::move(self));
  Engine::MarkChanged();
  World::MarkHierarchyChanged();
  // Comes before RefreshActive, so that components woken there find the rectangle already
  // computed.
  RefreshRect();
  RefreshActive();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::SetParent(Ref<GameObject> parent, bool keepWorld) {
  if (parent == _parent) return;
  // IsChildOf counts the object itself, so this refuses both self and descendants. A cycle would
  // cut the subtree off from its scene.
  if (parent && parent->IsChildOf(*this)) throw std::logic_error(_name + " cannot contain itself");
  const Ref<GameObject> former = _parent;
  // Position, size and scene depend on the old parent, so they are read before the move.
  const Vec3 position = GetWorldPosition();
  const Vec2 size = GetSize();
  Scene& scene = GetScene();
  Attach(Detach(), parent.Get(), scene);

  if (keepWorld) {
    const Placement from = Accumulated(former);
    const Placement to = Accumulated(parent);
    // Keeps the total scale: local 1 under a total of 2, moved under a total of 4, becomes 1 * 2 /
    // 4 = 0.5. If the new total is zero on some axis, the division is skipped and the local scale
    // stays.
    const bool invertible = to.scale.x * to.scale.y * to.scale.z != 0;
    if (invertible) SetLocalScale(_placement.scale * from.scale / to.scale);
    SetLocalEulerAngles(_placement.rotation + from.rotation - to.rotation);
    SetSize(size);
    SetWorldPosition(position);
  }
  if (former) former->Notify(&Component::OnChildrenChanged);
  // The list is complete before the first hook runs, so hooks may change the hierarchy; references
  // that have become empty are passed over.
  for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
    if (component && component->_running) component->RunHook(&Component::OnParentChanged);
  }
}

Ref<GameObject> GameObject::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<GameObject>> GameObject::GetChildren() const {
  std::vector<Ref<GameObject>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                          siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // The index is the final position. In A B C D, moving A to 2 leaves B C D and inserts before D,
  // giving B C A D. Clamping to size - 1 keeps the insertion valid once the list is one shorter.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == GetSiblingIndex()) return;
  std::unique_ptr<GameObject> self = Detach();
  siblings.insert(siblings.begin() + index, std::move(self));
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A child that matches but lacks the rest of the path does not end the search: a later sibling
    // of the same name is tried too.
    if (const Ref<GameObject> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<GameObject> GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  // Direct children win, but below them the search finishes one branch before the next. A match
  // deep under the first child is therefore returned before a shallower one under the second.
  for (const auto& child : _children) {
    if (const Ref<GameObject> found = child->FindDescendant(name)) return found;
  }
  return {};
}

Component& GameObject::AddComponent(std::unique_ptr<Component> owned) {
  Component& component = *_components.emplace_back(std::move(owned));
  component._object = this;
  _kinds |= 1u << component._kind;
  World::MarkHierarchyChanged();
  if (_activeInHierarchy) {
    // Set before the hook, so that Awake is not run again if the hook itself switches the object
    // off and on. On an inactive object, RefreshActive does this at the first activation.
    component._awake = true;
    component.RunHook(&Component::Awake);
    component.RefreshRunning();
  }
  return component;
}

bool GameObject::SendMessage(std::string_view method, const Argument& argument) {
  bool handled = false;
  // Walks by index, because a handler may add components and so reallocate the vector. The `|=`
  // does not short-circuit: later components are called even after one has handled the message.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    handled |= CallHandler(*_components[i], method, std::span(&argument, 1));
  }
  return handled;
}

Component* GameObject::FindKind(int kind) const {
  if (!HasKind(kind)) return nullptr;
  for (const auto& component : _components) {
    if (component->_kind == kind) return component.get();
  }
  return nullptr;
}

Component* GameObject::FindKindAbove(int kind) const {
  for (const GameObject* object = _parent; object; object = object->_parent) {
    if (Component* found = object->FindKind(kind)) return found;
  }
  return nullptr;
}

// Rebuilds the mask from nothing, because components of the same kind share a bit and one of them
// going must not clear it for the rest.
void GameObject::RefreshKinds() {
  World::MarkHierarchyChanged();
  _kinds = 0;
  for (const auto& component : _components) _kinds |= 1u << component->_kind;
}

void GameObject::VisitComponents(bool includeInactive,
                                 const std::function<void(Component&)>& visit) const {
  for (const auto& component : _components) visit(*component);
  for (const auto& child : _children) {
    // Tests the child's own flag, not its state in the hierarchy, so a walk that starts below an
    // inactive ancestor still finds components.
    if (includeInactive || child->_active) child->VisitComponents(includeInactive, visit);
  }
}

void GameObject::Notify(void (Component::*hook)()) {
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_running) _components[i]->RunHook(hook);
  }
}

void GameObject::SpreadActive(std::vector<Ref<Component>>& affected) {
  const bool active = _active && !_held && (!_parent || _parent->_activeInHierarchy);
  // Children depend on this object through `_activeInHierarchy` alone, so if it stays the same the
  // walk can stop. It must be stored before they are visited.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  Engine::MarkChanged();
  World::MarkHierarchyChanged();
  for (const auto& child : _children) child->SpreadActive(affected);
  // Added after the children's, so hooks run on descendants before they run on this object.
  for (const auto& component : _components) affected.push_back(component.get());
}

void GameObject::RefreshActive() {
  // All flags first: the hooks may look at, or change, any part of the hierarchy.
  std::vector<Ref<Component>> affected;
  SpreadActive(affected);
  for (const Ref<Component>& component : affected) {
    if (!component) continue;
    // Reads the state afresh, since an earlier hook may have changed it after the flags were
    // spread.
    if (!component->_object->_activeInHierarchy) {
      component->StopAllRoutines();
    } else if (!std::exchange(component->_awake, true)) {
      component->RunHook(&Component::Awake);
    }
  }
  // A separate pass, so that the affected components have been through Awake before the first of
  // them has its running state refreshed.
  for (const Ref<Component>& component : affected) {
    if (component) component->RefreshRunning();
  }
}

}  // namespace meridian
