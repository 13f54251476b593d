#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace meridian {

/// A value, or nothing. It reads like std::optional (`if (x)`, `*x`, `x->`,
/// `return {};`) and converts to and from it, but reading an empty one throws
/// std::logic_error.
template <typename T>
class Option {
 public:
  using value_type = T;

  Option() = default;
  Option(std::nullopt_t) {}
  Option(const T& value) : _value(value) {}
  Option(T&& value) : _value(std::move(value)) {}
  template <std::same_as<T> U>
  Option(std::optional<U> value) : _value(std::move(value)) {}
  Option(const char* text)
    requires(std::is_class_v<T> && std::is_constructible_v<T, const char*>)
      : _value(std::in_place, text) {}

  operator std::optional<T>() const { return _value; }
  explicit operator bool() const { return NonEmpty(); }
  bool IsEmpty() const { return !_value.has_value(); }
  bool NonEmpty() const { return _value.has_value(); }

  const T& Get() const& { return *Require()._value; }
  T& Get() & { return const_cast<T&>(std::as_const(*this).Get()); }
  T Get() && { return std::move(Get()); }
  const T& operator*() const& { return Get(); }
  T& operator*() & { return Get(); }
  T operator*() && { return std::move(Get()); }
  const T* operator->() const { return &Get(); }
  T* operator->() { return &Get(); }

  T GetOrElse(T defaultValue) const { return _value ? *_value : std::move(defaultValue); }
  template <std::invocable F>
  T GetOrElse(F procedure) const {
    return _value ? *_value : T(procedure());
  }

  Option OrElse(Option alternative) const { return _value ? *this : std::move(alternative); }
  template <std::invocable F>
  Option OrElse(F alternative) const {
    return _value ? *this : Option(alternative());
  }

  template <typename S, typename F>
  S Fold(S defaultValue, F reducer) const {
    return _value ? S(reducer(*_value)) : std::move(defaultValue);
  }

  template <typename F>
  auto Map(F mapper) const {
    using Result = Option<std::decay_t<decltype(mapper(*_value))>>;
    return _value ? Result(mapper(*_value)) : Result();
  }

  template <typename F>
  auto FlatMap(F mapper) const {
    using Result = std::decay_t<decltype(mapper(*_value))>;
    return _value ? mapper(*_value) : Result();
  }

  template <typename F>
  void ForEach(F procedure) const {
    if (_value) procedure(*_value);
  }

  template <typename F>
  bool Exists(F predicate) const {
    return _value && predicate(*_value);
  }

  template <typename F>
  bool All(F predicate) const {
    return !_value || predicate(*_value);
  }

  template <typename F>
  Option Filter(F predicate) const {
    return Exists(predicate) ? *this : Option();
  }

  /// Shows the option itself, empty or not, to `action`.
  template <typename F>
  Option Tap(F action) const {
    action(*this);
    return *this;
  }

  /// For a pointer content: the object as an `S`, or empty when it is null or
  /// of another class.
  template <typename S>
  Option<S*> As() const {
    S* cast = _value && *_value ? dynamic_cast<S*>(&**_value) : nullptr;
    return cast ? Option<S*>(cast) : Option<S*>();
  }

  /// A loop over an option runs once or not at all.
  const T* begin() const { return _value ? &*_value : nullptr; }
  const T* end() const { return _value ? &*_value + 1 : nullptr; }

  friend bool operator==(const Option& a, const Option& b)
    requires std::equality_comparable<T>
  {
    return a._value == b._value;
  }

 private:
  const Option& Require() const {
    if (!_value) throw std::logic_error("invoke Get with empty content");
    return *this;
  }

  std::optional<T> _value;
};

template <typename T>
Option<T> Empty() {
  return {};
}

template <typename T>
Option<T> Some(T value) {
  return Option<T>(std::move(value));
}

/// Empty for a null pointer or an empty reference.
template <typename Pointer>
Option<Pointer> Bind(Pointer value) {
  return value ? Some(std::move(value)) : Empty<Pointer>();
}

template <typename... Options>
bool ExistsAll(const Options&... options) {
  return (static_cast<bool>(options) && ...);
}

template <typename Map>
Option<typename Map::mapped_type> GetOption(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  if (found == map.end()) return {};
  return found->second;
}

}  // namespace meridian
