/*
 * Adds the `advert` command, which turns its word into a supply state for the `Adverts` service.
 */
#include <map>

#include "platform/device/adverts.h"
#include "platform/scene/engine.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

void SetAdvertSupply(Journey&, const Arguments& words) {
  static const std::map<std::string, Adverts::Supply> kSupplies{
      {"ready", Adverts::Supply::Ready},
      {"none", Adverts::Supply::None},
      {"broken", Adverts::Supply::Broken}};
  const auto supply = kSupplies.find(words[0]);
  if (supply == kSupplies.end()) throw Failure("an advert is ready, none or broken");
  Service<Adverts>().SetSupply(supply->second);
}

// The kind defaults to `Playing`, so the game is launched before the supply is set.
const Command kAdvert("advert", SetAdvertSupply);

}  // namespace
}  // namespace meridian::drive
