#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"

namespace meridian::event_top {

/// A banner of "banner/list", or one of the cross-promotion service.
struct Banner {
  enum class BannerType { Normal, Round, WebBrowser };

  /// The named action that a tap runs.
  struct SceneData {
    std::string Name;
    JsonObject Params;
  };

  /// The banners of one list of the reply's data that are open at `now`, by `OrderNo`.
  static std::vector<Banner> Make(const JsonObject& apiResult, int64_t now,
                                  std::string_view bannerListType);
  static Banner MakeRoundBanner(std::string code, std::string imageUrl, std::string text);
  static Banner MakeWebBrowserBanner(std::string url, std::string imageUrl, std::string text);
  /// The server's own banners of one `FilterType`, in their order.
  static std::vector<Banner> Filter(std::vector<Banner> banners, std::string_view filterType);

  explicit Banner(const JsonObject& record, int64_t now = 0);

  /// Whether it has no end.
  bool InDefilePeriod() const { return End == 0; }
  /// How long it lasts, in words. A countdown does not tick.
  std::string ToLimitFormat() const;

  BannerType Type = BannerType::Normal;
  std::string Code;
  std::string Description;
  int64_t OrderNo;
  int64_t Start;
  int64_t End;
  /// The date shown in place of `End`, unless 0.
  int64_t Limit;
  std::string DispTxt;
  int64_t ImportantFlg;
  /// "event", "gacha" or empty.
  std::string FilterType;
  SceneData Scene;
  std::string ContentCode;
  std::string ImageURL;
  /// The server's time when the list was fetched.
  int64_t Now;
};

/// Puts the cross-promotion banner fifth, or last in a shorter list.
void InterruptRoundBanner(std::vector<Banner>& banners, Banner round);

}  // namespace meridian::event_top
