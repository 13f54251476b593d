/*
 * Returns the version text that the build supplies as MERIDIAN_VERSION.
 */
#include "foundation/version.h"

namespace meridian {

const char* GetProjectVersion() { return MERIDIAN_VERSION; }

}  // namespace meridian
