#pragma once

#include <vector>

#include "platform/scene/callback.h"

namespace meridian {

/// The windows that greet the player on arriving at a screen, one after another. Each calls `Next`
/// as it closes. A window whose owner has gone opens nothing.
class InitInsertWindowController {
 public:
  void Add(Callback<> action) { _actions.push_back(std::move(action)); }

  void Next() {
    if (HasNext()) return _actions[_cursor++]();
    _finish = true;
  }

  bool HasNext() const { return _cursor < _actions.size(); }
  /// The last window has closed.
  bool IsFinish() const { return _finish; }

 private:
  std::vector<Callback<>> _actions;
  std::size_t _cursor = 0;
  bool _finish = false;
};

}  // namespace meridian
