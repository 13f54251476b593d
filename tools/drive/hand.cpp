#include "tools/drive/hand.h"

#include <glm/geometric.hpp>

#include "platform/controls/scroll_view.h"
#include "platform/controls/selectable.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/box_collider.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/web/web_view.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

using Kind = PointerInput::Kind;

/// Shares of a rectangle's sides that are tried when its middle is covered.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};
/// A target that has been within reach this long is tapped even though it keeps moving.
constexpr int kRestlessFrames = 45;
constexpr float kStillPixels = 0.5f;
constexpr int kDragFrames = 12;
constexpr int kFlickFrames = 5;
constexpr int kDragRestFrames = 8;

bool IsOnScreen(Vec2 point) {
  return Rect::FromCorners({0, 0}, Engine::Get().GetScreenSize()).Contains(point);
}

Vec2 PointOf(const GameObject& object, Vec2 share) {
  const Ref<BoxCollider2D> collider = object.GetComponent<BoxCollider2D>();
  const Rect box = collider && collider->IsEnabled() ? collider->GetBox() : object.GetRect();
  return LocalToScreen(object, box.Min() + box.Size() * share);
}

/// Why a press at `point` would not reach `object`; empty if it would. With `innerControls`, a
/// control inside the object counts as the object.
std::string FindObstacle(GameObject& object, Vec2 point, Touch touch, bool innerControls) {
  if (!IsOnScreen(point)) return "is off the screen";
  const Ref<GameObject> hit = HitTest(point);
  const Ref<GameObject> target = FindPressTarget(hit);
  const bool inside = hit && hit->IsChildOf(object);
  if (touch == Touch::Surface && inside) return "";

  const Ref<BoxCollider2D> collider = object.GetComponent<BoxCollider2D>();
  if (collider && !target && FindColliderAt(point) == collider) return "";

  const bool reached =
      target && (target == FindPressTarget(object) || (innerControls && target->IsChildOf(object)));
  if (!reached) {
    if (!hit || inside || object.IsChildOf(*hit)) return "takes no taps there";
    return "is covered by " + hit->GetPath();
  }
  const Ref<Selectable> control = target->GetComponent<Selectable>();
  return control && control->IsEnabled() && !control->CanInteract() ? "is not interactable" : "";
}

/// Only a view that a player could scroll now is scrolled.
void ScrollTo(GameObject& object) {
  for (Ref<GameObject> above = object.GetParent(); above; above = above->GetParent()) {
    const Ref<ScrollView> view = above->GetComponent<ScrollView>();
    if (!view || !view->IsEnabled() || !object.IsChildOf(*view->GetContent())) continue;
    const Rect window = GetScreenRect(*view->GetViewport());
    if (IsOnScreen(window.Center()) && !AimAt(*above, Touch::Surface).point) return;
    view->ScrollIntoView(object);
  }
}

/// Scrolls a page to a text that it shows, and answers where in the view that is.
Vec2 RevealInPage(GameObject& object, const std::string& text) {
  const Vec2 place = object.GetComponent<WebView>()->RevealText(text).value();
  return (place - object.GetRect().Min()) / object.GetSize();
}

void Point(Journey& journey, Kind kind, Vec2 position) {
  Input::Get().Feed(PointerInput{kind, position});
  journey.Step();
}

/// A finger on the screen from its press to its release. When the journey is interrupted while it
/// is down, as by a fault that strikes, the press is called off, as the system does when a touch is
/// taken away: otherwise the finger would stay pressed, and the next press would be lost.
class Finger {
 public:
  /// Presses; the press reaches the game in the next step.
  Finger(Journey& journey, Vec2 point) : _journey(journey), _point(point) {
    Input::Get().Feed(PointerInput{Kind::Down, point});
  }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;
  ~Finger() {
    if (_isDown) Input::Get().Feed(PointerInput{Kind::Cancel, _point});
  }

  void MoveTo(Vec2 point) {
    _point = point;
    Point(_journey, Kind::Move, point);
  }

  void Lift() {
    _isDown = false;
    Point(_journey, Kind::Up, _point);
  }

 private:
  Journey& _journey;
  Vec2 _point;
  bool _isDown = true;
};

}  // namespace

Aim AimAt(GameObject& object, Touch touch, std::optional<Vec2> share) {
  if (EventSystem::IsLocked()) return {object, {}, "input is locked"};
  const Vec2 first = PointOf(object, share.value_or(Vec2(0.5f)));
  const std::string obstacle = FindObstacle(object, first, touch, true);
  if (obstacle.empty()) return {object, first};
  if (!share) {
    for (const float y : kProbes) {
      for (const float x : kProbes) {
        const Vec2 point = PointOf(object, {x, y});
        if (FindObstacle(object, point, touch, false).empty()) return {object, point};
      }
    }
  }
  return {object, {}, object.GetPath() + " " + obstacle};
}

Aim AimAt(const std::string& selector, Touch touch, std::optional<Vec2> share) {
  if (EventSystem::IsLocked()) return {{}, {}, "input is locked"};
  if (selector == "screen") {
    return {{}, Engine::Get().GetScreenSize() * share.value_or(Vec2(0.5f))};
  }
  const std::vector<Ref<GameObject>> objects = Select(selector);
  if (objects.empty()) return {{}, {}, selector + " is not shown"};
  if (selector.starts_with(kPagePrefix)) {
    GameObject& view = *objects.front();
    return AimAt(view, touch, RevealInPage(view, selector.substr(kPagePrefix.size())));
  }
  for (const Ref<GameObject>& object : objects) {
    if (const Aim aim = AimAt(*object, touch, share); aim.point) return aim;
  }
  Aim aim = AimAt(*objects.front(), touch, share);
  // The scroll may rebind the rows of a list, so the target is looked for afresh in the next frame.
  for (const Ref<GameObject>& object : objects) {
    ScrollTo(*object);
    if (AimAt(*object, touch, share).point) break;
  }
  return aim;
}

Aim AwaitAim(Journey& journey, const std::string& selector, Touch touch,
             std::optional<Vec2> share) {
  Aim aim;
  int framesInReach = 0;
  journey.Await([&] {
    const Aim last = std::exchange(aim, AimAt(selector, touch, share));
    framesInReach = aim.point ? framesInReach + 1 : 0;
    if (!aim.point) return Verdict{false, aim.obstacle};
    const bool still = last.point && glm::distance(*last.point, *aim.point) < kStillPixels;
    return Verdict{still || framesInReach > kRestlessFrames, selector + " keeps moving"};
  });
  return aim;
}

bool TakesPresses(const GameObject& object) {
  const Ref<BoxCollider2D> collider = object.GetComponent<BoxCollider2D>();
  return HasHandler<IPointerPressHandler>(object) || HasHandler<IPointerClickHandler>(object) ||
         (collider && collider->IsActiveAndEnabled());
}

float GetPixelsPerUnit() { return CanvasScaler().GetScaleFactor(Engine::Get().GetScreenSize()); }

void Tap(Journey& journey, Vec2 point, float holdSeconds) {
  bool isLost = false;
  {
    Finger finger(journey, point);
    journey.Step();
    journey.Advance(holdSeconds);
    // The common notice that came up while the finger was down, such as the retry notice of a
    // lost reply, locks the screen, and the finger's release is lost: once the notice has been
    // answered (by a watch) the player taps again. A lock of the game's own is the tap's doing.
    isLost = EventSystem::IsLocked() && !Select("ForceNotice").empty();
    finger.Lift();
  }
  journey.Step();
  if (!isLost) return;
  journey.Await([] { return Verdict{!EventSystem::IsLocked(), "input is locked"}; });
  Tap(journey, point, holdSeconds);
}

void Drag(Journey& journey, Vec2 from, Vec2 to, bool flick) {
  Finger finger(journey, from);
  journey.Step();
  const int frames = flick ? kFlickFrames : kDragFrames;
  for (int frame = 1; frame <= frames; ++frame) {
    finger.MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  if (!flick) journey.Step(kDragRestFrames);
  finger.Lift();
  journey.Step();
}

void SetBackground(Journey& journey, bool inBackground) {
  Input::Get().SetFocus(!inBackground);
  Input::Get().SetPaused(inBackground);
  journey.Step();
}

}  // namespace meridian::drive
