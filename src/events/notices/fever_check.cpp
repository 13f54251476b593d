/*
 * Picks the fever that the home screen announces, if one is due, and records the announcement.
 * Each Check reads the last announced code and time from UserConfig, walks the running events in
 * list order and returns the first due fever, or an empty option. SaveShowModalLog writes the same
 * two values back, which is what keeps the next Check quiet. Scenario and collect events use
 * separate settings, so one kind does not silence the other.
 */
#include "events/notices/fever_check.h"

#include "core/user/user_config.h"
#include "events/common/fever/fever_utility.h"
#include "foundation/sequences.h"
#include "foundation/text/date_time.h"

namespace meridian {
namespace {

constexpr int64_t kRepeatSeconds = 6 * kSecondsPerHour;

struct LastNotice {
  // Only the latest announcement is kept, so a different code is due at once. The same code shown
  // at 100000 is due again from 121600, six hours or 21600 seconds later.
  bool IsDue(const std::string& feverCode, int64_t now) const {
    return feverCode != code || now >= timestamp + kRepeatSeconds;
  }

  std::string code;
  int64_t timestamp;
};

}  // namespace

namespace scenario_event::CheckFeverService {

Option<Fever> Check(int64_t now, const JsonObject& userEventStatus, const JsonObject& eventMst) {
  const LastNotice last{UserConfig::GetScenarioEventFeverModalLastShowFeverCode(),
                        UserConfig::GetScenarioEventFeverModalLastShowTimestamp()};
  const auto isRunning = [&](const Fever& fever) { return fever.isActive(now); };
  for (const auto& event : EventMst(eventMst).event_list) {
    if (!event->isActive(now) || !IsEntried(*event, userEventStatus)) continue;
    // There is one candidate per event: if its first running fever is not due, the search moves on
    // to the next event.
    const auto fever = FirstOption(event->fever_list, isRunning);
    if (fever && last.IsDue(fever->event_fever_cd, now)) return fever;
  }
  return {};
}

bool IsEntried(const ScenarioEvent& event, const JsonObject& userEventStatus) {
  return std::ranges::any_of(userEventStatus.GetAsArray("scenario"), [&](const JsonObject& status) {
    // An entry needs both a row for this event and an entry_at that is not negative.
    return status.GetAsString("event_cd") == event.event_cd && status.GetAsInt("entry_at") >= 0;
  });
}

void SaveShowModalLog(const Fever& fever, int64_t timestamp) {
  UserConfig::SetScenarioEventFeverModalLastShowTimestamp(static_cast<int>(timestamp));
  UserConfig::SetScenarioEventFeverModalLastShowFeverCode(fever.event_fever_cd);
}

}  // namespace scenario_event::CheckFeverService

namespace collect_event::CheckFeverService {

Option<CollectEvent::Fever> Check(int64_t now, const JsonObject& eventMst) {
  const LastNotice last{UserConfig::GetCollectEventFeverModalLastShowFeverCode(),
                        UserConfig::GetCollectEventFeverModalLastShowTimestamp()};
  for (const auto& event : CollectMst(eventMst).event_list) {
    if (!event->isActive(now)) continue;
    const auto* fever = events::FeverUtility::FindActiveAnyFever(*event, now);
    if (fever && last.IsDue(fever->fever_cd, now)) return *fever;
  }
  return {};
}

void SaveShowModalLog(const CollectEvent::Fever& fever, int64_t timestamp) {
  UserConfig::SetCollectEventFeverModalLastShowTimestamp(static_cast<int>(timestamp));
  UserConfig::SetCollectEventFeverModalLastShowFeverCode(fever.fever_cd);
}

}  // namespace collect_event::CheckFeverService

}  // namespace meridian
