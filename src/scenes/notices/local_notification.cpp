/*
 * Schedules or cancels the notification of full stamina from server responses. HookResponse passes
 * on only successful ones from outside the master API and the tutorial, and SetSchedule works out
 * the hour at which the stamina will be full.
 */
#include "scenes/notices/local_notification.h"

#include "core/user/user_config.h"
#include "foundation/text/date_time.h"
#include "net/response.h"
#include "platform/device/notifications.h"
#include "platform/scene/engine.h"
#include "ui/localize.h"

namespace meridian {

void BindLocalNotification::RegisterLocalNotification(int id, int seconds, std::string title,
                                                      std::string message) {
  Service<LocalNotifications>().Schedule(id, seconds, std::move(title), std::move(message));
}

void BindLocalNotification::CancelLocalNotification(int id) {
  Service<LocalNotifications>().Cancel(id);
}

void StaminaMaxScheduler::SetSchedule(std::int64_t time, std::int64_t schedule) {
  constexpr int kId = static_cast<int>(BindLocalNotification::NotificationOption::StaminaMax);
  // A negative value leaves an earlier notification as it is, whereas 0 cancels it.
  if (schedule < 0) return;
  // Capped before the cast, as a larger 64-bit value would not fit an int.
  const int seconds = static_cast<int>(std::min<std::int64_t>(schedule, INT32_MAX));
  const int hour = UnixTime::FromUnixTime(time).AddSeconds(seconds).Hour();
  // Hours 0 to 7 are night: without the flag, 07:59 cancels and 08:00 still notifies.
  const bool wouldWake = hour >= NIGHT_HOUR_MIN && hour < NIGHT_HOUR_MAX;
  if (seconds == 0 || (wouldWake && !UserConfig::GetStaminaPushNotificationFlg())) {
    return BindLocalNotification::CancelLocalNotification(kId);
  }
  BindLocalNotification::RegisterLocalNotification(
      kId, seconds, Localize("LOCAL_NOTIFICATION_AT_STAMINA_MAX_TITLE"),
      Localize("LOCAL_NOTIFICATION_AT_STAMINA_MAX_MESSAGE"));
}

void HookHttpRequest::HookResponse(const Response& reply) {
  if (reply.IsMasterApi() || reply.IsInTutorial() || !reply.IsSucceded()) return;
  StaminaMaxScheduler::SetSchedule(reply.GetTimestamp(), reply.GetStaminaMaxSchedule());
}

}  // namespace meridian
