#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace meridian {

/// Owns root objects. As an owner of callbacks and requests it ends when it is unloaded.
struct Scene : Tracked {
  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
};

/// The loaded scenes. A scene named N is the template "Scenes/N"; loads and unloads happen at the
/// end of the frame, in the order asked.
class World : public Tracked {
 public:
  World();
  static World& Get() { return Service<World>(); }

  static bool SceneExists(std::string_view name);
  /// Replaces every loaded scene. Of several asked for in one frame, the last wins.
  void LoadScene(std::string name);
  void LoadSceneAdditive(std::string name);
  void UnloadScene(std::string name);
  bool IsSceneChangePending() const { return !_changes.empty(); }

  /// Where new root objects go. Before the first load it has no name.
  Ref<Scene> GetActiveScene() const { return _scenes.front().get(); }
  const std::string& GetActiveSceneName() const { return _scenes.front()->name; }

  /// Raised with the scene's name. The active scene changes before its objects are made.
  Event<const std::string&> OnActiveSceneChanged;
  Event<const std::string&> OnSceneLoaded;
  Event<const std::string&> OnSceneUnloaded;

  /// Differs whenever an object comes, goes or moves, becomes active or inactive, or gains, loses,
  /// starts or stops running a component, so that walks over the hierarchy can be kept against it.
  static std::uint64_t GetHierarchyVersion() { return _hierarchyVersion; }

  /// Of the loaded scenes in order, then those kept across scenes.
  std::vector<Ref<GameObject>> GetRoots() const;
  /// The same, for the engine's own walks, which must not change the hierarchy on the way.
  template <class F>
  void VisitRoots(F&& visit) const {
    for (const auto& scene : _scenes) {
      for (const auto& root : scene->roots) visit(*root);
    }
    for (const auto& root : _kept.roots) visit(*root);
  }
  /// An active object by name, or by a name followed by a path of children.
  Ref<GameObject> Find(std::string_view path) const;

  template <class T>
  std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    for (const Ref<GameObject>& root : GetRoots()) {
      if (!includeInactive && !root->IsActive()) continue;
      for (const Ref<T>& found : root->GetComponentsInChildren<T>(includeInactive)) {
        all.push_back(found);
      }
    }
    return all;
  }
  template <class T>
  Ref<T> FindObjectOfType(bool includeInactive = false) const {
    const auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
  }

 private:
  friend class Assembly;
  friend class Component;
  friend class Engine;
  friend class GameObject;

  struct Change {
    enum class Kind { Single, Additive, Unload } kind;
    std::string name;
  };
  struct Doomed {
    Ref<GameObject> object;
    double at;
  };

  static void MarkHierarchyChanged() { ++_hierarchyVersion; }
  void Enlist(Component& component);
  void StartComponents();
  void UpdateComponents();
  void LateUpdateComponents();
  void DestroyDue();
  void ApplySceneChanges();
  /// Whether nothing waits to start, change or be destroyed, and every update can rest; it names
  /// the moments of the destructions that are due later to `Engine::WakeAt`.
  bool IsResting();
  void Load(const Change& change);
  void Unload(std::string_view name);
  static void Empty(const std::vector<Scene*>& scenes);
  void Clear();
  static void DestroyNow(const std::vector<Ref<GameObject>>& objects);
  static void Retire(Component& component);

  static inline std::uint64_t _hierarchyVersion = 0;

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene _kept;
  std::vector<Change> _changes;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Component>> _updating;
  std::vector<Doomed> _doomed;
  std::vector<Ref<Component>> _doomedComponents;
};

/// A subtree being built. No hook runs in it until `Finish`; unfinished, it is removed again.
class Assembly {
 public:
  Assembly(std::string name, Ref<GameObject> parent);
  Assembly(const Assembly&) = delete;
  ~Assembly();

  GameObject& Root() const { return *_root; }
  Ref<GameObject> Finish();

 private:
  Ref<GameObject> _root;
};

}  // namespace meridian
