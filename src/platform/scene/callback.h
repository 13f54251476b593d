#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace meridian {

/// Runs `work`. An exception is logged and goes no further; the answer is then false.
bool RunGuarded(const std::function<void()>& work);

/// A function tied to an owner: calling it does nothing when it is empty or the owner is gone.
///
///     FadeOut({this, [this] { Leave(); }});
///     FadeOut({this, &Screen::Leave});
///     FadeOut([] { LoadTitle(); });  // Captures nothing, so it needs no owner.
///
/// An exception from the function is logged and does not reach the caller.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, Function function)
      : _owner(std::move(owner)),
        _function(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* owner, Method method)
      : Callback(owner, Function([=](Args... args) { (owner->*method)(args...); })) {}

  template <class F>
    requires std::is_convertible_v<F, void (*)(Args...)>
  Callback(F capturesNothing) : Callback(Owner::App(), Function(capturesNothing)) {}

  explicit operator bool() const { return _function && _owner.IsAlive(); }
  const Owner& GetOwner() const { return _owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = _function;  // The call may overwrite or destroy this callback.
    RunGuarded([&] { (*function)(std::forward<Args>(args)...); });
  }

 private:
  Owner _owner;
  std::shared_ptr<Function> _function;
};

}  // namespace meridian
