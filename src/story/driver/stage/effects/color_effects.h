/*
 * Declares the effects that change how a layer is coloured or how opaque it is. Each finds its
 * layer by name through LayerEffectBase, which runs StartInner, then UpdateInner once per update
 * until it answers false, or FlushInner to end early. Both ways out have to leave the layer in the
 * same state, so FlushInner either repeats the last update or is itself called by it. An object
 * holds its own progress and serves for one run.
 */
#pragma once

#include "foundation/easing.h"
#include "story/driver/stage/effects/effect.h"

namespace meridian::story {

using ColorEffectBase = LayerEffectBase<IColorOperationLayer>;

// Sets an absolute brightness in a single update, without easing; the value stays after the effect
// is over.
class BrightnessEffect : public ColorEffectBase {
 public:
  BrightnessEffect(std::string layerName, float brightness)
      : LayerEffectBase(std::move(layerName)), _brightness(brightness) {}

 private:
  bool UpdateInner(IColorOperationLayer& layer) override;
  void FlushInner(IColorOperationLayer& layer) override { UpdateInner(layer); }

  float _brightness;
};

/// Shows the layer and changes its opacity. A fade to 0 ends by clearing an image layer.
class FadeEffect : public ColorEffectBase {
 public:
  /// To full opacity, at once.
  explicit FadeEffect(std::string layerName) : FadeEffect(std::move(layerName), 1, 1, 0) {}
  FadeEffect(std::string layerName, float start, float end, float duration)
      : LayerEffectBase(std::move(layerName)), _start(start), _end(end), _duration(duration) {}

 private:
  bool UpdateInner(IColorOperationLayer& layer) override;
  // Also the normal end of a fade: UpdateInner calls it when the time is up, so the clearing
  // happens either way.
  void FlushInner(IColorOperationLayer& layer) override;

  float _start;
  float _end;
  DurationFunction _duration;
  IEasingMap _easingMap = Easing::EaseOutSine();
};

/// Two pulses of white.
class FlashEffect : public ColorEffectBase {
 public:
  FlashEffect(std::string layerName, float duration)
      : LayerEffectBase(std::move(layerName)), _duration(duration) {}

 private:
  bool UpdateInner(IColorOperationLayer& layer) override;
  // Leaves the layer fully opaque and without a tint, whatever it had before the flash.
  void FlushInner(IColorOperationLayer& layer) override;

  DurationFunction _duration;
};

// Moves the layer's monochrome ratio up to 1 or back down to 0. The constructor picks the
// direction.
class MonochromeEffect : public ColorEffectBase {
 public:
  /// Back to colour.
  MonochromeEffect(std::string layerName, float monochromizeSpeed)
      : LayerEffectBase(std::move(layerName)), _duration(monochromizeSpeed) {}
  /// To two colours, over `monochromizeSpeed` seconds.
  MonochromeEffect(std::string layerName, Color backColor, Color shadeColor,
                   float monochromizeSpeed)
      : LayerEffectBase(std::move(layerName)),
        _setMonochrome(true),
        _backColor(backColor),
        _shadeColor(shadeColor),
        _duration(monochromizeSpeed) {}

 private:
  bool StartInner(NovelContext&, IColorOperationLayer& layer) override;
  bool UpdateInner(IColorOperationLayer& layer) override;
  void FlushInner(IColorOperationLayer& layer) override;

  // While this is false the two colours below are not used.
  bool _setMonochrome = false;
  Color _backColor;
  Color _shadeColor;
  DurationFunction _duration;
};

/// Shows the layer and tints it towards a colour.
class SaturationEffect : public ColorEffectBase {
 public:
  SaturationEffect(std::string layerName, Color saturationColor, float startRatio, float endRatio,
                   float duration, IEasingMap easingMap = Easing::EaseOutSine())
      : LayerEffectBase(std::move(layerName)),
        _color(saturationColor),
        _start(startRatio),
        _end(endRatio),
        _duration(duration),
        _easingMap(std::move(easingMap)) {}

 private:
  bool StartInner(NovelContext&, IColorOperationLayer& layer) override;
  bool UpdateInner(IColorOperationLayer& layer) override;
  void FlushInner(IColorOperationLayer& layer) override;

  Color _color;
  float _start;
  // The tint outlasts the effect unless it ends at a ratio of 0, which removes it.
  float _end;
  DurationFunction _duration;
  // Also decides where the tint ends: a curve that finishes at 1 leaves `_end`, one that returns
  // to 0 leaves `_start`.
  IEasingMap _easingMap;
};

}  // namespace meridian::story
