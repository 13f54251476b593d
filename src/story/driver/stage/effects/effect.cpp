/*
 * Runs a group of effects as one, passing each call on in list order, and triggers the single
 * vibration.
 */
#include "story/driver/stage/effects/effect.h"

#include "platform/device/vibrator.h"
#include "platform/scene/engine.h"

namespace meridian::story {

bool MultiEffectContainer::IsBusy() const {
  return std::ranges::any_of(_effects, &IEffect::IsBusy);
}

bool MultiEffectContainer::IsFlushable() const {
  return std::ranges::all_of(_effects, &IEffect::IsFlushable);
}

void MultiEffectContainer::Start(NovelContext& context) {
  for (const EffectPtr& effect : _effects) {
    effect->Start(context);
    // Updated at once, so that an instant change shows in the frame it starts, and later members
    // start on the layer as earlier ones left it.
    effect->Update(context);
  }
}

void MultiEffectContainer::Update(NovelContext& context) {
  for (const EffectPtr& effect : _effects) {
    if (effect->IsBusy()) effect->Update(context);
  }
}

void MultiEffectContainer::Flush(NovelContext& context) {
  for (const EffectPtr& effect : _effects) {
    if (effect->IsBusy()) effect->Flush(context);
  }
}

void VibrationEffect::Update(NovelContext&) {
  if (std::exchange(_isBusy, false)) Service<Vibrator>().Vibrate();
}

}  // namespace meridian::story
