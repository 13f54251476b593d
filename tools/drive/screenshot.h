#pragma once

#include <string>

#include "tools/drive/journey.h"

namespace meridian::drive {

/// Draws the screen and, if the journey keeps screenshots, writes it as `name`.png.
void SaveScreenshot(const Journey& journey, const std::string& name);

}  // namespace meridian::drive
