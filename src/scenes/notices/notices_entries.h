#pragma once

#include "core/screen.h"

namespace meridian {

/// The notices written to the player alone.
class PrivateNoticeEntry : public PlainEntry<"PrivateNoticeScene"> {};

}  // namespace meridian
