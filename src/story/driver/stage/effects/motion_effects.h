#pragma once

#include <optional>

#include "foundation/deferred_value.h"
#include "foundation/easing.h"
#include "story/driver/stage/effects/effect.h"
#include "story/driver/stage/images/image_position.h"

namespace meridian::story {

/// Shows the layer and moves it, at its own depth. A curve that ends at 0 goes there and back.
class MoveEffect : public LayerEffectBase<IRelocatableLayer> {
 public:
  MoveEffect(std::string layerName, ImagePosition imagePosition, float duration,
             IEasingMap easingMap = Easing::EaseUpCos())
      : LayerEffectBase(std::move(layerName)),
        _imagePosition(imagePosition),
        _duration(duration),
        _easingMap(std::move(easingMap)) {}

 private:
  bool StartInner(NovelContext& context, IRelocatableLayer& layer) override;
  bool UpdateInner(IRelocatableLayer& layer) override;
  void FlushInner(IRelocatableLayer& layer) override;

  ImagePosition _imagePosition;
  DurationFunction _duration;
  IEasingMap _easingMap;
  Vec3 _start{};
  Vec3 _end{};
};

/// Follows a `CatmullRom` over three places; an end that is not given is where the layer stands.
class BezierMoveEffect : public LayerEffectBase<IRelocatableLayer> {
 public:
  BezierMoveEffect(std::string layerName, ImagePosition halfWayPoint, float duration)
      : BezierMoveEffect(std::move(layerName), {}, halfWayPoint, {}, duration) {}
  BezierMoveEffect(std::string layerName, std::optional<ImagePosition> a, ImagePosition b,
                   std::optional<ImagePosition> c, float duration)
      : LayerEffectBase(std::move(layerName)), _a(a), _b(b), _c(c), _duration(duration) {}

 private:
  bool StartInner(NovelContext& context, IRelocatableLayer& layer) override;
  bool UpdateInner(IRelocatableLayer& layer) override;
  void FlushInner(IRelocatableLayer& layer) override;

  std::optional<ImagePosition> _a;
  ImagePosition _b;
  std::optional<ImagePosition> _c;
  DurationFunction _duration;
  std::optional<CatmullRom<Vec3>> _catmull;
};

/// `count` rounds of four phases, each `duration` long.
class RotateShakeEffect : public LayerEffectBase<ITransformableLayer> {
 public:
  RotateShakeEffect(std::string layerName, float degree, int count, float duration);

 private:
  enum class State { ToLeft, LeftToCenter, ToRight, RightToCenter };

  bool StartInner(NovelContext&, ITransformableLayer& layer) override;
  bool UpdateInner(ITransformableLayer& layer) override;
  void FlushInner(ITransformableLayer& layer) override { layer.SetRotation({0, 0, 0}); }
  float GetAngle() const;

  float _radian;
  int _count;
  DurationFunction _duration;
  State _state = State::ToLeft;
};

/// Jitters within half of the given sizes. `frequency` is the seconds between two displacements.
class TranslateShakeEffect : public LayerEffectBase<IRelocatableLayer> {
 public:
  /// Goes on until it is flushed.
  TranslateShakeEffect(std::string layerName, float maxWidth, float maxHeight, float frequency)
      : LayerEffectBase(std::move(layerName)), _max(maxWidth, maxHeight), _frequency(frequency) {}
  TranslateShakeEffect(std::string layerName, float maxWidth, float maxHeight, float duration,
                       float frequency)
      : TranslateShakeEffect(std::move(layerName), maxWidth, maxHeight, frequency) {
    _duration.emplace(duration);
  }

 private:
  bool StartInner(NovelContext&, IRelocatableLayer& layer) override;
  bool UpdateInner(IRelocatableLayer& layer) override;
  void FlushInner(IRelocatableLayer& layer) override { layer.SetPosition(_origin); }
  Vec2 NextDisplacement();

  Vec2 _max;
  float _frequency;
  std::optional<DurationFunction> _duration;
  DeferredValue<bool> _gate{false, true};
  Vec3 _origin{};
  /// Displacements come in opposite pairs.
  std::optional<Vec2> _rebound;
};

/// Sets the layer's picture scrolling, and ends at once.
class UvScrollEffect : public LayerEffectBase<ITexturedLayer> {
 public:
  UvScrollEffect(std::string layerName, float dx, float dy)
      : LayerEffectBase(std::move(layerName)), _velocity(dx, dy) {}

 private:
  bool StartInner(NovelContext&, ITexturedLayer& layer) override;
  bool UpdateInner(ITexturedLayer&) override { return false; }
  void FlushInner(ITexturedLayer&) override {}

  Vec2 _velocity;
};

class ZoomEffect : public LayerEffectBase<ITransformableLayer> {
 public:
  /// `ZoomIn` settles from `max` to `start`, `ZoomOut` grows to `max`, `ZoomUpDown` does both.
  enum class Type { ZoomIn, ZoomOut, ZoomUpDown };

  ZoomEffect(std::string layerName, Type zoomType, Vec3 start, Vec3 max, float duration);
  ZoomEffect(std::string layerName, Vec3 start, Vec3 max, float duration, IEasingMap easingMap)
      : LayerEffectBase(std::move(layerName)),
        _start(start),
        _end(max),
        _duration(duration),
        _easingMap(std::move(easingMap)) {}

 private:
  bool UpdateInner(ITransformableLayer& layer) override;
  void FlushInner(ITransformableLayer& layer) override;

  Vec3 _start;
  Vec3 _end;
  DurationFunction _duration;
  IEasingMap _easingMap;
};

/// Reaches `max` at the fraction `apex` of its time, and goes back.
class ZoomInOutEffect : public ZoomEffect {
 public:
  ZoomInOutEffect(std::string layerName, Vec3 start, Vec3 max, float apex, float duration)
      : ZoomEffect(std::move(layerName), start, max, duration, Easing::EaseTriangle(apex)) {}

  bool IsFlushable() const override { return false; }
};

}  // namespace meridian::story
