#pragma once

#include <optional>
#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

/// The identity that "user/gamestart" carries for the cross-promotion service.
struct HlRoundData {
  std::string HlSocialId = {};
  std::string DeviceId = {};
  std::string Olduuid = {};
  std::string HlIv = {};
  std::string advertising_id = {};
  std::string is_limit_ad_tracking = {};
};

struct HlRoundAdIdInfo {
  std::string advertisingIdentify;
  std::string isLimitAdTracking;
};

/// Prepares that identity. Reach it through `CoreManager`.
class HlRoundManager : public Component {
 public:
  static constexpr int SUCCESS = 0;
  static constexpr int AD_ID_FETCH_FAILED = 100;
  static constexpr int DECRYPT_FAILED = 101;
  static constexpr int ENCRYPT_FAILED = 102;
  static constexpr int JSON_FAILED = 103;
  static constexpr int TIME_OUT_FAILED = 104;

  static void Describe(Schema<HlRoundManager>& schema);

  /// Ends without waiting for the advertising identifier.
  Routine StartRequestHlRoundIds();
  /// Its `HlSocialId` is "error" until the advertising identifier is known.
  const HlRoundData& GetHlRoundData() const { return _hlRoundData; }
  int GetStatusCode() const { return SUCCESS; }
  const HlRoundAdIdInfo& GetAdIdInfo() const { return _hlRoundAdIdInfo; }
  /// Ignored once there is an id.
  void SetHlRoundId(std::string id);

 private:
  void onGenerateIdentify(std::string) {}
  void onGetAdIdInfo(std::string json);

  std::optional<std::string> _hlRoundId;
  HlRoundData _hlRoundData{.HlSocialId = "error"};
  HlRoundAdIdInfo _hlRoundAdIdInfo;
};

}  // namespace meridian
