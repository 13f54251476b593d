/*
 * Owns the scenes with their root objects and takes components through start, update and
 * destruction. `Enlist` feeds the start and update lists; scene changes and destructions wait in
 * queues until `ApplySceneChanges` and `DestroyDue`. The lists hold `Ref`s, which turn empty when
 * their target is gone, so they are tested before use. Hooks may create, move or destroy objects
 * at nearly any point, which is why the loops take their lists away first, go by index or repeat
 * until nothing is left. The first scene is the active one, and `_kept` holds roots that a scene
 * change leaves alone.
 */
#include "platform/scene/world.h"

#include "foundation/log.h"
#include "platform/scene/templates/template.h"
#include "platform/scene/unrest.h"

namespace meridian {
namespace {

std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }

}  // namespace

// `Load` reads `_scenes.front()`, so there must be a scene from the start.
World::World() { _scenes.push_back(std::make_unique<Scene>()); }

bool World::SceneExists(std::string_view name) {
  return Engine::Get().ReadAsset(ScenePath(name) + ".xml").has_value();
}

// Replaces whatever was queued, while the other two append. After additive A, single B and
// additive C, only B and C are loaded.
void World::LoadScene(std::string name) { _changes = {{Change::Kind::Single, std::move(name)}}; }

void World::LoadSceneAdditive(std::string name) {
  _changes.push_back({Change::Kind::Additive, std::move(name)});
}

void World::UnloadScene(std::string name) {
  _changes.push_back({Change::Kind::Unload, std::move(name)});
}

std::vector<Ref<GameObject>> World::GetRoots() const {
  std::vector<Ref<GameObject>> roots;
  for (const auto& scene : _scenes) {
    for (const auto& root : scene->roots) roots.push_back(root.get());
  }
  for (const auto& root : _kept.roots) roots.push_back(root.get());
  return roots;
}

// Searches breadth first, so a match nearer to a root wins. For "door/handle", `door` may be at
// any depth, and if one has no active `handle` the search goes on to the next `door`.
Ref<GameObject> World::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  std::vector<Ref<GameObject>> queue = GetRoots();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // A copy, because adding children below may reallocate the queue.
    const Ref<GameObject> object = queue[i];
    // Skips the children as well, since they are queued only further down.
    if (!object->IsActiveInHierarchy()) continue;
    if (object->GetName() == path.substr(0, slash)) {
      const auto found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
      if (found && found->IsActiveInHierarchy()) return found;
    }
    for (const auto& child : object->Children()) queue.push_back(child.get());
  }
  return {};
}

// May be called repeatedly: `_listed` keeps a component from entering `_updating` twice, and a
// second entry in `_unstarted` is skipped once `_started` is set.
void World::Enlist(Component& component) {
  if (!component._started) _unstarted.push_back(component);
  const bool hasWork = component._hasUpdate || component._hasLateUpdate;
  if (hasWork && !std::exchange(component._listed, true)) _updating.push_back(component);
}

void World::StartComponents() {
  // A `Start` may enlist further components. They land in the emptied list and start in the same
  // call.
  while (!_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      // The order matters: a component that is not running leaves the queue with `_started` still
      // false, so `Enlist` can queue it again. The flag is set before `Start` is called, so it is
      // called at most once.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      RunGuarded([&] {
        Routine start = component->Start();
        if (!start.await_ready()) component->StartRoutine(std::move(start));
      });
    }
  }
}

void World::UpdateComponents() {
  // Goes by index and reads the size each time, because a hook may add to the list and reallocate
  // it.
  for (std::size_t i = 0; i < _updating.size(); ++i) {
    Component* component = _updating[i].Get();
    if (component && component->_running && component->_started && component->_hasUpdate) {
      component->RunHook(&Component::Update);
    }
  }
}

void World::LateUpdateComponents() {
  for (std::size_t i = 0; i < _updating.size(); ++i) {
    Component* component = _updating[i].Get();
    if (component && component->_running && component->_started && component->_hasLateUpdate) {
      component->RunHook(&Component::LateUpdate);
    }
  }
  // Entries are removed only after both passes. `_listed` must change together with the list, or
  // `Enlist` would refuse to add a component that has left it.
  std::erase_if(_updating, [](const Ref<Component>& listed) {
    Component* component = listed.Get();
    if (!component) return true;
    component->_listed =
        component->_running && (component->_hasUpdate || component->_hasLateUpdate);
    return !component->_listed;
  });
}

bool World::IsResting() {
  detail::Unrest& unrest = detail::LastUnrest();
  unrest.update = nullptr;
  unrest.waiting = !_unstarted.empty()          ? "a component waits to start"
                   : !_changes.empty()          ? "a scene waits to change"
                   : !_doomedComponents.empty() ? "a component waits to be destroyed"
                                                : nullptr;
  if (unrest.waiting) return false;
  for (const Doomed& doomed : _doomed) {
    // A timed destruction does not prevent rest; it only names the moment at which the loop must
    // wake.
    if (doomed.object) Engine::WakeAt(doomed.at);
  }
  bool resting = true;
  for (const Ref<Component>& listed : _updating) {
    Component* component = listed.Get();
    if (!component || !component->_running || !component->_started) continue;
    // Each is asked, so that each names its own moments.
    if (component->CanRest()) continue;
    if (resting) unrest.update = &typeid(*component);
    resting = false;
  }
  return resting;
}

// `_destroyed` is set before any hook runs, so a hook that leads back here returns at once.
// `OnDestroy` runs only if the component was awake.
void World::Retire(Component& component) {
  if (std::exchange(component._destroyed, true)) return;
  component.StopAllRoutines();
  component.RefreshRunning();
  if (component._awake) component.RunHook(&Component::OnDestroy);
}

// Works in three passes over all the objects: hold them, retire their components, then delete
// them. So a destroy hook can still reach the other objects in the list.
void World::DestroyNow(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& object : objects) {
    if (!object) continue;
    object->_held = true;
    object->RefreshActive();
  }
  // A destroy hook may move objects out of these subtrees, or into them.
  for (bool hasRetired = true; std::exchange(hasRetired, false);) {
    for (const Ref<GameObject>& object : objects) {
      if (!object) continue;
      for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(true)) {
        // The list was taken before the hooks ran, so a component may since have gone, been
        // retired or moved out of the subtree.
        if (!component || component->_destroyed || !component->Object().IsChildOf(*object))
          continue;
        Retire(*component);
        hasRetired = true;
      }
    }
  }
  for (const Ref<GameObject>& object : objects) {
    // Empty if the object was deleted along with an ancestor earlier in the list.
    if (!object) continue;
    // Read before the object is deleted, for the notice afterwards.
    const Ref<GameObject> parent = object->GetParent();
    object->Detach().reset();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
  }
}

void World::DestroyDue() {
  // Destroy hooks may doom more objects or components, so this repeats until nothing is due.
  for (;;) {
    std::vector<Ref<GameObject>> objects;
    // Due objects are gathered before any hook runs, since a hook may add to `_doomed` during the
    // walk. Entries whose object has already gone are dropped too.
    std::erase_if(_doomed, [&](const Doomed& doomed) {
      const bool due = Time::HasReached(doomed.at);
      if (due) objects.push_back(doomed.object);
      return due || !doomed.object;
    });
    if (objects.empty() && _doomedComponents.empty()) return;
    DestroyNow(objects);

    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (!component) continue;
      Retire(*component);
      GameObject& object = *component->_object;
      auto& siblings = object._components;
      // Looked up only after `Retire`, because `OnDestroy` may change the siblings.
      const auto place =
          std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
      // Keeps the component alive until the end of this round, so that its destructor runs when
      // the list and kinds no longer include it.
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
      object.RefreshKinds();
    }
  }
}

void World::Empty(const std::vector<Scene*>& scenes) {
  // A destroy hook may make new objects.
  for (;;) {
    std::vector<Ref<GameObject>> roots;
    for (const Scene* scene : scenes) {
      for (const auto& root : scene->roots) roots.push_back(root.get());
    }
    if (roots.empty()) return;
    DestroyNow(roots);
  }
}

void World::ApplySceneChanges() {
  // Changes that hooks ask for meanwhile go into the emptied queue and wait for the next call.
  for (const Change& change : std::exchange(_changes, {})) {
    RunGuarded([&] { change.kind == Change::Kind::Unload ? Unload(change.name) : Load(change); });
  }
}

void World::Load(const Change& change) {
  // Comes first: a missing template throws here, while the old scenes are still whole.
  const Template content = RequireTemplate(ScenePath(change.name));
  auto scene = std::make_unique<Scene>();
  scene->name = change.name;

  if (change.kind == Change::Kind::Additive) {
    Scene& added = *_scenes.emplace_back(std::move(scene));
    const Ref<GameObject> root = content.Instantiate();
    // A root that was put in the front scene moves to the added one; if it has gone elsewhere, it
    // stays there.
    if (root->_scene == _scenes.front().get()) root->Attach(root->Detach(), nullptr, added);
  } else {
    std::vector<Scene*> leaving;
    std::vector<std::string> names;
    for (const auto& old : _scenes) {
      leaving.push_back(old.get());
      // The names are copied because the scenes are gone when the events are sent. A scene without
      // a name gets no event.
      if (!old->name.empty()) names.push_back(old->name);
    }
    // The destroy hooks must run while the scenes still exist.
    Empty(leaving);
    _scenes.clear();
    // The new scene is in place before the events and `Instantiate`, so `_scenes.front()` exists
    // for whatever they create.
    _scenes.push_back(std::move(scene));
    for (const std::string& name : names) OnSceneUnloaded.Invoke(name);
    OnActiveSceneChanged.Invoke(change.name);
    content.Instantiate();
  }
  OnSceneLoaded.Invoke(change.name);
}

void World::Unload(std::string_view name) {
  const auto scene = std::ranges::find(_scenes, name, &Scene::name);
  // The last scene stays, so that there is always a front one.
  if (scene == _scenes.end() || _scenes.size() == 1) {
    return LogWarning("The scene {} cannot be unloaded", name);
  }
  // Worked out before `erase`, which makes the iterator invalid.
  const bool wasActive = scene == _scenes.begin();
  Empty({scene->get()});
  _scenes.erase(scene);
  OnSceneUnloaded.Invoke(std::string(name));
  if (wasActive) OnActiveSceneChanged.Invoke(GetActiveSceneName());
}

// Empties all scenes and `_kept` together, so that objects which a hook makes in any of them are
// caught in the next round. The scenes themselves remain.
void World::Clear() {
  std::vector<Scene*> all;
  for (const auto& scene : _scenes) all.push_back(scene.get());
  all.push_back(&_kept);
  Empty(all);
}

// Holds the root while its parts are added; `Finish` releases it.
Assembly::Assembly(std::string name, Ref<GameObject> parent)
    : _root(GameObject::Create(std::move(name), parent)) {
  _root->_held = true;
  _root->RefreshActive();
}

// After `Finish` the reference is empty and `DestroyNow` skips it; otherwise the unfinished object
// is destroyed.
Assembly::~Assembly() { World::DestroyNow({_root}); }

// May be called once, since it gives the root away. The parent hears of its new child only now,
// when the child is complete.
Ref<GameObject> Assembly::Finish() {
  const Ref<GameObject> root = std::exchange(_root, {});
  root->_held = false;
  root->RefreshActive();
  if (root->_parent) root->_parent->Notify(&Component::OnChildrenChanged);
  return root;
}

}  // namespace meridian
