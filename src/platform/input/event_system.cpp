/*
 * Keeps the first EventSystem to wake in a shared service, and reports input as locked while that
 * one is inactive or disabled; others are ignored as long as it is held.
 */
#include "platform/input/event_system.h"

#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

struct CurrentEventSystem {
  Ref<EventSystem> system;
};

}  // namespace

MERIDIAN_COMPONENT(EventSystem);

bool EventSystem::IsLocked() {
  const Ref<EventSystem>& system = Service<CurrentEventSystem>().system;
  return system && !system->IsActiveAndEnabled();
}

void EventSystem::Awake() {
  Ref<EventSystem>& system = Service<CurrentEventSystem>().system;
  if (!system) system = this;
}

}  // namespace meridian
