#pragma once

#include "platform/scene/math.h"

namespace meridian::story {

/// A place on the stage, which becomes a position once the area and the image are known.
class ImagePosition {
 public:
  enum class Kind {
    Absolute = -1,
    Origin,
    RightOfOutside,
    LeftOfOutside,
    BeneathTheBase,
    AboveTheCeiling,
    RightFit,
    LeftFit,
    TopFit,
    BottomFit,
    NormalizedPosition,
  };

  static const ImagePosition Center, Origin;
  static const ImagePosition RightOfOutside, LeftOfOutside, BeneathTheBase, AboveTheCeiling;
  static const ImagePosition RightFit, LeftFit, TopFit, BottomFit;

  /// x counts half widths of the area from its centre, and y whole widths from its bottom.
  static ImagePosition NormalizedPosition(Vec3 normalizedPos) {
    return {Kind::NormalizedPosition, normalizedPos};
  }

  constexpr ImagePosition() = default;
  constexpr explicit ImagePosition(Kind kind, float yPosition = 0)
      : _kind(kind), _yPosition(yPosition) {}
  constexpr ImagePosition(Kind kind, Vec3 position) : _kind(kind), _position(position) {}
  constexpr explicit ImagePosition(Vec3 position) : ImagePosition(Kind::Absolute, position) {}

  /// The same kind, centred at that fraction of the area's height rather than standing on it.
  ImagePosition OverrideYPosition(float yPosition) const { return ImagePosition(_kind, yPosition); }
  bool IsConcrete() const { return _kind == Kind::Absolute; }

  /// `screen` is the visible area, `origin` the layer's and `rect` the image's. z is 0.
  Vec3 GetRealPosition(const Rect& screen, Vec2 origin, const Rect& rect) const;

  bool operator==(const ImagePosition&) const = default;

 private:
  Kind _kind = Kind::Origin;
  Vec3 _position{0, 0, 0};
  float _yPosition = 0;
};

inline constexpr ImagePosition ImagePosition::Center{Kind::Absolute};
inline constexpr ImagePosition ImagePosition::Origin{Kind::Origin};
inline constexpr ImagePosition ImagePosition::RightOfOutside{Kind::RightOfOutside};
inline constexpr ImagePosition ImagePosition::LeftOfOutside{Kind::LeftOfOutside};
inline constexpr ImagePosition ImagePosition::BeneathTheBase{Kind::BeneathTheBase};
inline constexpr ImagePosition ImagePosition::AboveTheCeiling{Kind::AboveTheCeiling};
inline constexpr ImagePosition ImagePosition::RightFit{Kind::RightFit};
inline constexpr ImagePosition ImagePosition::LeftFit{Kind::LeftFit};
inline constexpr ImagePosition ImagePosition::TopFit{Kind::TopFit};
inline constexpr ImagePosition ImagePosition::BottomFit{Kind::BottomFit};

}  // namespace meridian::story
