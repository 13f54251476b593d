/*
 * Requests the badge counts and publishes them through reactive properties, adding a compensation
 * request to the same exchange when enough time has passed.
 */
#include "core/user/user_badge.h"

#include "foundation/log.h"
#include "net/request.h"

namespace meridian {

Routine UserBadge::Pull() {
  LogInfo("Pull start. user/badge");
  RequestParams actions;
  // The initial -1 lets the first pull include it. After one at 1000, the next is due from 1301,
  // even if the request fails, since the time is noted beforehand.
  if (const auto now = Time::UnixNow(); _lastCompensateTimestamp < now - CompensateIntervalSec) {
    actions.emplace_back("user/compensate");
    _lastCompensateTimestamp = now;
  }
  actions.emplace_back("user/badge");

  const auto reply = co_await RequestUser(this, std::move(actions));
  if (reply && reply->GetData("user/badge").IsObject()) {
    const JsonObject badges = reply->GetObject("user/badge");
    const auto count = [&](std::string_view key) {
      // Limited before the narrowing: 40000 becomes 32767.
      return static_cast<int>(std::clamp<int64_t>(badges.GetAsLong(key), INT16_MIN, INT16_MAX));
    };
    Present.SetValue(count("present"));
    Panelmission.SetValue(count("panelmission_present"));
    Friend.SetValue(count("friend"));
    Total.SetValue(Present.GetValue() + Panelmission.GetValue() + Friend.GetValue());
    EventFlg.SetValue(count("event") != 0);
    CardshopFlg.SetValue(count("cardshop") != 0);
  }
  LogInfo("Pull done. user/badge");
}

}  // namespace meridian
