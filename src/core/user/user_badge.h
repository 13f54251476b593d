#pragma once

#include <cstdint>

#include "platform/reactive/observable.h"
#include "platform/scene/component.h"

namespace meridian {

/// The counts of what waits for the player. Only the poll sets them; screens subscribe.
class UserBadge : public Component {
 public:
  static constexpr int CompensateIntervalSec = 300;

  void RefreshRequest() { StartRoutine(Pull()); }
  /// Leaves the values as they are when the request fails.
  Routine Pull();

  ReactiveProperty<int> Present;
  ReactiveProperty<int> Panelmission;
  ReactiveProperty<int> Friend;
  ReactiveProperty<int> Total;
  ReactiveProperty<bool> EventFlg;
  ReactiveProperty<bool> CardshopFlg;

 private:
  std::int64_t _lastCompensateTimestamp = -1;
};

}  // namespace meridian
