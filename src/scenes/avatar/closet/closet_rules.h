#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/avatar/models/avatar_models.h"
#include "scenes/shop/purchase/user_status.h"

// The rules of the closet, the sale and the avatar shops, as plain data.
namespace meridian::avatar {

/// What a closet tab lists: the owned items of the type but the defaults, which are never shown.
UserAvatarList ListClosetItems(const UserAvatarList& working, std::string_view avatarType);

/// The category codes that a tab's filter offers after "all", in order.
const std::vector<std::string>& ListClosetFilterCodes(std::string_view avatarType);

/// The figures of a sale of the marked items: gold rises by their charm and the avatar's charm
/// falls by as much.
struct SaleFigures {
  int64_t count = 0;
  int64_t beforeCharm = 0;
  int64_t afterCharm = 0;
  int64_t beforeGold = 0;
  int64_t afterGold = 0;
};
SaleFigures ReckonSale(const UserAvatarList& marked, const shop::UserStatus& status);

/// The avatar master's rows that the shops sell at `now`, in the master's order: with a shop
/// code, shown, started and not yet ended ("shop_end" 0 never ends).
std::vector<AvatarItem> ListShopItems(const std::vector<JsonObject>& masterRows, int64_t now);

/// A shop list in one of the four orders (others keep it), equal keys in their order, and with
/// `goldOnly` only what gold buys.
std::vector<AvatarItem> SortShopItems(std::vector<AvatarItem> items, int index, bool goldOnly);

/// The keeper who speaks after a purchase: the partner avatar's, else the chosen keeper, else "1".
std::string GetCompanionCharaCode(const shop::UserStatus& status);

}  // namespace meridian::avatar

namespace meridian::avatar {

/// Whether a partner item is one of a keeper's defaults: worn at first, and his own or shared.
bool IsPartnerDefaultFor(const UserAvatarItem& item, std::string_view charaCd);

/// The equip reset of a keeper: of the partner items of `items`, his defaults and the shared
/// ones are worn and nothing else. His body stands where the body worn before stood.
void ApplyPartnerEquipReset(const UserAvatarList& items, const std::string& charaCd);

}  // namespace meridian::avatar
