#pragma once

#include "resources/package_catalogue.h"

namespace meridian::events {

/// Makes the loaded event voices the ones that play, in place of those of whichever event the
/// screen before had.
void UseEventVoices(const PackageVoiceEvent& voices);

}  // namespace meridian::events
