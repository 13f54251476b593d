#pragma once

#include "platform/scene/component.h"

namespace meridian {

/// Its enabled flag is the one lock on presses, the wheel and typing. Locking cancels a press that
/// is under way. While there is no event system, input is unlocked.
class EventSystem : public Component {
 public:
  static bool IsLocked();

 private:
  void Awake() override;
};

}  // namespace meridian
