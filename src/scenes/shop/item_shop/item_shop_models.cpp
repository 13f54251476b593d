/*
 * Turns the shop's master rows and the player's data into rows that can be shown, refused or sold.
 * SelectRows builds the visible rows once, and UserItems then joins the held counts and purchase
 * limits to them by code. SetUserDatas stores those figures in a row and runs the ordered refusal
 * rules over them. ToOffer, Preview and Finish rely on the same stored figures, so Apply has to
 * run before any of them.
 */
#include "scenes/shop/item_shop/item_shop_models.h"

#include <algorithm>
#include <climits>
#include <set>

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "ui/localize.h"

namespace meridian::shop::item_shop {
namespace {

/// The fields that the purchase reply does not carry keep their value before it.
bool IsInPurchaseReply(const std::string& field) {
  // Finish chooses its starting point by this: lovePA is worked out from the status after the
  // purchase, gachaPoint from the one before it.
  return field != "remainTickets" && field != "gachaPoint";
}

// A null list contains nothing, so callers can pass the targets of a category without effect
// unchecked.
bool Contains(const std::vector<std::string>* fields, const std::string& field) {
  return fields && std::ranges::count(*fields, field) > 0;
}

/// The ordered rules of a row that cannot be bought: the first that applies gives its notice.
std::string FindRefusal(const ShopItem& row, const UserStatus& status) {
  const int64_t now = status.timestamp;
  // The start is inside the term and the end is outside it, and an end of 0 leaves the term open.
  // With start 100 and end 200, times 100 to 199 pass and 200 is refused.
  if (now < row.start || (row.end != 0 && now >= row.end)) {
    return "ATTENTION_OUT_OF_TERM_CANT_PURCHASE";
  }
  if (row.shopCategoryCd == ShopCategory::ScenarioParameterUpItem &&
      !status.IsEntryScenarioEvent()) {
    return "ATTENTION_EVENT_CLOSED_CANT_PURCHASE";
  }
  if (Contains(row.itemEffectTarget, "staminaPoint") &&
      status.staminaPoint >= ItemShopConfig::MAX_STAMINA_POINT) {
    return "ATTENTION_STAMINA_POINT_MAX_CANT_PURCHASE";
  }
  const bool isStoryItem = row.shopCategoryCd == ShopCategory::FavorableUpItem ||
                           row.shopCategoryCd == ShopCategory::ShopStorySale;
  if (isStoryItem && status.storyStatus != 2) return "ATTENTION_NOT_START_STORY_CANT_PURCHASE";
  // One full field is enough to refuse an item that raises both: with lovePA at 100 and lovePB at
  // 40, a "nml_007" item cannot be bought.
  if ((Contains(row.itemEffectTarget, "lovePA") &&
       status.lovePA >= ItemShopConfig::MAX_LOVE_A_POINT) ||
      (Contains(row.itemEffectTarget, "lovePB") &&
       status.lovePB >= ItemShopConfig::MAX_LOVE_B_POINT)) {
    return "ATTENTION_MAX_LOVE_RATING_CANT_USE";
  }
  // A limit of 0 means that the row has none. SetUserDatas gives 0 to rows without a limit entry.
  if (row.buyLimit >= 1 && row.buyCount >= row.buyLimit) {
    return "ATTENTION_MAX_PURCHASED_CANT_PURCHASE";
  }
  if (row.IsStored() && row.userItemCount >= ItemShopConfig::MAX_INVENTORY_COUNT) {
    return "ATTENTION_MAX_INVENTORY_CANT_PURCHASE";
  }
  return {};
}

/// How many more the love points take before their cap.
int64_t CountLoveRoom(const ShopItem& row, const UserStatus& status) {
  // INT_MAX stands for no cap, for rows that raise neither love field.
  int64_t room = INT_MAX;
  const auto capAt = [&](const char* field, int64_t love, int64_t most) {
    if (!Contains(row.itemEffectTarget, field)) return;
    // The smaller room wins, rounded down. With an effect of 5, lovePA at 70 leaves 30 / 5 = 6 and
    // lovePB at 85 leaves 15 / 5 = 3, so the result is 3. An effect of 0 or less gives 0, which
    // also avoids dividing by zero.
    room = std::min(room, row.itemEffect > 0 ? (most - love) / row.itemEffect : 0);
  };
  capAt("lovePA", status.lovePA, ItemShopConfig::MAX_LOVE_A_POINT);
  capAt("lovePB", status.lovePB, ItemShopConfig::MAX_LOVE_B_POINT);
  return room;
}

}  // namespace

const std::vector<std::string>* ItemShopConfig::FindEffectTargets(
    const std::string& itemCategoryCd) {
  static const std::map<std::string, std::vector<std::string>> kTargets{
      {"nml_001", {"remainTickets"}},
      {"nml_002", {"staminaPoint"}},
      {"nml_003", {"minigamePoint"}},
      {"nml_005", {"lovePA"}},
      {"nml_006", {"lovePB"}},
      {"nml_007", {"lovePA", "lovePB"}},
      {"nml_008", {"scenarioEventParameter"}},
      {"nml_010", {"gachaPoint"}},
      {"cex_001", {"roomAvatarMax"}},
  };
  // The pointer leads into a static table that is never changed, so rows can be copied freely and
  // share it.
  const auto found = kTargets.find(itemCategoryCd);
  return found == kTargets.end() ? nullptr : &found->second;
}

// Members are initialized in the order of their declaration, so itemCategoryCd must stay declared
// before itemEffectTarget, which is looked up from it.
ShopItem::ShopItem(const JsonObject& row, const JsonObject& itemMst)
    : shopItemCd(row.GetAsString("shop_item_cd")),
      shopItemName(row.GetAsString("shop_item_name")),
      shopItemDescription(row.GetAsString("shop_item_description")),
      shopCategoryCd(row.GetAsString("shop_category_cd")),
      itemCd(row.GetAsString("item_cd")),
      itemEffect(row.GetAsLong("item_effect")),
      pointPrice(row.GetAsLong("point_price")),
      goldPrice(row.GetAsLong("gold_price")),
      oneTimeLimitCount(row.GetAsLong("one_time_limit_count")),
      orderNo(row.GetAsLong("order_no")),
      start(row.GetAsLong("start")),
      end(row.GetAsLong("end")),
      immediateUseFlg(row.GetAsLong("immediate_use_flg")),
      itemCategoryCd(itemMst.GetAsString("category_cd")),
      itemEffectTarget(ItemShopConfig::FindEffectTargets(itemCategoryCd)),
      eventCd(row.GetAsString("event_cd")) {
  // The shop row's own event comes first; the item's is used only when the row names none.
  if (eventCd.empty()) eventCd = itemMst.GetAsString("event_cd");
  if (!itemEffectTarget) {
    LogInfo("Not user status target (itemEffectTarget) item category code : {}", itemCategoryCd);
  }
}

void ShopItem::SetUserDatas(const UserStatus& status, const ItemList* held,
                            const ShopLimitItem* limit) {
  // These four are set before FindRefusal, which reads the counts from the row. Missing entries
  // reset them, so nothing stays from an earlier reply.
  userItemCount = held ? held->itemCount : 0;
  constraintType = limit ? limit->constraintType : "";
  buyCount = limit ? limit->buyCount : 0;
  buyLimit = limit ? limit->buyLimit : 0;
  const std::string refusal = FindRefusal(*this, status);
  isDisabled = !refusal.empty();
  if (isDisabled) {
    attention = Localize(refusal);
  } else if (buyLimit > 0 && constraintType == "daily") {
    // The notice gets the limit and what is left of it: with a limit of 3 and 1 bought, it is
    // given 3 and 2.
    attention = Localize("ATTENTION_DAILY_PURCHASE_LIMIT_COUNT", buyLimit, buyLimit - buyCount);
  } else {
    attention.clear();
  }
  height = attention.empty() ? kHeight : kHeightWithNotice;
}

PurchaseOffer ShopItem::ToOffer(const UserStatus& status) const {
  // Each rule can only lower the cap, and a missing or zero one-time limit counts as 1. With a
  // one-time limit of 10, a buyLimit of 5 and 3 bought, the cap is 2; a stored item with 99998
  // held is capped at 1.
  int64_t cap = std::max<int64_t>(oneTimeLimitCount, 1);
  if (shopCategoryCd == ShopCategory::StaminaRecover) cap = 1;
  if (shopCategoryCd == ShopCategory::FavorableUpItem)
    cap = std::min(cap, CountLoveRoom(*this, status));
  if (buyLimit > 0) cap = std::min(cap, buyLimit - buyCount);
  if (IsStored()) cap = std::min(cap, ItemShopConfig::MAX_INVENTORY_COUNT - userItemCount);
  return {.shopItemCd = shopItemCd,
          .name = shopItemName,
          .description = shopItemDescription,
          .pointPrice = pointPrice,
          .goldPrice = goldPrice,
          .countCap = cap};
}

std::vector<ValueChange> ShopItem::Preview(const UserStatus& status, int count) const {
  if (IsStored()) {
    // Collect items are counted in the status, other stored items in the held count that
    // SetUserDatas took from "item/list".
    const int64_t before =
        shopCategoryCd == ShopCategory::CollectItem ? status.collectItemParameter : userItemCount;
    return {{Localize("USER_ITEM_COUNT"), before, before + count}};
  }
  if (!itemEffectTarget) return {};
  // The status holds the first event's parameter; an event's goods raise their own event's.
  UserStatus raised = status;
  if (!eventCd.empty()) {
    raised.scenarioEventParameter = status.GetEnteredScenarioEventParameter(eventCd);
  }
  return RaiseFields(*itemEffectTarget, raised, itemEffect, count);
}

std::vector<ValueChange> ShopItem::Finish(const UserStatus& before, const UserStatus& after,
                                          int count) const {
  if (IsStored()) {
    if (shopCategoryCd == ShopCategory::CollectItem) {
      // The status after the purchase already includes the goods, so the old count is found by
      // going back: 12 after buying 2 gives 10 to 12.
      return {{Localize("USER_ITEM_COUNT"), after.collectItemParameter - count,
               after.collectItemParameter}};
    }
    // userItemCount is still the count from before the purchase, because the row has not been
    // given new data yet.
    return {{Localize("USER_ITEM_COUNT"), userItemCount, userItemCount + count}};
  }
  std::vector<ValueChange> rows;
  // A row without targets loops over an empty list and gives no change rows.
  for (const std::string& field :
       itemEffectTarget ? *itemEffectTarget : std::vector<std::string>()) {
    const auto raised = IsInPurchaseReply(field) ? RaisedFields({field}, after, itemEffect, count)
                                                 : RaiseFields({field}, before, itemEffect, count);
    rows.insert(rows.end(), raised.begin(), raised.end());
  }
  return rows;
}

std::vector<ShopItem> SelectRows(const std::vector<JsonObject>& shopRows,
                                 const std::vector<JsonObject>& itemMst, int64_t now) {
  const RowsByCode items = KeyRows(itemMst, "item_cd");
  std::vector<ShopItem> rows;
  std::set<std::string> seen;
  for (const JsonObject& row : shopRows) {
    const std::string code = row.GetAsString("shop_item_cd");
    // The code is noted before the display checks, so the first row with a code shuts out later
    // ones even when it is itself hidden.
    if (!seen.insert(code).second) {
      LogWarning("The shop row {} is given twice; the first stands", code);
      continue;
    }
    const int64_t displayEnd = row.GetAsLong("display_end");
    if (row.GetAsLong("show_flg") != 1 || now < row.GetAsLong("display_start")) continue;
    // The display end is still shown at its exact second, and 0 means no end. Display and sale
    // terms are separate: a row on display but out of its sale term stays in the list, disabled
    // with a notice.
    if (displayEnd != 0 && now > displayEnd) continue;
    const auto item = items.find(row.GetAsString("item_cd"));
    if (item == items.end()) {
      LogWarning("The shop row {} names the unknown item {}", code, row.GetAsString("item_cd"));
      continue;
    }
    rows.emplace_back(row, item->second);
  }
  // The sort is stable, so rows with the same orderNo keep the order of the master.
  std::ranges::stable_sort(rows, {}, &ShopItem::orderNo);
  return rows;
}

UserItems::UserItems(const JsonObject& itemList, const JsonObject& limitList) {
  for (const auto& [code, row] : KeyRows(itemList.GetAsArray("item_list"), "item_cd")) {
    held[code] = {code, row.GetAsLong("item_count")};
  }
  for (const auto& [code, row] : KeyRows(limitList.GetAsArray("shop_list"), "shop_item_cd")) {
    limits[code] = {code, row.GetAsString("constraint_type"), row.GetAsLong("buy_count"),
                    row.GetAsLong("buy_limit")};
  }
}

void UserItems::Apply(std::vector<ShopItem>& rows, const UserStatus& status) const {
  for (ShopItem& row : rows) {
    const auto item = held.find(row.itemCd);
    const auto limit = limits.find(row.shopItemCd);
    // A null pointer tells the row that the player holds none of the item or that no limit entry
    // exists.
    row.SetUserDatas(status, item == held.end() ? nullptr : &item->second,
                     limit == limits.end() ? nullptr : &limit->second);
  }
}

}  // namespace meridian::shop::item_shop
