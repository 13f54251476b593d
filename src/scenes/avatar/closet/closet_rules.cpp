#include "scenes/avatar/closet/closet_rules.h"

#include <algorithm>
#include <map>

#include "scenes/avatar/models/avatar_config.h"

namespace meridian::avatar {
namespace {

bool IsValidCharaCode(const std::string& charaCode) {
  return !charaCode.empty() && charaCode != AvatarConfig::defaultCharaCd && charaCode != "1001";
}

}  // namespace

UserAvatarList ListClosetItems(const UserAvatarList& working, std::string_view avatarType) {
  UserAvatarList listed;
  for (const UserAvatarItemRef& item : working) {
    if (item->AvatarType == avatarType && !item->InitEquipFlg) listed.push_back(item);
  }
  return listed;
}

const std::vector<std::string>& ListClosetFilterCodes(std::string_view avatarType) {
  static const std::vector<std::string> kNone;
  const auto& table = AvatarConfig::ClosetFilterCategory();
  const auto found = table.find(std::string(avatarType));
  return found == table.end() ? kNone : found->second;
}

SaleFigures ReckonSale(const UserAvatarList& marked, const UserStatus& status) {
  int64_t charm = 0;
  for (const UserAvatarItemRef& item : marked) charm += item->CharmValue;
  return {.count = static_cast<int64_t>(marked.size()),
          .beforeCharm = status.AvatarPoint,
          .afterCharm = status.AvatarPoint - charm,
          .beforeGold = status.Gold,
          .afterGold = status.Gold + charm};
}

std::vector<AvatarItem> ListShopItems(const std::vector<JsonObject>& masterRows, int64_t now) {
  std::vector<AvatarItem> items;
  for (const JsonObject& row : masterRows) {
    AvatarItem item(row);
    if (item.ShopItemCd.empty() || !item.ShowFlg || item.ShopStart > now) continue;
    if (item.ShopEnd != 0 && now >= item.ShopEnd) continue;
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<AvatarItem> SortShopItems(std::vector<AvatarItem> items, int index, bool goldOnly) {
  const auto by = [&](auto key, bool descending) {
    std::ranges::stable_sort(items, [&](const AvatarItem& a, const AvatarItem& b) {
      return descending ? key(a) > key(b) : key(a) < key(b);
    });
  };
  const auto start = [](const AvatarItem& item) { return item.ShopStart; };
  const auto charm = [](const AvatarItem& item) { return item.CharmValue; };
  switch (index) {
    case 0:
      by(start, true);
      break;
    case 1:
      by(start, false);
      break;
    case 2:
      by(charm, true);
      break;
    case 3:
      by(charm, false);
      break;
    default:
      break;
  }
  if (goldOnly) std::erase_if(items, [](const AvatarItem& item) { return item.GoldPrice <= 0; });
  return items;
}

std::string GetCompanionCharaCode(const UserStatus& status) {
  for (const std::string& code : {status.AvatarCharaCd, status.CharaCd}) {
    if (IsValidCharaCode(code)) return code;
  }
  return "1";
}

}  // namespace meridian::avatar
