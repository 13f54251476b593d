#pragma once

#include <cstdint>
#include <string>

namespace meridian {

class Response;

struct BindLocalNotification {
  enum class NotificationOption {
    StaminaMax = 1,
    LoginPromotionMin = 10,
    LoginPromotion01 = 10,
    LoginPromotion02,
    LoginPromotion03,
    LoginPromotion04,
    LoginPromotion05,
    LoginPromotionMax,
  };

  static void RegisterLocalNotification(int id, int seconds, std::string title,
                                        std::string message);
  static void CancelLocalNotification(int id);
};

/// Keeps the one notification of full stamina in step with the server's latest word.
struct StaminaMaxScheduler {
  static constexpr int NIGHT_HOUR_MIN = 0;
  static constexpr int NIGHT_HOUR_MAX = 8;

  /// `schedule` is the seconds from the server's `time` until the stamina is full.
  static void SetSchedule(std::int64_t time, std::int64_t schedule);
};

struct HookHttpRequest {
  static void HookResponse(const Response& reply);
};

}  // namespace meridian
