/*
 * Builds banners from server records or as promotions, and words the time that each has left. Make
 * keeps the running records of one list in order, and Filter narrows a list to one type.
 * Promotions are put together by MakePromotion from the caller's own values, and
 * InterruptRoundBanner sets one among the rest.
 */
#include "scenes/home/event_top/event_top_banner.h"

#include <algorithm>

#include "foundation/text/date_time.h"
#include "ui/localize.h"

namespace meridian::event_top {
namespace {

constexpr std::ptrdiff_t kRoundBannerIndex = 4;

Banner MakePromotion(Banner::BannerType type, Banner::SceneData scene, std::string imageUrl,
                     std::string text) {
  // Order -1 sorts a promotion ahead of records numbered from 0.
  Banner banner({{"description", std::move(text)}, {"order", -1}});
  banner.Type = type;
  banner.Scene = std::move(scene);
  banner.ImageURL = std::move(imageUrl);
  return banner;
}

std::string TwoDigits(int64_t number) { return FormatNumber(number, "D2"); }

}  // namespace

Banner::Banner(const JsonObject& record, int64_t now)
    : Code(record.GetAsString("banner_cd")),
      Description(record.GetAsString("description")),
      OrderNo(record.GetAsLong("order")),
      Start(record.GetAsLong("start")),
      End(record.GetAsLong("end")),
      Limit(record.GetAsLong("limit")),
      DispTxt(record.GetAsString("text")),
      ImportantFlg(record.GetAsLong("important_flg")),
      FilterType(record.GetAsString("banner_type")),
      Scene{record["scene"].Members().GetAsString("name"), record["scene"]["params"].Members()},
      Now(now) {}

std::vector<Banner> Banner::Make(const JsonObject& apiResult, int64_t now,
                                 std::string_view bannerListType) {
  std::vector<Banner> banners;
  for (const JsonObject& record : apiResult["banner_list"].Members().GetAsArray(bannerListType)) {
    Banner banner(record, now);
    if (IsInPeriod(now, banner.Start, banner.End)) banners.push_back(std::move(banner));
  }
  std::ranges::stable_sort(banners, {}, &Banner::OrderNo);
  return banners;
}

Banner Banner::MakeRoundBanner(std::string code, std::string imageUrl, std::string text) {
  // The code is copied into the scene here and moved into ContentCode last. Moving it out first
  // would leave the scene without it.
  const SceneData scene{"round", {{"title", Localize("ROUND_WEBVIEW_TITLE")}, {"code", code}}};
  Banner banner = MakePromotion(BannerType::Round, scene, std::move(imageUrl), std::move(text));
  banner.ContentCode = std::move(code);
  return banner;
}

Banner Banner::MakeWebBrowserBanner(std::string url, std::string imageUrl, std::string text) {
  const SceneData scene{"browser", {{"url", std::move(url)}}};
  return MakePromotion(BannerType::WebBrowser, scene, std::move(imageUrl), std::move(text));
}

std::vector<Banner> Banner::Filter(std::vector<Banner> banners, std::string_view filterType) {
  std::erase_if(banners, [&](const Banner& banner) {
    // Promotions are dropped whatever type is asked for, since theirs is not Normal.
    return banner.Type != BannerType::Normal || banner.FilterType != filterType;
  });
  return banners;
}

std::string Banner::ToLimitFormat() const {
  // The first case that applies wins: no text while InDefilePeriod holds, then the record's own
  // text, then a date if there is a start, then a countdown to the end.
  if (InDefilePeriod()) return "";
  if (!DispTxt.empty()) return DispTxt;
  if (Start != 0) {
    // A Limit other than 0 takes precedence over End as the date shown.
    const DateTime date = UnixTime::FromUnixTime(Limit != 0 ? Limit : End);
    return Localize("EVENT_TOP_PERIOD", date.Year(), TwoDigits(date.Month()),
                    TwoDigits(date.Day()));
  }
  // Counted from the stored Now, so the text doesn't run down by itself.
  return LocalizeDaysLeft("EVENT_TOP_COUNTDOWN", End - Now);
}

void InterruptRoundBanner(std::vector<Banner>& banners, Banner round) {
  // Index 4 makes it the fifth of a long list. With two banners it goes to index 2, the end, and
  // an empty list gets it as its sole entry.
  const auto index = std::min(kRoundBannerIndex, std::ssize(banners));
  banners.insert(banners.begin() + index, std::move(round));
}

}  // namespace meridian::event_top
