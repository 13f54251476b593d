/*
 * Works out what the closet, the sale and the shops show from the lists and status passed in. The
 * list functions return new lists, but closet lists hold shared items, so a change to a listed
 * item shows in the working list too. ApplyPartnerEquipReset writes instead: it sets the worn
 * flags and the body's placement on the very items it is given.
 */
#include "scenes/avatar/closet/closet_rules.h"

#include <algorithm>
#include <map>

#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_thumbnail_sort.h"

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
  // The function returns a reference, so the empty list for an unknown type has to be static to
  // outlive the call.
  static const std::vector<std::string> kNone;
  const auto& table = AvatarConfig::ClosetFilterCategory();
  const auto found = table.find(std::string(avatarType));
  return found == table.end() ? kNone : found->second;
}

SaleFigures ReckonSale(const UserAvatarList& marked, const shop::UserStatus& status) {
  // Marked items of charm 30 and 20, with 100 charm and 500 gold before, leave 50 charm and 550
  // gold.
  int64_t charm = 0;
  for (const UserAvatarItemRef& item : marked) charm += item->CharmValue;
  return {.count = static_cast<int64_t>(marked.size()),
          .beforeCharm = status.avatarPoint,
          .afterCharm = status.avatarPoint - charm,
          .beforeGold = status.gold,
          .afterGold = status.gold + charm};
}

std::vector<AvatarItem> ListShopItems(const std::vector<JsonObject>& masterRows, int64_t now) {
  std::vector<AvatarItem> items;
  for (const JsonObject& row : masterRows) {
    AvatarItem item(row);
    if (item.ShopItemCd.empty() || !item.ShowFlg || item.ShopStart > now) continue;
    // The end is exclusive: an item ending at 100 is listed at 99 and gone at 100, while one
    // starting at 100 is listed at 100.
    if (item.ShopEnd != 0 && now >= item.ShopEnd) continue;
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<AvatarItem> SortShopItems(std::vector<AvatarItem> items, int index, bool goldOnly) {
  // The list's own order, on shop items seen as owned ones opened when their sale began.
  static const std::map<int, int> kListOrder{{0, 0}, {1, 1}, {2, 3}, {3, 4}};
  // An index outside the table, or an order for which Sort gives nothing, leaves the items as they
  // came. Index 2, for example, asks Sort for order 3.
  if (const auto order = kListOrder.find(index); order != kListOrder.end()) {
    UserAvatarList previews;
    for (size_t at = 0; at < items.size(); ++at) {
      auto preview = std::make_shared<UserAvatarItem>(UserAvatarItem::Preview(items[at], false));
      preview->CreatedAt = items[at].ShopStart;
      // The preview carries its place in the list as its id, by which the loop below finds the
      // shop item again after sorting.
      preview->UserItemId = static_cast<int64_t>(at);
      previews.push_back(std::move(preview));
    }
    std::vector<AvatarItem> sorted;
    for (const UserAvatarItemRef& preview :
         AvatarThumbnailSortService::Sort(previews, order->second).value_or(previews)) {
      sorted.push_back(items[preview->UserItemId]);
    }
    items = std::move(sorted);
  }
  if (goldOnly) std::erase_if(items, [](const AvatarItem& item) { return item.GoldPrice <= 0; });
  return items;
}

std::string GetCompanionCharaCode(const shop::UserStatus& status) {
  for (const std::string& code : {status.avatarCharaCd, status.charaCd}) {
    if (IsValidCharaCode(code)) return code;
  }
  return "1";
}

}  // namespace meridian::avatar

namespace meridian::avatar {

bool IsPartnerDefaultFor(const UserAvatarItem& item, std::string_view charaCd) {
  return item.InitEquipFlg && item.AvatarType == AvatarConfig::PartnerAvatarType &&
         (item.CharaCd.empty() || item.CharaCd == charaCd);
}

void ApplyPartnerEquipReset(const UserAvatarList& items, const std::string& charaCd) {
  constexpr char kPartnerBody[] = "pav_01";
  // The worn body is looked up before the loop, which rewrites the flags that identify it.
  const auto worn = std::ranges::find_if(items, [&](const UserAvatarItemRef& item) {
    return item->EquipFlg && item->ItemCategoryCd == kPartnerBody;
  });
  const UserAvatarItemRef oldBody = worn == items.end() ? nullptr : *worn;
  for (const UserAvatarItemRef& item : items) {
    if (item->AvatarType != AvatarConfig::PartnerAvatarType) continue;
    item->EquipFlg = IsPartnerDefaultFor(*item, charaCd);
    // If the default is the body already worn, there is nothing to copy.
    if (item->EquipFlg && item->ItemCategoryCd == kPartnerBody && oldBody && oldBody != item) {
      item->X = oldBody->X;
      item->Y = oldBody->Y;
      item->Z = oldBody->Z;
      item->Angle = oldBody->Angle;
      item->ReverseFlg = oldBody->ReverseFlg;
    }
  }
}

}  // namespace meridian::avatar
