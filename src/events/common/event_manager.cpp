/*
 * Gathers one adder function per kind of event from registration objects, then runs them on the
 * directory object when it awakes.
 */
#include "events/common/event_manager.h"

#include <vector>

namespace meridian {
namespace {

// The vector is made at first use, so registrations made by other files' static initializers can
// rely on it in whatever order they run.
std::vector<void (*)(GameObject&)>& Registered() {
  static std::vector<void (*)(GameObject&)> adders;
  return adders;
}

}  // namespace

MERIDIAN_COMPONENT(EventManager);

EventManager::Registration::Registration(void (*add)(GameObject&)) { Registered().push_back(add); }

void EventManager::Awake() {
  if (!CheckInstance()) return;
  for (const auto add : Registered()) add(Object());
}

}  // namespace meridian
