#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/scene/callback.h"

namespace meridian {

class Component;

/// Ends a listener early. Dropping the handle changes nothing: the owner's end does.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<Lifetime> life) : _life(life), _first(*life) {}

  void Dispose() const;
  bool IsActive() const { return _first.IsAlive(); }

 private:
  std::weak_ptr<Lifetime> _life;
  Owner _first;
};

/// What a template or a message can pass to a named handler: nothing, a constant (as its text), or
/// an object or component.
using Argument = std::variant<std::monostate, std::string, Ref<Tracked>>;

/// A template's link from an event to a named handler. Without an argument of its own it passes
/// on those of the event.
struct HandlerBinding {
  Ref<Component> target;
  std::string method;
  Argument argument;
};

namespace detail {

template <class T>
Argument ToArgument(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_convertible_v<T, std::string>) {
    return std::string(value);
  } else if constexpr (std::is_base_of_v<Owner, T>) {
    return Ref<Tracked>(value.GetTracked());
  } else {
    return {};
  }
}

}  // namespace detail

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  /// Removes the listeners added in code. A template's handlers stay.
  void RemoveAllListeners();
  bool HasListeners() const;

  const std::vector<HandlerBinding>& GetBindings() const { return _bindings; }
  void SetBindings(std::vector<HandlerBinding> bindings) { _bindings = std::move(bindings); }

 protected:
  Subscription Add(Owner owner, std::function<void(const void*)> function);
  void Raise(const void* values, std::span<const Argument> arguments) const;

 private:
  struct Listener;

  std::vector<HandlerBinding> _bindings;
  std::vector<std::shared_ptr<Listener>> _listeners;
};

/// A list of listeners. A template's handlers run first, then the listeners in the order added.
/// Listeners may be added or removed, and the event destroyed, while it is being raised.
template <class... Args>
class Event : public EventBase {
 public:
  Subscription AddListener(Owner owner, std::function<void(Args...)> listener) {
    return Add(std::move(owner), [listener = std::move(listener)](const void* values) {
      std::apply(listener, *static_cast<const Values*>(values));
    });
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription AddListener(T* owner, Method method) {
    return AddListener(owner, [=](Args... args) { (owner->*method)(args...); });
  }

  Subscription AddListener(Callback<Args...> listener) {
    return AddListener(listener.GetOwner(), std::function<void(Args...)>(listener));
  }

  void Invoke(Args... args) const {
    const Values values(args...);
    if (GetBindings().empty()) return Raise(&values, {});
    Raise(&values, std::vector<Argument>{detail::ToArgument(args)...});
  }

 private:
  using Values = std::tuple<Args&...>;
};

}  // namespace meridian
