#pragma once

#include "platform/scene/event.h"

namespace meridian {

/// The handset's vibration motor, as a `Service`. A desktop has none, and only tells listeners.
class Vibrator {
 public:
  void Vibrate() { OnVibrate.Invoke(); }

  Event<> OnVibrate;
};

}  // namespace meridian
