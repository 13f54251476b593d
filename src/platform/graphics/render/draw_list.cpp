#include "platform/graphics/render/draw_list.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <span>
#include <tuple>

#include "foundation/log.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/mask.h"
#include "platform/graphics/render/prefetch.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

constexpr size_t kNoCanvas = SIZE_MAX;
/// What a walk reads of each object.
constexpr size_t kWalkedObjectBytes = 80;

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
  /// Where the items of a canvas that sorts by z within its outer one's sheet begin; that canvas
  /// sorts them as it is left.
  size_t sortsFrom = SIZE_MAX;
};

struct DrawComponents {
  explicit DrawComponents(const GameObject& object) {
    if ((object.GetKinds() & DrawComponent::kKinds) == 0) return;
    for (const auto& component : object.Components()) Prefetch(component.get());
    for (const auto& component : object.Components()) {
      if (const auto role = DrawComponent::RoleOf(*component)) {
        Take(*role, static_cast<DrawComponent&>(*component));
      }
    }
  }

  void Take(DrawComponent::Role role, DrawComponent& component) {
    using Role = DrawComponent::Role;
    if (role == Role::Canvas) canvas = static_cast<Canvas*>(&component);
    if (!component.IsActiveAndEnabled()) return;
    if (role == Role::Graphic) graphic = static_cast<Graphic*>(&component);
    if (role == Role::Camera) camera = static_cast<Camera*>(&component);
    if (role == Role::Group) group = static_cast<CanvasGroup*>(&component);
    if (role == Role::Mask) mask = static_cast<Mask*>(&component);
  }

  /// Whether the children take over something else than the object's parent gives them.
  bool ChangesInherited() const { return canvas || group || mask; }

  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  Camera* camera = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
};

/// A step of the walk over the hierarchy. The steps stay the same until the hierarchy changes,
/// so a walk records them, and later frames repeat them without visiting the objects again.
struct Step {
  enum class Kind : uint8_t { Enter, Leave, Camera, Canvas, Group, Graphic, Mask };

  bool operator==(const Step&) const = default;

  Kind kind = Kind::Enter;
  /// Of any kind but `Enter` and `Leave`.
  DrawComponent* component = nullptr;
};

/// How far ahead of its step a component is fetched.
constexpr size_t kStepsAhead = 4;

float GetZ(const DrawItem& item) { return item.graphic->Object().GetWorldPosition().z; }

/// These lists are mostly in order already, and a stable sort would ask for memory each time.
template <class Range, class Less, class Key>
void SortStably(Range&& items, Less less, Key key) {
  if (!std::ranges::is_sorted(items, less, key)) std::ranges::stable_sort(items, less, key);
}

}  // namespace

/// Keeps its memory from one walk to the next, since a changed frame walks again.
class DrawList::Builder {
 public:
  void Walk() {
    const uint64_t version = World::GetHierarchyVersion();
    if (_recordedVersion != version) {
      Record(_steps);
      _recordedVersion = version;
    } else {
      CheckSteps();
    }
    Replay();
    SortStably(_cameras, std::ranges::less(), &Camera::GetDepth);
    for (Sheet& sheet : GetSheets()) {
      if (sheet.sortsByZ) SortStably(sheet.items, std::greater(), GetZ);
    }
  }

  void FillForScreen(DrawList& list) {
    list.Clear();
    _passes.clear();
    for (const Camera* camera : _cameras) {
      if (camera->GetTarget()) {
        list._textureCameras.push_back(camera);
      } else {
        AddPasses(*camera);
      }
    }
    for (const Sheet& sheet : GetSheets()) {
      if (sheet.camera || sheet.layer) continue;
      _passes.push_back({static_cast<float>(sheet.order), SIZE_MAX, nullptr, &sheet});
    }
    Fill(list, Engine::Get().GetScreenSize());
  }

  void FillFor(const Camera& camera, DrawList& list) {
    list.Clear();
    list._background = Color::Clear();
    _passes.clear();
    AddPasses(camera);
    Fill(list, camera.GetPixelSize());
  }

 private:
  std::span<Sheet> GetSheets() { return {_sheets.data(), _sheetCount}; }

  /// Reuses the memory of a sheet of the last walk.
  Sheet& AddSheet(Sheet sheet) {
    if (_sheetCount == _sheets.size()) _sheets.emplace_back();
    Sheet& added = _sheets[_sheetCount++];
    sheet.items = std::move(added.items);
    sheet.items.clear();
    added = std::move(sheet);
    return added;
  }

  static void Record(std::vector<Step>& steps) {
    steps.clear();
    World::Get().VisitRoots([&steps](const GameObject& root) { Record(root, steps); });
  }

  static void Record(const GameObject& object, std::vector<Step>& steps) {
    using Kind = Step::Kind;
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& child : object.Children()) Prefetch(child.get(), kWalkedObjectBytes);
    const DrawComponents found(object);
    const auto add = [&steps](Kind kind, DrawComponent* component) {
      if (component) steps.push_back({kind, component});
    };
    add(Kind::Camera, found.camera);
    if (found.ChangesInherited()) steps.push_back({Kind::Enter});
    add(Kind::Canvas, found.canvas);
    add(Kind::Group, found.group);
    add(Kind::Graphic, found.graphic);
    add(Kind::Mask, found.mask);
    for (const auto& child : object.Children()) Record(*child, steps);
    if (found.ChangesInherited()) steps.push_back({Kind::Leave});
  }

  /// A debug build makes sure that the hierarchy's version has told of every change.
  void CheckSteps() {
#ifdef MERIDIAN_DEV
    std::vector<Step> fresh;
    Record(fresh);
    if (fresh == _steps) return;
    LogError("The draw list missed a change of the hierarchy");
    _steps = std::move(fresh);
#endif
  }

  /// Does what the recorded steps say, with the values of this frame.
  void Replay() {
    using Kind = Step::Kind;
    _cameras.clear();
    _sheetCount = 0;
    _states.assign(1, {});
    for (size_t i = 0; i < _steps.size(); ++i) {
      if (i + kStepsAhead < _steps.size()) Prefetch(_steps[i + kStepsAhead].component);
      DrawComponent* component = _steps[i].component;
      Inherited& state = _states.back();
      switch (_steps[i].kind) {
        case Kind::Enter:
          _states.push_back(_states.back());
          _states.back().sortsFrom = SIZE_MAX;
          break;
        case Kind::Leave:
          if (state.sortsFrom != SIZE_MAX) {
            std::vector<DrawItem>& items = _sheets[state.sheet].items;
            SortStably(std::span(items).subspan(state.sortsFrom), std::greater(), GetZ);
          }
          _states.pop_back();
          break;
        case Kind::Camera:
          _cameras.push_back(static_cast<const Camera*>(component));
          break;
        case Kind::Canvas:
          EnterCanvas(*static_cast<const Canvas*>(component), state);
          break;
        case Kind::Group:
          EnterGroup(*static_cast<const CanvasGroup*>(component), state);
          break;
        case Kind::Graphic:
          if (!state.hidden) AddGraphic(*static_cast<Graphic*>(component), state);
          break;
        case Kind::Mask:
          EnterMask(*static_cast<const Mask*>(component), state);
          break;
      }
    }
  }

  static void EnterGroup(const CanvasGroup& group, Inherited& state) {
    state.item.alpha *= group.GetAlpha();
    state.item.interactable &= group.IsInteractable();
    state.item.blocksRaycasts &= group.BlocksRaycasts();
  }

  static void EnterMask(const Mask& mask, Inherited& state) {
    const GameObject& object = mask.Object();
    const Box box = Affine::From(object.GetWorldMatrix()).Apply(Box::From(object.GetRect()));
    state.item.clip = state.item.clip.Intersect(box);
    if (mask.GetSprite()) state.item.shape = &mask;
  }

  void EnterCanvas(const Canvas& canvas, Inherited& state) {
    state.hidden |= !canvas.IsEnabled();
    const Camera* camera = canvas.GetCamera().Get();
    const bool isRoot = camera || state.sheet == kNoCanvas;
    if (!isRoot && !canvas.OverridesSorting()) {
      // It draws in its outer canvas's place, its own graphics ordered among themselves.
      if (canvas.SortsByZ()) state.sortsFrom = _sheets[state.sheet].items.size();
      return;
    }

    const Mat4& world = canvas.Object().GetWorldMatrix();
    if (isRoot) state.item.canvasScale = glm::length(Vec2(world[0]));
    AddSheet({.camera = isRoot ? camera : _sheets[state.sheet].camera,
              .order = canvas.GetSortingOrder(),
              .z = world[3].z,
              .sortsByZ = canvas.SortsByZ()});
    state.sheet = _sheetCount - 1;
    state.item.clip = Box::Everything();
    state.item.shape = nullptr;
  }

  void AddGraphic(Graphic& graphic, const Inherited& state) {
    // Outside any canvas, a graphic is a sheet of its own.
    const bool isOwnSheet = state.sheet == kNoCanvas;
    if (isOwnSheet) {
      AddSheet({.layer = graphic.Object().GetLayer(), .order = graphic.GetSortingOrder()});
    }
    Sheet& sheet = _sheets[isOwnSheet ? _sheetCount - 1 : state.sheet];
    DrawItem& item = sheet.items.emplace_back(state.item);
    item.graphic = &graphic;
    if (isOwnSheet) sheet.z = GetZ(item);
  }

  void AddPasses(const Camera& camera) {
    const size_t rank = _passes.size();
    if (camera.IsClearing()) _passes.push_back({camera.GetDepth(), rank, &camera, nullptr});
    for (const Sheet& sheet : GetSheets()) {
      if (sheet.layer ? camera.SeesLayer(*sheet.layer) : sheet.camera == &camera) {
        _passes.push_back({camera.GetDepth(), rank, &camera, &sheet});
      }
    }
  }

  void Fill(DrawList& list, Vec2 size) {
    SortStably(_passes, std::ranges::less(), &Pass::GetSortKey);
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

  std::vector<Step> _steps;
  std::optional<uint64_t> _recordedVersion;
  /// Of the objects that the replay is in.
  std::vector<Inherited> _states;
  std::vector<const Camera*> _cameras;
  /// Only the first `_sheetCount` are of this walk.
  std::vector<Sheet> _sheets;
  size_t _sheetCount = 0;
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

DrawList DrawList::ForScreen() {
  Builder builder;
  builder.Walk();
  DrawList list;
  builder.FillForScreen(list);
  return list;
}

DrawList DrawList::ForCamera(const Camera& camera) {
  Builder builder;
  builder.Walk();
  DrawList list;
  builder.FillFor(camera, list);
  return list;
}

void DrawList::Clear() {
  _items.clear();
  _background = Color::Black();
  _area = {};
  _textureCameras.clear();
}

std::vector<std::string> DrawList::FindFaults() const {
  std::vector<std::string> faults;
  for (const DrawItem& item : _items) {
    if (!item.IsVisible()) continue;
    const std::string fault = item.graphic->FindFault();
    if (!fault.empty()) faults.push_back(item.graphic->Object().GetPath() + " " + fault);
  }
  return faults;
}

struct DrawList::Cache {
  Builder builder;
  DrawList list;
  std::optional<uint64_t> changeCount;
};

const DrawList& GetDrawList() {
  auto& cache = Service<DrawList::Cache>();
  if (cache.changeCount != Engine::GetChangeCount()) {
    cache.builder.Walk();
    cache.builder.FillForScreen(cache.list);
    cache.changeCount = Engine::GetChangeCount();
  }
  return cache.list;
}

}  // namespace meridian
