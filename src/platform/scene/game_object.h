#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace meridian {

class Component;
struct Scene;

/// Where a rectangle lies in its parent's. y points up; anchors and pivot run from 0 to 1.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
  float z = 0;
  /// Degrees, applied about z, then x, then y.
  Vec3 rotation{0, 0, 0};
  Vec3 scale{1, 1, 1};

  bool operator==(const Placement&) const = default;
};

/// A node of a scene: a rectangle with children and components, all of which it owns.
class GameObject final : public Tracked {
 public:
  /// A new active object: the last child of `parent`, or else a root of the active scene.
  static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});

  ~GameObject() override;

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string GetPath() const;

  /// The object's own flag.
  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// 0 to 31, matched against a camera's mask.
  int GetLayer() const { return _layer; }
  void SetLayer(int layer);

  /// Destroys the subtree at the end of this frame, or of the frame `delay` seconds from now.
  void Destroy(float delay = 0);
  /// Makes this a root that outlives scene loads.
  void KeepAcrossScenes();
  /// Empty for an object that is kept across scenes.
  const std::string& GetSceneName() const;

  /// Copies the subtree with its components' described fields. References that point into the
  /// subtree point into the copy. The copy keeps the name and the local placement.
  Ref<GameObject> Clone(Ref<GameObject> parent = {}) const;

  // Hierarchy.

  Ref<GameObject> GetParent() const { return _parent; }
  /// Becomes the last child. Without `keepWorld` the anchored placement stays as it is.
  void SetParent(Ref<GameObject> parent, bool keepWorld = false);
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  Ref<GameObject> GetChild(int index) const;
  /// A snapshot, safe to walk while children come and go.
  std::vector<Ref<GameObject>> GetChildren() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  /// True for the object itself too.
  bool IsChildOf(const GameObject& ancestor) const;

  /// By a path of child names such as "Viewport/Content". Inactive objects count.
  Ref<GameObject> Find(std::string_view path) const;
  /// The first of that name at any depth below. Inactive objects count.
  Ref<GameObject> FindDescendant(std::string_view name) const;

  // Components.

  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  /// On this object or the nearest ancestor.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }
  /// The first component of that kind (`Component::GetKind`) on this object.
  Component* FindKind(int kind) const;
  /// The same on the nearest ancestor that has one.
  Component* FindKindAbove(int kind) const;
  /// On this object and its descendants, depth first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    VisitComponents(includeInactive, [&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    const auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
  }

  /// Calls the handler `method` on each component that describes one. False if none does.
  bool SendMessage(std::string_view method, const Argument& argument = {});

  // For the engine's own walks, which must not change the hierarchy on the way.
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// One bit for each kind of component that the object has (`Component::GetKind`).
  std::uint32_t GetKinds() const { return _kinds; }
  bool HasKind(int kind) const { return (_kinds >> kind & 1) != 0; }

  // The rectangle transform.

  const Placement& GetPlacement() const { return _placement; }
  void SetPlacement(const Placement& placement);

  Vec2 GetAnchorMin() const { return _placement.anchorMin; }
  Vec2 GetAnchorMax() const { return _placement.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 GetPivot() const { return _placement.pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 GetAnchoredPosition() const { return _placement.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 GetSizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec3 GetLocalScale() const { return _placement.scale; }
  void SetLocalScale(Vec3 scale);
  Vec3 GetLocalEulerAngles() const { return _placement.rotation; }
  void SetLocalEulerAngles(Vec3 degrees);

  /// The bottom left corner from `anchorMin`, and the top right one from `anchorMax`.
  Vec2 GetOffsetMin() const;
  Vec2 GetOffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent, less `insets`.
  void Stretch(const Insets& insets = {});

  Vec2 GetSize() const { return _rect.Size(); }
  /// Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);
  /// In the object's own space, whose origin is the pivot.
  const Rect& GetRect() const { return _rect; }

  /// The pivot in the parent's space.
  Vec3 GetLocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 GetWorldPosition() const { return Vec3(GetWorldMatrix()[3]); }
  void SetWorldPosition(Vec3 position);

  const Mat4& GetWorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> GetWorldCorners() const;

  /// Differs whenever the world matrix or the rectangle may have changed, so that meshes can be
  /// cached against it.
  std::uint32_t GetTransformVersion() const {
    GetWorldMatrix();
    return _transformVersion;
  }

 private:
  friend class World;
  friend class Component;
  friend class Assembly;

  struct Key {};

 public:
  GameObject(Key, std::string name);

 private:
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  std::unique_ptr<GameObject> Detach();
  Scene& GetScene() const;
  void Attach(std::unique_ptr<GameObject> self, GameObject* parent, Scene& scene);
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& affected);
  void RefreshRect();
  void RefreshKinds();
  void InvalidateWorld() const;
  void Notify(void (Component::*hook)());
  void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;

  // What the walks of each frame read comes first, to share as few cache lines as can be.
  bool _activeInHierarchy = true;
  bool _active = true;
  /// Holds the subtree inactive while it is being built or taken down.
  bool _held = false;
  mutable bool _worldIsStale = true;
  std::uint32_t _kinds = 0;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Rect _rect;
  mutable Mat4 _world{1};
  mutable std::uint32_t _transformVersion = 0;
  int _layer = 0;
  GameObject* _parent = nullptr;
  /// Only of a root.
  Scene* _scene = nullptr;
  Placement _placement;
  std::string _name;
};

}  // namespace meridian
