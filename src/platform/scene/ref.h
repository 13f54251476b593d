#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace meridian {

/// Base of whatever may be watched by a `Ref` or own a callback: objects, components, services,
/// and any plain class that derives from it. A copy is a new thing with a life of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

 protected:
  /// Empties every `Ref` to this and ends everything that it owns, ahead of the destructor.
  void EndLife();

 private:
  friend class GameObject;
  friend class Owner;

  std::shared_ptr<Tracked*> _self;
};

/// Names what a callback, subscription, tween or request belongs to. Pass `this` or a `Ref`.
class Owner {
 public:
  Owner() = default;
  Owner(const Tracked* owner);
  Owner(const Tracked& owner) : Owner(&owner) {}

  /// The running engine: for work that holds only values and may outlive every scene.
  static Owner App();

  bool IsAlive() const { return GetTracked() != nullptr; }
  Tracked* GetTracked() const { return _self ? *_self : nullptr; }

 private:
  std::shared_ptr<Tracked*> _self;
};

/// A member that owns callbacks on behalf of its holder. `Reset` drops all of them at once, which
/// is how a newer load or animation supersedes an older one.
class Lifetime {
 public:
  void Reset() { _life = std::make_unique<Tracked>(); }
  operator Owner() const { return _life.get(); }

 private:
  std::unique_ptr<Tracked> _life = std::make_unique<Tracked>();
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
}

/// A pointer that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be incomplete wherever a `Ref<T>` is only declared, copied, tested or followed.
template <class T>
class Ref : public Owner {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Owner(target), _target(target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Owner(other), _target(other.Get()) {}

  /// Null when empty.
  T* Get() const { return IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return IsAlive(); }

  T* operator->() const {
    if (!IsAlive()) detail::ThrowEmptyRef(typeid(T*));
    return _target;
  }
  T& operator*() const { return *operator->(); }

  /// Empty unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !IsAlive(); }

 private:
  T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace meridian
