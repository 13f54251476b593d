#include "server/core/action.h"

namespace meridian::server {
namespace {

/// The features that have something waiting keep their count in the player's "badges" table.
Json GetBadges(Call& call) {
  JsonObject badges;
  for (const char* key : {"present", "panelmission_present", "friend", "event", "cardshop"}) {
    badges.Set(key, call.player.Get("badges").Members().GetAsInt(key));
  }
  return badges;
}

Json GetPurchaseInfo(Call& call) {
  return JsonObject{{"purchase_cash", call.player.Get("purchase_cash").AsLong().GetOrElse(0)}};
}

const UserAction kBadge("user/badge", GetBadges);
const UserAction kPurchaseInfo("kelpa/purchaseinfo", GetPurchaseInfo);

}  // namespace
}  // namespace meridian::server
