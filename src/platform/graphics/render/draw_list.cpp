#include "platform/graphics/render/draw_list.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <tuple>
#include <unordered_map>

#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/mask.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

constexpr size_t kNoCanvas = SIZE_MAX;

/// Graphics that stay together in the order: a canvas, or one sprite of the world. Until they are
/// placed in a view, their clips are in world units.
struct Sheet {
  const Camera* camera = nullptr;
  /// Only of a sprite of the world.
  std::optional<int> layer;
  int order = 0;
  float z = 0;
  bool sortsByZ = false;
  std::vector<DrawItem> items;
};

/// A sheet as one camera shows it, or a camera's clearing when there is no sheet.
struct Pass {
  auto GetSortKey() const {
    const bool hasSheet = sheet != nullptr;
    return std::tuple(depth, cameraRank, hasSheet, hasSheet ? sheet->order : 0,
                      hasSheet ? -sheet->z : 0);
  }

  float depth = 0;
  size_t cameraRank = 0;
  const Camera* camera = nullptr;
  const Sheet* sheet = nullptr;
};

/// What an object takes over from its ancestors.
struct Inherited {
  DrawItem item;
  size_t sheet = kNoCanvas;
  bool hidden = false;
};

/// Asking `dynamic_cast` of every component in every frame took two fifths of the walk.
DrawComponent* AsDrawComponent(Component& component) {
  static std::unordered_map<const std::type_info*, bool> draws;
  const auto [entry, isNew] = draws.try_emplace(&typeid(component));
  if (isNew) entry->second = dynamic_cast<DrawComponent*>(&component) != nullptr;
  return entry->second ? static_cast<DrawComponent*>(&component) : nullptr;
}

struct DrawComponents {
  explicit DrawComponents(const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (DrawComponent* found = AsDrawComponent(*component)) Take(*found);
    }
  }

  void Take(DrawComponent& component) {
    using Role = DrawComponent::Role;
    const Role role = component.GetRole();
    if (role == Role::Canvas) canvas = static_cast<Canvas*>(&component);
    if (!component.IsActiveAndEnabled()) return;
    if (role == Role::Graphic) graphic = static_cast<Graphic*>(&component);
    if (role == Role::Camera) camera = static_cast<Camera*>(&component);
    if (role == Role::Group) group = static_cast<CanvasGroup*>(&component);
    if (role == Role::Mask) mask = static_cast<Mask*>(&component);
  }

  const Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  const Camera* camera = nullptr;
  const CanvasGroup* group = nullptr;
  const Mask* mask = nullptr;
};

float GetZ(const DrawItem& item) { return item.graphic->Object().GetWorldPosition().z; }

struct CachedDrawList {
  DrawList list;
  std::optional<uint64_t> changeCount;
};

}  // namespace

class DrawList::Builder {
 public:
  Builder() {
    for (const Ref<GameObject>& root : World::Get().GetRoots()) Visit(*root, {});
    std::ranges::stable_sort(_cameras, {}, &Camera::GetDepth);
    for (Sheet& sheet : _sheets) {
      if (sheet.sortsByZ) std::ranges::stable_sort(sheet.items, std::greater(), GetZ);
    }
  }

  DrawList BuildForScreen() {
    DrawList list;
    for (const Camera* camera : _cameras) {
      if (camera->GetTarget()) {
        list._textureCameras.push_back(camera);
      } else {
        AddPasses(*camera);
      }
    }
    for (const Sheet& sheet : _sheets) {
      if (sheet.camera || sheet.layer) continue;
      _passes.push_back({static_cast<float>(sheet.order), SIZE_MAX, nullptr, &sheet});
    }
    Fill(list, Engine::Get().GetScreenSize());
    return list;
  }

  DrawList BuildFor(const Camera& camera) {
    DrawList list;
    list._background = Color::Clear();
    AddPasses(camera);
    Fill(list, camera.GetPixelSize());
    return list;
  }

 private:
  void Visit(const GameObject& object, Inherited state) {
    if (!object.IsActiveInHierarchy()) return;
    const DrawComponents found(object);
    if (found.camera) _cameras.push_back(found.camera);
    if (found.canvas) EnterCanvas(*found.canvas, state);
    if (found.group) {
      state.item.alpha *= found.group->GetAlpha();
      state.item.interactable &= found.group->IsInteractable();
      state.item.blocksRaycasts &= found.group->BlocksRaycasts();
    }
    if (found.graphic && !state.hidden) AddGraphic(*found.graphic, state);
    if (found.mask) {
      const Box box = Affine::From(object.GetWorldMatrix()).Apply(Box::From(object.GetRect()));
      state.item.clip = state.item.clip.Intersect(box);
      if (found.mask->GetSprite()) state.item.shape = found.mask;
    }
    for (const auto& child : object.Children()) Visit(*child, state);
  }

  void EnterCanvas(const Canvas& canvas, Inherited& state) {
    state.hidden |= !canvas.IsEnabled();
    const Camera* camera = canvas.GetCamera().Get();
    const bool isRoot = camera || state.sheet == kNoCanvas;
    if (!isRoot && !canvas.OverridesSorting()) return;

    const Mat4& world = canvas.Object().GetWorldMatrix();
    if (isRoot) state.item.canvasScale = glm::length(Vec2(world[0]));
    _sheets.push_back({.camera = isRoot ? camera : _sheets[state.sheet].camera,
                       .order = canvas.GetSortingOrder(),
                       .z = world[3].z,
                       .sortsByZ = canvas.SortsByZ()});
    state.sheet = _sheets.size() - 1;
    state.item.clip = Box::Everything();
    state.item.shape = nullptr;
  }

  void AddGraphic(Graphic& graphic, const Inherited& state) {
    DrawItem item = state.item;
    item.graphic = &graphic;
    if (state.sheet != kNoCanvas) return _sheets[state.sheet].items.push_back(item);
    _sheets.push_back({.layer = graphic.Object().GetLayer(),
                       .order = graphic.GetSortingOrder(),
                       .z = GetZ(item),
                       .items = {item}});
  }

  void AddPasses(const Camera& camera) {
    const size_t rank = _passes.size();
    if (camera.IsClearing()) _passes.push_back({camera.GetDepth(), rank, &camera, nullptr});
    for (const Sheet& sheet : _sheets) {
      if (sheet.layer ? camera.SeesLayer(*sheet.layer) : sheet.camera == &camera) {
        _passes.push_back({camera.GetDepth(), rank, &camera, &sheet});
      }
    }
  }

  void Fill(DrawList& list, Vec2 size) {
    std::ranges::stable_sort(_passes, {}, &Pass::GetSortKey);
    const Box target{{0, 0}, size};
    list._area = target;
    for (const Pass& pass : _passes) {
      if (!pass.sheet) {
        list._items.clear();
        list._background = pass.camera->GetBackground();
        continue;
      }
      const Affine view = pass.camera ? pass.camera->GetView(size) : Camera::GetDefaultView(size);
      for (DrawItem item : pass.sheet->items) {
        item.view = view;
        // A view only scales and shifts, so corner by corner an empty clip stays empty.
        item.clip = target.Intersect({view.Apply(item.clip.min), view.Apply(item.clip.max)});
        list._items.push_back(item);
      }
    }
  }

  std::vector<const Camera*> _cameras;
  std::vector<Sheet> _sheets;
  std::vector<Pass> _passes;
};

bool DrawItem::Contains(Vec2 screenPoint, const Insets& padding) const {
  if (!clip.Contains(screenPoint)) return false;
  const std::optional<Affine> toLocal = GetLocalToScreen().Invert();
  const Rect& rect = graphic->Object().GetRect();
  const Box box{rect.Min() + Vec2{padding.left, padding.bottom},
                rect.Max() - Vec2{padding.right, padding.top}};
  return toLocal && !box.IsEmpty() && box.Contains(toLocal->Apply(screenPoint));
}

Affine DrawItem::GetLocalToScreen() const {
  return view * Affine::From(graphic->Object().GetWorldMatrix());
}

Rect DrawItem::GetVisibleRect() const {
  return GetLocalToScreen().Apply(Box::From(graphic->Object().GetRect())).Intersect(clip).ToRect();
}

bool DrawItem::IsVisible() const {
  return alpha * graphic->GetAlpha() * graphic->GetTint().a > 0 && !GetVisibleRect().IsEmpty();
}

DrawList DrawList::ForScreen() { return Builder().BuildForScreen(); }

DrawList DrawList::ForCamera(const Camera& camera) { return Builder().BuildFor(camera); }

std::vector<std::string> DrawList::FindFaults() const {
  std::vector<std::string> faults;
  for (const DrawItem& item : _items) {
    if (!item.IsVisible()) continue;
    const std::string fault = item.graphic->FindFault();
    if (!fault.empty()) faults.push_back(item.graphic->Object().GetPath() + " " + fault);
  }
  return faults;
}

const DrawList& GetDrawList() {
  auto& cache = Service<CachedDrawList>();
  if (cache.changeCount != Engine::GetChangeCount()) {
    cache.list = DrawList::ForScreen();
    cache.changeCount = Engine::GetChangeCount();
  }
  return cache.list;
}

}  // namespace meridian
