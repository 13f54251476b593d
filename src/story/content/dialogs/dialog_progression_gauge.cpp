/*
 * Activates the panel whose index equals the progression, which for the confirm dialogs is the
 * scene number. Panels are switched on here but never off, so they must start hidden.
 */
#include "story/content/dialogs/dialog_progression_gauge.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(DialogProgressionGauge);

void DialogProgressionGauge::Describe(Schema<DialogProgressionGauge>& schema) {
  schema.Field("_gaugePanles", &DialogProgressionGauge::_gaugePanles);
}

void DialogProgressionGauge::SetProgression(int progression) {
  // Without panels the upper bound below would be -1, and `std::clamp` requires that it is not
  // less than the lower one.
  if (_gaugePanles.empty()) return;
  // With 5 panels, 7 becomes 4 and -1 becomes 0, and both are logged.
  const int index = std::clamp(progression, 0, static_cast<int>(_gaugePanles.size()) - 1);
  if (index != progression) LogWarning("No gauge panel for the progression {}", progression);
  _gaugePanles[index]->SetActive(true);
}

}  // namespace meridian::story
