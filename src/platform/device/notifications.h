#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace meridian {

/// The desktop's stand-in for local notifications. One that falls due while the game runs is
/// written to the log.
class LocalNotifications : public Tracked {
 public:
  struct Notification {
    /// Unix seconds.
    std::int64_t dueAt = 0;
    std::string title;
    std::string message;
  };

  LocalNotifications();

  /// Replaces a pending notification with the same id.
  void Schedule(int id, int seconds, std::string title, std::string message);
  void Cancel(int id) { _pending.erase(id); }
  const std::map<int, Notification>& GetPending() const { return _pending; }

 private:
  void PostDue();

  std::map<int, Notification> _pending;
};

/// The desktop's stand-in for the push-message module. No message ever reaches it.
class PushModule {
 public:
  void Init(std::string displayTitle, std::string channelTitle, std::string dataName);
  void BindService();
  bool IsBound() const { return _bound; }

 private:
  bool _initialized = false;
  bool _bound = false;
};

}  // namespace meridian
