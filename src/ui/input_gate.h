#pragma once

#include "platform/scene/callback.h"

namespace meridian {

/// How the UI kit switches all touch input off and on. The UI manager fills it on its `Service`.
struct InputGate {
  Callback<> InputNG;
  Callback<> InputOK;
};

}  // namespace meridian
