/*
 * Passes milestones to the attribution service. Initialize starts the service before it reports
 * the launch, and Track drops an empty token, so a character that has none sends nothing.
 */
#include "core/ad_utility.h"

#include "foundation/settings.h"
#include "platform/device/attribution.h"
#include "platform/scene/engine.h"

namespace meridian::AdUtility {
namespace {

constexpr Setting kAppToken{"attribution_app_token", "wx7pd04ka2ry"};

}  // namespace

void Initialize() {
  Service<Attribution>().Start(kAppToken.Get());
  TrackLaunch();
}

void Track(std::string_view eventToken) {
  if (!eventToken.empty()) Service<Attribution>().Send({std::string(eventToken)});
}

void TrackSale(double localizedPrice, std::string isoCurrencyCode) {
  Service<Attribution>().Send({"rm5jc9", localizedPrice, std::move(isoCurrencyCode)});
}

}  // namespace meridian::AdUtility
