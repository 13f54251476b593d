#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/scene/callback.h"

namespace meridian {

class Component;

namespace detail {

/// One started routine, with all the routines nested in it.
struct Fiber;

[[noreturn]] void ThrowUnanswered();
/// Keeps the frame loop awake for the frame after a call that a routine awaits.
void KeepAwake();

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> caller;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
  void unhandled_exception() noexcept { failure = std::current_exception(); }

  bool HasLostObject() const { return object && !object->IsAlive(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
  /// The routine that this one is awaiting.
  PromiseBase* nested = nullptr;
  /// What a member routine was called on, which need not be the host.
  std::optional<Owner> object;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() {
    if (!value) ThrowUnanswered();
    return std::move(*value);
  }

  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// A step routine that answers a `T`. It does nothing until it is awaited by another routine or
/// handed to `Component::StartRoutine`. It takes its arguments by value and is never a capturing
/// lambda, since both would be gone by its second step. A member routine never outlives its
/// `Tracked` object: whoever awaits it goes on, or gets an exception in place of the answer.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::is_convertible_v<Self*, const Tracked*>
    promise_type(Self& self, Args&...) {
      this->object = Owner(&self);
    }

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  /// A routine with nothing to do.
  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return !_handle || _handle.promise().HasLostObject(); }
  template <class CallerPromise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
    _caller = &caller.promise();
    _caller->nested = &_handle.promise();
    _handle.promise().caller = caller;
    return _handle;
  }
  T await_resume() {
    if (_caller) _caller->nested = nullptr;
    if constexpr (std::is_void_v<T>) {
      if (!_handle) return;
    }
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    return _handle.promise().Take();
  }

 private:
  friend struct detail::Fiber;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
  detail::PromiseBase* _caller = nullptr;
};

using Routine = Task<void>;

/// What a routine awaits. Make one with the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Point { NextFrame, EndOfFrame };
  /// What a loop at rest must wake for: each frame, in which `isOver` may have come to hold; the
  /// clock reaching `moment`; or a call on this thread, which keeps the loop awake itself.
  enum class Wake { EveryFrame, AtMoment, OnCall };

  /// Goes on at the first `point` at which `isOver` holds. With `checkFirst` it does not pause at
  /// all when that holds already.
  Wait(Point point, std::function<bool()> isOver, bool checkFirst, Wake wake = Wake::EveryFrame,
       double moment = 0)
      : _point(point),
        _isOver(std::move(isOver)),
        _checkFirst(checkFirst),
        _wake(wake),
        _moment(moment) {}

  bool await_ready() const { return _checkFirst && _isOver(); }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const {}

 private:
  Point _point;
  std::function<bool()> _isOver;
  bool _checkFirst;
  Wake _wake;
  double _moment;
};

Wait NextFrame();
/// After this frame is drawn; from there, after the next one.
Wait EndOfFrame();
/// At least until the next frame.
Wait Seconds(float seconds);
/// Tested at once and then every frame. The predicate may capture locals by reference.
Wait Until(std::function<bool()> predicate);
Wait While(std::function<bool()> predicate);
/// As `Until`, for a predicate that only a call made in a frame turns true, after `KeepAwake`.
Wait UntilSignalled(std::function<bool()> predicate);

/// Awaits a function that reports through a callback:
///
///     co_await UntilCalled([&](Callback<> done) { ui.FadeOut(done); });
Routine UntilCalled(std::function<void(Callback<>)> start);

/// The same for a callback with a value, which becomes the answer.
template <class T>
Task<T> UntilCalledWith(std::function<void(Callback<T>)> start) {
  Lifetime waiting;
  std::optional<T> answer;
  start({waiting, [&answer](T value) {
           if (!answer) answer.emplace(std::move(value));
           detail::KeepAwake();
         }});
  co_await UntilSignalled([&] { return answer.has_value(); });
  co_return std::move(*answer);
}

/// A started routine. Awaiting it waits until it has ended, in whichever way.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

  bool IsRunning() const;
  /// A step that is running now finishes; no other follows.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<detail::Fiber> _fiber;
};

/// Runs a routine for an owner that is no component. It ends when the owner does.
RoutineHandle StartRoutine(Owner owner, Routine routine);

}  // namespace meridian
