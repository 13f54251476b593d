/*
 * Keeps an event's listeners and template bindings and runs both when it is raised. A listener
 * counts while its owner lives and its handle is active; one that has ended stays in the list,
 * skipped, until the next Add or RemoveAllListeners clears it.
 */
#include "platform/scene/event.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

struct EventBase::Listener {
  Listener(Owner owner, std::function<void(const void*)> function)
      : owner(std::move(owner)), function(std::move(function)) {}

  bool IsLive() const { return owner.IsAlive() && handle.IsActive(); }

  Owner owner;
  std::function<void(const void*)> function;
  // Must stand before `handle`, which is built from it. The listener holds the strong pointer and
  // a Subscription a weak one, so a handle that outlasts the listener disposes nothing.
  std::shared_ptr<Lifetime> life = std::make_shared<Lifetime>();
  Subscription handle{life};
};

void Subscription::Dispose() const {
  if (const auto life = _life.lock()) life->Reset();
}

void EventBase::RemoveAllListeners() {
  for (const auto& listener : std::exchange(_listeners, {})) listener->handle.Dispose();
}

bool EventBase::HasListeners() const {
  return !_bindings.empty() || std::ranges::any_of(_listeners, &Listener::IsLive);
}

Subscription EventBase::Add(Owner owner, std::function<void(const void*)> function) {
  if (!function) return {};
  std::erase_if(_listeners, [](const auto& listener) { return !listener->IsLive(); });
  _listeners.push_back(std::make_shared<Listener>(std::move(owner), std::move(function)));
  return _listeners.back()->handle;
}

void EventBase::Raise(const void* values, std::span<const Argument> arguments) const {
  // Copies, because a listener may change the lists or destroy the event.
  const auto bindings = _bindings;
  const auto listeners = _listeners;
  for (const HandlerBinding& binding : bindings) {
    if (!binding.target) continue;
    const bool passesOn = std::holds_alternative<std::monostate>(binding.argument);
    RunGuarded([&] {
      CallHandler(*binding.target, binding.method,
                  passesOn ? arguments : std::span(&binding.argument, 1));
    });
  }
  for (const auto& listener : listeners) {
    // Checked just before the call, so a listener that an earlier one disposed in this same raise
    // is skipped.
    if (listener->IsLive()) RunGuarded([&] { listener->function(values); });
  }
}

}  // namespace meridian
