#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/math.h"

// The pictures of a scene. Every `Create` reads the scene's whole dictionary.
namespace meridian::story::scenes {

struct Character {
  enum class EffectType {
    Show = 1,
    Hide,
    FadeIn,
    FadeOut,
    RightSlideIn,
    LeftSlideIn,
    TopSlideIn,
    BottomSlideIn,
    RightSlideOut,
    LeftSlideOut,
    TopSlideOut,
    BottomSlideOut,
    ZoomIn,
    ZoomOut,
    Jump,
    SlideToCenter,
    SlideToLeft,
    SlideToRight,
  };

  struct Shake {
    int Pattern = 0;
    int Count = 0;
  };

  /// Empty when any one of the characters cannot be read.
  static Option<std::vector<Character>> Create(const JsonObject& scene);
  static Option<Character> CreateCharacter(const JsonObject& character);
  static Shake CreateShakePattern(const JsonObject& character);

  /// 1 centre, 2 left, 3 right.
  int PositionId = 0;
  std::string Code;
  std::string ImageName;
  /// May be a value that has no name.
  EffectType Effect = EffectType::Show;
  std::string ExpressionName;
  std::int64_t ZOrder = 0;
  Shake ShakePattern;
  bool IsZoomed = false;
  bool IsDarkened = false;
  bool Blink = true;
};

/// A pan over the background.
struct MovementVector {
  enum class Position { Origin, LeftFit, RightFit };

  Position Start = Position::Origin;
  Position End = Position::Origin;
  float Duration = 0;
};

struct Background {
  enum class EffectType {
    None,
    Show,
    Hide,
    FadeIn,
    FadeOut,
    SlowZoomOut,
    Min = None,
    Max = SlowZoomOut,
  };

  static constexpr float DefaultMoveDurationSeconds = 0.5f;

  static Option<Background> Create(const JsonObject& scene);

  /// Begins with a slash.
  std::string ImageName;
  std::string BaseColor;
  EffectType Effect = EffectType::None;
  Option<scenes::MovementVector> MovementVector;
  Vec2 ScrollVelocity{};
};

struct CutIn {
  enum class EffectType {
    None,
    Show,
    Hide,
    FadeIn,
    FadeOut,
    SlideInFromRight,
    SlideInFromLeft,
    SlideInFromTop,
    SlideInFromBottom,
    SlideOutToRight,
    SlideOutToLeft,
    SlideOutToTop,
    SlideOutToBottom,
  };

  static Option<CutIn> Create(const JsonObject& scene);

  std::string ImageName;
  /// May be a value that has no name.
  EffectType Effect = EffectType::None;
  bool WillShow = false;
};

struct StillImage {
  static StillImage Create(const JsonObject& scene);

  Option<std::string> ImageName1;
  Option<std::string> ImageName2;
};

}  // namespace meridian::story::scenes
