#include "scenes/notices/promotion/hl_round_manager.h"

#include "foundation/crypto.h"
#include "foundation/json/json.h"
#include "platform/device/adverts.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr char kPlatformId[] = "iavnz-xud-ytml";
constexpr int kIvLength = 16;

}  // namespace

MERIDIAN_COMPONENT(HlRoundManager);

void HlRoundManager::Describe(Schema<HlRoundManager>& schema) {
  schema.Handler("onStartGenerateIdentify", &HlRoundManager::onGenerateIdentify);
  schema.Handler("onEndGenerateIdentify", &HlRoundManager::onGenerateIdentify);
  schema.Handler("onGetAdIdInfo", &HlRoundManager::onGetAdIdInfo);
}

Routine HlRoundManager::StartRequestHlRoundIds() {
  _hlRoundId = kPlatformId;
  co_await NextFrame();
  const HlRoundData data{.HlSocialId = *_hlRoundId,
                         .HlIv = StringUtils::GeneratePassword(kIvLength)};
  Service<Adverts>().RequestAdvertisingId({this, [this, data](const std::string& id) {
                                             _hlRoundData = data;
                                             _hlRoundData.advertising_id = id;
                                           }});
}

void HlRoundManager::SetHlRoundId(std::string id) {
  if (!_hlRoundId) _hlRoundId = std::move(id);
}

void HlRoundManager::onGetAdIdInfo(std::string json) {
  const JsonObject info = Json::TryParseObject(json).GetOrElse({});
  _hlRoundAdIdInfo = {info.GetAsString("advertisingIdentify"),
                      info.GetAsString("isLimitAdTracking")};
}

}  // namespace meridian
