#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace meridian::drive {

/// One thing that a player could try on the present screen.
struct Move {
  enum class Kind { Tap, Drag, BackKey };

  Kind kind = Kind::Tap;
  std::string name;
  /// None for any point of the screen, which is how screens that poll the pointer are reached.
  std::optional<Vec2> point;
  /// The screen or window that it belongs to; empty for the moves that are always open.
  std::string place;
  /// Of what outlives the scene, as the bars.
  bool isKept = false;
  /// The scene of its object: another than the active one for a scene loaded beside it.
  std::string scene;
};

/// The screen as the monkey sees it.
struct View {
  /// Leaves out the controls that `spared` names.
  static View Look(const std::set<std::string>& spared);

  /// Tells one state of a screen from another.
  std::string Describe() const;

  std::vector<Move> moves;
  /// Without digits: a running clock is nothing new.
  std::vector<std::string> labels;
};

}  // namespace meridian::drive
