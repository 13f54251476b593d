#include "story/content/requests/request_component.h"

#include "foundation/log.h"

namespace meridian::story {

RoutineHandle RequestComponent::Run(Task<bool> request) {
  if (_isBusy) return _running;
  _isBusy = true;
  _isSucceeded = false;
  // Not hosted on the component, so that hiding its object cannot leave it busy for ever.
  _running = meridian::StartRoutine(this, Watch(std::move(request)));
  return _running;
}

void RequestComponent::Abandon() {
  _running.Stop();
  _isBusy = false;
}

Routine RequestComponent::Watch(Task<bool> request) {
  try {
    _isSucceeded = co_await request;
  } catch (const std::exception& error) {
    LogError("A reply could not be read: {}", error.what());
  }
  _isBusy = false;
}

}  // namespace meridian::story
