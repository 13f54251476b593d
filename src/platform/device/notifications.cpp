/*
 * Keeps timed notifications in memory and logs each one when an engine update finds it due; the
 * push half only records that it was set up and bound.
 */
#include "platform/device/notifications.h"

#include "foundation/log.h"
#include "platform/scene/engine.h"

namespace meridian {

LocalNotifications::LocalNotifications() {
  Engine::Get().On(Phase::Update).AddListener(this, &LocalNotifications::PostDue);
}

void LocalNotifications::Schedule(int id, int seconds, std::string title, std::string message) {
  _pending[id] = {Time::UnixNow() + seconds, std::move(title), std::move(message)};
}

void LocalNotifications::PostDue() {
  // Erasing in the same pass that logs makes each notification appear once.
  std::erase_if(_pending, [](const auto& entry) {
    const Notification& notification = entry.second;
    if (notification.dueAt > Time::UnixNow()) {
      // `dueAt` counts Unix seconds but `WakeAt` is given a time on the engine's clock, so only
      // the remaining wait is added: due at 1060 with Unix time 1000 gives `Time::Now()` + 60.
      Engine::WakeAt(Time::Now() + static_cast<double>(notification.dueAt - Time::UnixNow()));
      return false;
    }
    LogInfo("Notification: {}: {}", notification.title, notification.message);
    return true;
  });
}

void PushModule::Init(std::string displayTitle, std::string channelTitle, std::string dataName) {
  LogInfo("Push messages for {} use the channel {} ({})", displayTitle, channelTitle, dataName);
  _initialized = true;
}

// Binding takes effect only after `Init`.
void PushModule::BindService() { _bound = _initialized; }

}  // namespace meridian
