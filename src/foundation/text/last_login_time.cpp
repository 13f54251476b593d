/*
 * Shows how long ago a login was: the elapsed time gives a text key and a count, and the key's
 * localized pattern formats the count.
 */
#include "foundation/text/last_login_time.h"

#include "foundation/text/format.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"

namespace meridian {

std::string UnixTime::GetLastLoginTime(int64_t timestamp) {
  const ElapsedTime elapsed = GetElapsedSinceLogin(timestamp, Time::UnixNow());
  const std::string key(elapsed.key);
  const auto& find = Service<TextLocalizer>().find;
  return Format(find ? find(key).value_or(key) : key, elapsed.count);
}

}  // namespace meridian
