/*
 * Captures the screen and writes it as a PNG into the journey's folder, with the suffix that tells
 * the sizes apart.
 */
#include "tools/drive/screenshot.h"

#include "foundation/files.h"
#include "platform/graphics/render/renderer.h"

namespace meridian::drive {

void SaveScreenshot(const Journey& journey, const std::string& name) {
  // Captured before the folder is looked at, so the screen is drawn even when no picture is kept.
  const Bitmap picture = Service<Renderer>().Capture();
  const JourneyOptions& options = journey.GetOptions();
  if (options.screenshotsDir.empty()) return;

  const auto file = SafeJoin(options.screenshotsDir, name + options.screenshotSuffix + ".png");
  if (!file) throw Failure("\"" + name + "\" is no name for a screenshot");
  std::string error;
  if (!WriteFileAtomically(*file, picture.EncodePng(), &error)) throw Failure(error);
}

}  // namespace meridian::drive
