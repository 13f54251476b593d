/*
 * Draws a power value as a slider and a counter, and a crown count as a row of images switched on
 * or off. `SetMinigamePower` drops repeats and passes the rest to `SetPower`, which does the
 * drawing.
 */
#include "scenes/minigame/minigame_views.h"

#include <algorithm>

#include "foundation/text/format.h"
#include "platform/controls/slider.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(MinigamePowerMeterController);
MERIDIAN_COMPONENT(ExcellentCountController);

namespace {
constexpr int kShownCrowns = 5;
constexpr double kFullMeter = 100;
}  // namespace

void MinigamePowerMeterController::Describe(Schema<MinigamePowerMeterController>& schema) {
  schema.Optional("_powerCounterText", &MinigamePowerMeterController::_powerCounterText);
}

void MinigamePowerMeterController::Awake() {
  _powerSlider = GetComponent<Slider>();
  // The field starts at -1, so a 0 counts as a change here and gets drawn.
  SetMinigamePower(0);
}

void MinigamePowerMeterController::SetMinigamePower(int64_t power) {
  if (power == _minigamePower) return;
  _minigamePower = power;
  // Without a counter there is nothing to draw into.
  if (_powerCounterText) SetPower(power);
}

void MinigamePowerMeterController::SetPower(int64_t value) {
  // The division is in floating point: 35 gives 0.35, while 250 gives 2.5 and is capped at 1.
  if (_powerSlider) _powerSlider->SetValue(static_cast<float>(std::min(value / kFullMeter, 1.0)));
  if (_powerCounterText) _powerCounterText->SetText(Format("{0:#,0}", value) + "/100");
}

void ExcellentCountController::Describe(Schema<ExcellentCountController>& schema) {
  schema.Field("bonusCrowns", &ExcellentCountController::bonusCrowns);
}

void ExcellentCountController::SetExcellentCount(int64_t crownCount) {
  // The smaller of five and the list's size bounds the loop, so a shorter list is not overrun.
  const int count = std::min<int>(kShownCrowns, bonusCrowns.size());
  for (int index = 0; index < count; ++index) {
    bonusCrowns[index]->Object().SetActive(index < crownCount);
  }
}

}  // namespace meridian
