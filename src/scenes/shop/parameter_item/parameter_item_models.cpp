/*
 * Turns the JSON rows of held items and shop goods into the lists that the two tabs show. ListHeld
 * and ListOnSale join their rows to the item master by item code, drop what is not of the given
 * kind or event, and work out each row's availability against the caller's `now`. FindGoodsEvent
 * reads the same master to settle whose goods they are. No list is kept between calls, so
 * availability is as old as the list and changes only when the list is built again.
 */
#include "scenes/shop/parameter_item/parameter_item_models.h"

#include <algorithm>
#include <set>

#include "foundation/log.h"
#include "scenes/shop/item_shop/item_shop_models.h"
#include "ui/localize.h"

namespace meridian::shop::parameter_item {
namespace {

/// Whether goods of the event `eventCd` are of the kind, which takes any when it names none.
bool IsOfKindsEvent(const ParameterShopKind& kind, const std::string& eventCd) {
  // A kind that names an event also turns away goods that name none: an empty code does not equal
  // "A".
  return kind.eventCd.empty() || kind.eventCd == eventCd;
}

}  // namespace

const std::vector<std::string>& ParameterShopKind::GetTargets() const {
  static const std::vector<std::string> kNone;
  // A category that the table lacks gives the empty vector, which is static so that the returned
  // reference stays valid after the call.
  const auto* targets = item_shop::ItemShopConfig::FindEffectTargets(itemCategoryCd);
  return targets ? *targets : kNone;
}

Availability Availability::Of(int64_t start, int64_t end, int64_t now, const char* noticeKey) {
  // The start belongs to the period and the end does not: with start 100 and end 200, a `now` of
  // 199 is available and 200 is not. With end 0 only the start is checked.
  if (start <= now && (end == 0 || now < end)) return {};
  return {true, Localize(noticeKey), kDisabledHeight};
}

// Holding 3 with a limit of 10 gives 3; a limit of 0 gives 0, which the picker treats as a count
// of 1.
int64_t ItemList::CountChoices() const { return std::min(useLimit, itemCount); }

// The cap is at least 1: a one-time limit of 0 gives 1, while 5 stays 5.
PurchaseOffer ShopItem::ToOffer() const {
  return {.shopItemCd = shopItemCd,
          .name = shopItemName,
          .description = shopItemDescription,
          .pointPrice = pointPrice,
          .goldPrice = goldPrice,
          .countCap = std::max<int64_t>(oneTimeLimitCount, 1)};
}

std::vector<ItemList> ListHeld(const JsonObject& itemList, const RowsByCode& itemMst,
                               const ParameterShopKind& kind, int64_t now) {
  std::vector<ItemList> held;
  for (const auto& [code, row] : KeyRows(itemList.GetAsArray("item_list"), "item_cd")) {
    const auto master = itemMst.find(code);
    if (master == itemMst.end()) {
      LogWarning("The held item {} is not in the item master", code);
      continue;
    }
    const JsonObject& item = master->second;
    // Category and event are read from the master row; the held row gives only the code and the
    // count.
    if (item.GetAsString("category_cd") != kind.itemCategoryCd) continue;
    if (!IsOfKindsEvent(kind, item.GetAsString("event_cd"))) continue;
    held.push_back(
        {.itemCd = code,
         .itemCount = row.GetAsLong("item_count"),
         .itemName = item.GetAsString("item_name"),
         .description = item.GetAsString("description"),
         .itemEffect = item.GetAsLong("item_effect"),
         .useLimit = item.GetAsLong("use_limit"),
         .availability = Availability::Of(item.GetAsLong("use_start"), item.GetAsLong("use_end"),
                                          now, "ATTENTION_OUT_OF_TERM_CANT_USE")});
  }
  return held;  // KeyRows has ordered them by code.
}

std::string FindGoodsEvent(const RowsByCode& itemMst, const ParameterShopKind& kind) {
  if (!kind.eventCd.empty()) return kind.eventCd;
  std::set<std::string> events;
  for (const auto& [code, item] : itemMst) {
    if (item.GetAsString("category_cd") != kind.itemCategoryCd) continue;
    if (std::string event = item.GetAsString("event_cd"); !event.empty()) events.insert(event);
  }
  // The set merges repeats, so master rows naming "A", "A" and nothing give "A", while "A" and "B"
  // give an empty code instead of an arbitrary pick.
  return events.size() == 1 ? *events.begin() : "";
}

std::vector<ShopItem> ListOnSale(const std::vector<JsonObject>& shopRows, const RowsByCode& itemMst,
                                 const ParameterShopKind& kind, int64_t now) {
  std::vector<ShopItem> rows;
  std::set<std::string> seen;
  for (const JsonObject& row : shopRows) {
    const std::string code = row.GetAsString("shop_item_cd");
    if (row.GetAsLong("show_flg") != 1) continue;
    if (row.GetAsString("shop_category_cd") != kind.shopCategoryCd) continue;
    // Codes are noted after the show and category checks, so a hidden row does not shut out a
    // shown one with the same code.
    if (!seen.insert(code).second) {
      LogWarning("The shop row {} is given twice; the first stands", code);
      continue;
    }
    const auto item = itemMst.find(row.GetAsString("item_cd"));
    if (item == itemMst.end()) {
      LogWarning("The shop row {} names the unknown item {}", code, row.GetAsString("item_cd"));
      continue;
    }
    std::string eventCd = row.GetAsString("event_cd");
    // The resolved event, not the row's raw field, is what the filter tests and what the ShopItem
    // carries.
    if (eventCd.empty()) eventCd = item->second.GetAsString("event_cd");
    if (!IsOfKindsEvent(kind, eventCd)) continue;
    rows.push_back({.shopItemCd = code,
                    .shopItemName = row.GetAsString("shop_item_name"),
                    .shopItemDescription = row.GetAsString("shop_item_description"),
                    .itemCd = row.GetAsString("item_cd"),
                    .itemEffect = row.GetAsLong("item_effect"),
                    .pointPrice = row.GetAsLong("point_price"),
                    .goldPrice = row.GetAsLong("gold_price"),
                    .oneTimeLimitCount = row.GetAsLong("one_time_limit_count"),
                    .orderNo = row.GetAsLong("order_no"),
                    .isLimited = row.GetAsLong("buy_limit") > 0,
                    .eventCd = eventCd,
                    .availability = Availability::Of(row.GetAsLong("start"), row.GetAsLong("end"),
                                                     now, "ATTENTION_OUT_OF_TERM_CANT_PURCHASE")});
  }
  // The sort is stable, so rows with an equal order number keep the order in which they were
  // given.
  std::ranges::stable_sort(rows, {}, &ShopItem::orderNo);
  return rows;
}

}  // namespace meridian::shop::parameter_item
