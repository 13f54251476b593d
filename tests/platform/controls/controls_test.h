/*
 * Turns a player's gestures into input events for a canvas built from XML. Each gesture goes
 * through Send, which feeds one event and steps one frame, so its outcome can be checked right
 * away. Show has to run first, as the lookups search canvas.
 */
#pragma once

#include "platform/graphics/screen_space.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "tests/support/engine_test.h"

namespace meridian {

/// A canvas whose units are screen pixels, and a player's hand.
class ControlsTest : public EngineTest {
 protected:
  using Kind = PointerInput::Kind;

  void Show(const std::string& xml) {
    canvas = Build("<Canvas>" + xml + "</Canvas>");
    Step();
  }

  // The name has to exist below canvas, as the result is dereferenced at once.
  GameObject& Named(std::string_view name) const { return *canvas->FindDescendant(name); }
  template <class T>
  T& Get(std::string_view name) const {
    return *Named(name).GetComponent<T>();
  }
  Vec2 CenterOf(std::string_view name) const { return GetScreenRect(Named(name)).Center(); }

  void Send(InputEvent event) {
    Input::Get().Feed(std::move(event));
    Step();
  }
  void Point(Kind kind, Vec2 position) { Send(PointerInput{kind, position}); }
  void Tap(std::string_view name) {
    Point(Kind::Down, CenterOf(name));
    Point(Kind::Up, Input::GetPointerPosition());
  }
  /// Presses and moves in ten frames, without letting go.
  void Pull(Vec2 from, Vec2 by) {
    Point(Kind::Down, from);
    // The bound lies half a step past 1, so that rounding in the summed tenths cannot drop the
    // last move.
    for (float share = 0.1f; share < 1.05f; share += 0.1f) Point(Kind::Move, from + by * share);
  }
  void LetGo() { Point(Kind::Up, Input::GetPointerPosition()); }

  Ref<GameObject> canvas;
};

}  // namespace meridian
