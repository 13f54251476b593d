#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/math.h"

// The effects of a scene. Every `Create` reads the scene's whole dictionary.
namespace meridian::story::scenes {

/// A sprite animation on one of three channels.
struct AnimationEffect {
  static constexpr int MaxAnimations = 3;
  static constexpr char ExitEffectId[] = "stop";

  static std::vector<AnimationEffect> Create(const JsonObject& scene);
  static Option<AnimationEffect> CreateOne(int id, const JsonObject& scene);

  int Id = 0;
  /// Empty to stop the channel.
  Option<std::string> Effect = {};
  Vec3 Position{};
  bool WillContinueNextScene = false;
};

struct Popup {
  static constexpr int NumPopups = 3;

  static std::vector<Popup> Create(const JsonObject& scene);
  static Option<Popup> CreateOne(int id, const JsonObject& scene);

  int Id = 0;
  /// Empty to remove the pop-up.
  Option<std::string> Effect = {};
  Vec2 Position{};
};

struct ScreenEffect {
  enum class FilterType { Whiteness = 1, Darkness };
  enum class ChangeColorType { Monochrome = 1, Sepia };
  enum class ShakeType { Rotation = 1, ZoomUpDown, SlowZoomOut };

  static ScreenEffect CreateScreenEffect(const JsonObject& scene);

  Option<FilterType> Filter;
  Option<ChangeColorType> ChangeColor;
  /// May be a value that has no name.
  Option<ShakeType> Shake;
  Option<int> ParticleId;
  Option<int> ShaderId;
  bool WillFlash = false;
  bool WillVibrate = false;
};

struct TextWindowShake {
  static Option<TextWindowShake> Create(const JsonObject& scene);

  float MaxWidth = 0;
  float MaxHeight = 0;
  float Duration = 0;
};

}  // namespace meridian::story::scenes
