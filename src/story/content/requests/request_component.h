#pragma once

#include "platform/scene/component.h"

namespace meridian::story {

/// A component that runs one request at a time. Its operations answer a handle, so a caller may
/// await the end instead of polling:
///
///     co_await _list->Request();
///     if (!_list->IsSucceeded()) co_return;
class RequestComponent : public Component {
 public:
  bool IsBusy() const { return _isBusy; }
  bool IsSucceeded() const { return _isSucceeded; }

 protected:
  /// `request` answers whether it succeeded. While busy it is dropped without having started, and
  /// the handle is that of the request under way.
  RoutineHandle Run(Task<bool> request);
  /// Gives up the request under way, if any.
  void Abandon();

 private:
  Routine Watch(Task<bool> request);

  RoutineHandle _running;
  bool _isBusy = false;
  bool _isSucceeded = false;
};

}  // namespace meridian::story
