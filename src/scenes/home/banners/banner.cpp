/*
 * Turns banner records into the sorted list of those running now. Make picks the home screen's
 * list out of the response and leaves the rest to SelectRunning, which builds a Banner from each
 * record before it filters on the parsed times.
 */
#include "scenes/home/banners/banner.h"

#include <algorithm>
#include "foundation/text/date_time.h"

namespace meridian::home {

ActionRunner::Parameter ReadSceneData(const JsonObject& record) {
  const JsonObject scene = record.GetAsDictionary("scene");
  return {scene.GetAsString("name"), scene.GetAsDictionary("params")};
}

Banner::Banner(const JsonObject& record)
    : Code(record.GetAsString("banner_cd")),
      OrderNo(record.GetAsLong("order")),
      Start(record.GetAsLong("start")),
      End(record.GetAsLong("end")),
      ImportantFlg(record.GetAsLong("important_flg")),
      BannerType(record.GetAsString("banner_type")),
      Scene(ReadSceneData(record)) {}

std::vector<Banner> Banner::Make(const JsonObject& apiresult, int64_t now) {
  return SelectRunning(apiresult.GetAsDictionary("banner_list").GetAsArray("mypage_upper"), now);
}

std::vector<Banner> Banner::SelectRunning(const std::vector<JsonObject>& records, int64_t now) {
  std::vector<Banner> banners(records.begin(), records.end());
  std::erase_if(banners,
                [now](const Banner& banner) { return !IsInPeriod(now, banner.Start, banner.End); });
  // Stable, so records with the same order number keep the order in which they came: 2a, 1, 2b
  // becomes 1, 2a, 2b.
  std::ranges::stable_sort(banners, {}, &Banner::OrderNo);
  return banners;
}

}  // namespace meridian::home
