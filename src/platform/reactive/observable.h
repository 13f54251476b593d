#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/engine.h"
#include "platform/scene/event.h"

namespace meridian {

/// The value of a stream that only says when.
struct Unit {
  bool operator==(const Unit&) const = default;
};

namespace detail {

/// One subscription from source to listener. It ends with its owner, or when it is closed.
class Link : public Tracked {
 public:
  static Ref<Link> Open(Owner owner);

  /// For one of several sources: it can be closed alone, and ends with this link and its owner.
  Ref<Link> Branch() const;

  bool IsOpen() const { return _owner.IsAlive() && _subscriber.IsAlive() && _handle.IsActive(); }
  void Close() const { _handle.Dispose(); }
  const Subscription& GetHandle() const { return _handle; }
  /// What the source's listeners belong to.
  Owner GetLife() const { return *_life; }

  explicit Link(Owner owner) : _owner(owner), _subscriber(owner), _handle(_life) {}

 private:
  Owner _owner;
  /// Differs from the owner only in a branch.
  Owner _subscriber;
  std::shared_ptr<Lifetime> _life = std::make_shared<Lifetime>();
  Subscription _handle;
};

}  // namespace detail

/// A stream of values. Each subscriber gets its own run of the operators.
template <class T>
class Observable {
 public:
  using Sink = std::function<void(const T&)>;
  using Source = std::function<void(Ref<detail::Link>, Sink)>;

  explicit Observable(Source source) : _source(std::move(source)) {}

  /// `listener` takes the value, or nothing. It never runs after `owner` is gone.
  template <class F>
  Subscription Subscribe(Owner owner, F listener) const {
    const Ref<detail::Link> link = detail::Link::Open(std::move(owner));
    _source(link, [link, listener](const T& value) mutable {
      if (!link || !link->IsOpen()) return;
      if constexpr (std::is_invocable_v<F&, const T&>) {
        listener(value);
      } else {
        listener();
      }
    });
    return link->GetHandle();
  }

  Observable Where(std::function<bool(const T&)> predicate) const {
    return Observable([source = _source, predicate](Ref<detail::Link> link, Sink sink) {
      source(link, [=](const T& value) {
        if (link && link->IsOpen() && predicate(value)) sink(value);
      });
    });
  }

  template <class F, class R = std::invoke_result_t<F, const T&>>
  Observable<R> Select(F map) const {
    return Observable<R>([source = _source, map](Ref<detail::Link> link, auto sink) {
      source(link, [=](const T& value) {
        if (link && link->IsOpen()) sink(map(value));
      });
    });
  }

  /// The first `count` values; the subscription then ends.
  Observable Take(int count) const {
    return Observable([source = _source, count](Ref<detail::Link> link, Sink sink) {
      source(link, [=, left = count](const T& value) mutable {
        if (left <= 0) return;
        const bool isLast = --left == 0;
        sink(value);
        if (isLast && link) link->Close();
      });
    });
  }
  Observable First() const { return Take(1); }
  Observable First(std::function<bool(const T&)> predicate) const {
    return Where(std::move(predicate)).First();
  }

  Observable Skip(int count) const {
    return Observable([source = _source, count](Ref<detail::Link> link, Sink sink) {
      source(link, [=, left = count](const T& value) mutable {
        if (left == 0) return sink(value);
        --left;
      });
    });
  }

  /// Passes a value and then drops those of the next `seconds`.
  Observable ThrottleFirst(float seconds) const {
    return Observable([source = _source, seconds](Ref<detail::Link> link, Sink sink) {
      source(link, [=, opensAt = 0.0](const T& value) mutable {
        if (Time::Now() < opensAt) return;
        opensAt = Time::Now() + seconds;
        sink(value);
      });
    });
  }

  /// Pairs the nth value of this stream with the nth of `other`.
  template <class U>
  Observable<std::pair<T, U>> Zip(Observable<U> other) const {
    return Observable<std::pair<T, U>>([self = *this, other](Ref<detail::Link> link, auto sink) {
      const auto left = std::make_shared<std::deque<T>>();
      const auto right = std::make_shared<std::deque<U>>();
      const auto flush = [=] {
        if (left->empty() || right->empty()) return;
        const std::pair<T, U> pair(left->front(), right->front());
        left->pop_front();
        right->pop_front();
        sink(pair);
      };
      self._source(link->Branch(), [=](const T& value) {
        left->push_back(value);
        flush();
      });
      other._source(link->Branch(), [=](const U& value) {
        right->push_back(value);
        flush();
      });
    });
  }

 private:
  template <class>
  friend class Observable;

  Source _source;
};

/// A stream that its holder feeds.
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<Event<const T&>>()) {}

  void OnNext(const T& value) const { _event->Invoke(T(value)); }

 private:
  explicit Subject(std::shared_ptr<Event<const T&>> event)
      : Observable<T>([event](Ref<detail::Link> link, auto sink) {
          event->AddListener(link->GetLife(), std::move(sink));
        }),
        _event(event) {}

  std::shared_ptr<Event<const T&>> _event;
};

/// A value that tells a new subscriber what it is, and then tells of every change.
template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T value)
      : ReactiveProperty(std::make_shared<State>(std::move(value))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& GetValue() const { return _state->value; }
  void SetValue(T value) {
    if (!(value == _state->value)) SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    _state->value = value;
    _state->changed.Invoke(value);
  }

 private:
  struct State {
    explicit State(T initial) : value(std::move(initial)) {}

    T value;
    Event<const T&> changed;
  };

  explicit ReactiveProperty(std::shared_ptr<State> state)
      : Observable<T>([state](Ref<detail::Link> link, auto sink) {
          // Both deliveries must share the one sink, whose operators keep state.
          const auto shared = std::make_shared<decltype(sink)>(std::move(sink));
          state->changed.AddListener(link->GetLife(), [shared](const T& v) { (*shared)(v); });
          (*shared)(T(state->value));
        }),
        _state(state) {}

  std::shared_ptr<State> _state;
};

/// An event as a stream, to be subscribed to while the event exists:
/// `Observe(button->OnClick).First().Subscribe(this, [this] { Leave(); })`.
Observable<Unit> Observe(Event<>& event);

template <class T>
Observable<std::decay_t<T>> Observe(Event<T>& event) {
  return Observable<std::decay_t<T>>([&event](Ref<detail::Link> link, auto sink) {
    event.AddListener(link->GetLife(), std::move(sink));
  });
}

Observable<Unit> EveryUpdate();
/// Once, `seconds` after subscribing.
Observable<Unit> Timer(float seconds);
/// Every `seconds`.
Observable<Unit> Interval(float seconds);

}  // namespace meridian
