#pragma once

#include "foundation/easing.h"
#include "platform/scene/engine.h"

namespace meridian {

/// Reads `before` until its timer has run out, and then `after` until it is cleared.
template <typename T>
class DeferredValue {
 public:
  enum class Status { Idle, Running, Completed };

  DeferredValue(T before, T after) : _before(before), _after(after), _current(before) {}

  const T& Value() const { return _current; }
  Status GetStatus() const { return _status; }

  void Start(float durationSeconds) {
    _status = Status::Running;
    _duration = DurationFunction(durationSeconds);
  }

  /// Once a frame.
  void Update() { Update(Time::Delta()); }
  /// Counts `seconds` off its timer: a frame's, with the time that a rest slept through.
  void Update(float seconds) {
    if (_status != Status::Running) return;
    _duration.Update(seconds);
    if (_duration.IsFinished()) Flush();
  }
  /// The seconds left until it switches; 0 unless its timer runs.
  float Remaining() const {
    if (_status != Status::Running || _duration.Length <= 0) return 0;
    return (1 - _duration.Value) * _duration.Length;
  }

  void Flush() {
    _status = Status::Completed;
    _current = _after;
  }

  void Clear() {
    _status = Status::Idle;
    _current = _before;
  }

 private:
  T _before;
  T _after;
  T _current;
  Status _status = Status::Idle;
  DurationFunction _duration;
};

}  // namespace meridian
