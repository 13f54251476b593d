/*
 * Applies brightness, fades, white flashes, tints and two-colour rendering to a layer. The timed
 * effects advance their own duration by the frame time in UpdateInner, write the value for that
 * moment to the layer and answer whether another frame is needed. After a false the base class
 * makes no further call, so the final value must be on the layer by then.
 */
#include "story/driver/stage/effects/color_effects.h"

#include <cmath>

#include "foundation/floats.h"
#include "platform/scene/engine.h"

namespace meridian::story {
namespace {

void Saturate(IColorOperationLayer& layer, Color color, float ratio) {
  if (IsZero(ratio)) return layer.UnsetSaturation();
  layer.SetSaturation(color, ratio);
}

/// Each of the two pulses rises, holds and falls for a third of its time.
float FlashProfile(float progress) {
  // At progress 0.25 this is 1.5, so the pulse is held at 1. At 0.6 the second pulse is 0.2
  // through, which gives 0.6 and a ratio still rising.
  const float thirds = 3 * std::fmod(2 * progress, 1.f);
  return std::min({thirds, 1.f, 3 - thirds});
}

}  // namespace

bool BrightnessEffect::UpdateInner(IColorOperationLayer& layer) {
  layer.SetBrightness(_brightness);
  return false;
}

bool FadeEffect::UpdateInner(IColorOperationLayer& layer) {
  _duration.Update(Time::Delta());
  if (_duration.IsFinished()) {
    FlushInner(layer);
    return false;
  }
  layer.SetOpacity(Easing::Interpolate(_easingMap, _start, _end, _duration));
  layer.Show();
  return true;
}

void FadeEffect::FlushInner(IColorOperationLayer& layer) {
  layer.SetOpacity(_end);
  layer.Show();
  if (IsZero(_end) && dynamic_cast<IImageLayer*>(&layer)) ClearLayerService::Clear(layer);
}

bool FlashEffect::UpdateInner(IColorOperationLayer& layer) {
  _duration.Update(Time::Delta());
  if (_duration.IsFinished()) {
    FlushInner(layer);
    return false;
  }
  Saturate(layer, Color::White(), FlashProfile(_duration.Value));
  return true;
}

void FlashEffect::FlushInner(IColorOperationLayer& layer) {
  layer.SetOpacity(1);
  layer.UnsetSaturation();
}

bool MonochromeEffect::StartInner(NovelContext&, IColorOperationLayer& layer) {
  const float ratio = layer.GetProperty().MonochromeRatio;
  if (!_setMonochrome) return !IsZero(ratio);
  // A layer already fully in two colours keeps the pair it has. One at 0.4 starts again from 0.
  if (ratio >= 1) return false;
  layer.SetMonochrome(_backColor, _shadeColor, 0);
  return true;
}

bool MonochromeEffect::UpdateInner(IColorOperationLayer& layer) {
  _duration.Update(Time::Delta());
  layer.SetMonochromeRatio(_setMonochrome ? _duration.Value : 1 - _duration.Value);
  return !_duration.IsFinished();
}

void MonochromeEffect::FlushInner(IColorOperationLayer& layer) {
  // Moves the time to its end, so that the ordinary update writes the last ratio.
  _duration.Flush();
  UpdateInner(layer);
}

bool SaturationEffect::StartInner(NovelContext&, IColorOperationLayer& layer) {
  layer.Show();
  return true;
}

bool SaturationEffect::UpdateInner(IColorOperationLayer& layer) {
  _duration.Update(Time::Delta());
  Saturate(layer, _color, Easing::Interpolate(_easingMap, _start, _end, _duration));
  return !_duration.IsFinished();
}

void SaturationEffect::FlushInner(IColorOperationLayer& layer) {
  _duration.Flush();
  UpdateInner(layer);
}

}  // namespace meridian::story
