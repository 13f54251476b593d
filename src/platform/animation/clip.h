#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/curve.h"

namespace meridian {

/// One property of one object over time.
struct ClipTrack {
  /// Names below the animated object, joined by "/"; empty for that object itself.
  std::string target;
  std::string property;
  Curve curve;
  /// File and line, for errors that show only against the objects.
  std::string origin;
};

struct ClipEvent {
  float time = 0;
  /// A handler of the animated object or of the nearest ancestor that has it.
  std::string call;
  std::string argument;
  /// For the player's own listeners.
  std::string text;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  /// The clip that an animator goes on to when this one ends.
  std::string next;
  std::vector<ClipTrack> tracks;
  /// In order of time.
  std::vector<ClipEvent> events;
};

struct ClipTransition {
  /// Empty means any clip.
  std::vector<std::string> from;
  std::string to;
  std::string parameter;
  /// Null when the parameter is a trigger.
  bool (*compare)(float parameter, float operand) = nullptr;
  float operand = 0;
};

/// The clips of one player and the transitions between them (docs/animation.md).
struct ClipSet {
  static constexpr int kNone = -1;

  /// Reads a `<Clips>` file, from `source` or else built in. Throws `TemplateError`.
  static std::shared_ptr<const ClipSet> Load(std::string_view path,
                                             std::shared_ptr<const AssetSource> source = {});

  int IndexOf(std::string_view name) const;

  std::vector<AnimationClip> clips;
  std::vector<ClipTransition> transitions;
  /// Where the sprites that keys name are looked for first.
  std::shared_ptr<const AssetSource> source;
};

/// A file's path, or a `<Field>` element with the clips inside it.
MERIDIAN_DECLARE_CODEC(std::shared_ptr<const ClipSet>);

}  // namespace meridian
