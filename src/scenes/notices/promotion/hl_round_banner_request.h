#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Image;

/// The client of the cross-promotion service.
class HlRoundBannerRequest : public Component {
 public:
  enum class Status { Success, RoundDisable, TimeoutError, DataFormatError, OtherError };

  // Both throw `JsonError` when a required field is missing or empty.
  struct HlRoundBannerResult {
    explicit HlRoundBannerResult(const JsonObject& reply);

    std::string code;
    std::string imageURL;
    /// May be empty.
    std::string imageURLModalMypage;
    std::string roundText;
  };
  struct HlRoundWebBrowserBannerResult {
    explicit HlRoundWebBrowserBannerResult(const JsonObject& reply);

    std::string url;
    std::string imageURL;
    std::string roundText;
  };

  static constexpr float TimeoutSec = 10;

  /// `endpoint` ends with a slash.
  void Initialize(bool enable, std::string endpoint);
  /// With the settings that come with the banners, in "banner_list".
  void InitializeFrom(const JsonObject& bannerList);

  Routine RequestRoundBanner(Callback<const HlRoundBannerResult&> onSuccess,
                             Callback<Status> onError = {});
  Routine RequestWebBrowserBanner(Callback<const HlRoundWebBrowserBannerResult&> onSuccess,
                                  Callback<Status> onError = {});
  /// Hides the image's object until the picture has arrived; for good, if it does not.
  Routine DownloadRoundBannerImage(std::string url, Ref<Image> image);

 private:
  template <class Result>
  Routine Request(std::string path, Callback<const Result&> onSuccess, Callback<Status> onError);

  bool _enable = false;
  std::string _endpoint;
  std::map<std::string, Sprite> _memoryCache;
};

}  // namespace meridian
