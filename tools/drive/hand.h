#pragma once

#include <optional>
#include <string>

#include "platform/scene/game_object.h"
#include "tools/drive/journey.h"

// What a player's finger can reach, and what it does. Points are screen pixels.
namespace meridian::drive {

enum class Touch {
  /// The press must reach the control that the object is, holds or belongs to.
  Tap,
  /// Any part of the object that is not covered will do, as for a drag.
  Surface,
};

/// Where an object can be touched, or else why it cannot.
struct Aim {
  Ref<GameObject> object;
  std::optional<Vec2> point;
  std::string obstacle;
};

/// `share` picks a point of the object's rectangle, (0, 0) being its bottom left corner.
Aim AimAt(GameObject& object, Touch touch = Touch::Tap, std::optional<Vec2> share = {});
/// The first of the selector's objects that can be touched now. If none can and one is hidden in a
/// scroll view, that is scrolled to. "screen" stands for the whole screen, whatever is on it.
Aim AimAt(const std::string& selector, Touch touch = Touch::Tap, std::optional<Vec2> share = {});
/// Waits until the target is there, still and within reach.
Aim AwaitAim(Journey& journey, const std::string& selector, Touch touch = Touch::Tap,
             std::optional<Vec2> share = {});

/// Whether the object itself handles presses, by a handler or a collider.
bool TakesPresses(const GameObject& object);

/// Screen pixels for each canvas unit.
float GetPixelsPerUnit();

void Tap(Journey& journey, Vec2 point, float holdSeconds = Journey::kFrame);
/// With `flick` the finger lets go while it is still moving.
void Drag(Journey& journey, Vec2 from, Vec2 to, bool flick = false);
/// Sends the game to the background, or brings it back.
void SetBackground(Journey& journey, bool inBackground);

}  // namespace meridian::drive
