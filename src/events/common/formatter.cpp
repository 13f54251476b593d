/*
 * Turns event and fever timestamps into display texts. Ranges format both ends with
 * FormatSimpleDatetime and put them into a localized pattern; the collect history passes its date
 * parts to a pattern of its own.
 */
#include "events/common/formatter.h"

#include "ui/localize.h"

namespace meridian::events::Formatter {
namespace {

std::string FormatPeriod(std::string_view key, const TimedRecord& period) {
  return FormatRange(key, period.started_at, period.ended_at);
}

}  // namespace

std::string FormatRange(std::string_view key, int64_t from, int64_t to) {
  return Localize(key, FormatSimpleDatetime(from), FormatSimpleDatetime(to));
}

std::string FormatSimpleDatetime(int64_t timestamp) {
  const DateTime time = UnixTime::FromUnixTime(timestamp);
  // D2 pads hour and minute but not month and day: 5 March, 09:07 gives "3/5(", the day name in
  // the localized culture, then ")09:07".
  return Format("{0}/{1}({2}){3:D2}:{4:D2}", time.Month(), time.Day(),
                time.ToString("ddd", Localize("CULTURE_INFO")), time.Hour(), time.Minute());
}

std::string FormatBasicEventPeriod(const EventRecord& mst) {
  return FormatPeriod("EVENT_PERIOD_FORMAT", mst);
}

std::string FormatBasicFeverPeriod(const ItemFever& fever) {
  // The pattern's key comes from the fever's kit, so kinds can word the range differently.
  return FormatPeriod(fever.kit->feverRangeKey, fever);
}

std::string FormatCollectItemHistoryDateTime(int64_t timestamp) {
  const DateTime time = UnixTime::FromUnixTime(timestamp);
  // Case matters in these formats: "MM" is the month and "mm" the minutes, each with two digits.
  return Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_DATE_FORMAT", time.Year(),
                  time.ToString("MM"), time.ToString("dd"), time.ToString("HH"),
                  time.ToString("mm"));
}

}  // namespace meridian::events::Formatter
