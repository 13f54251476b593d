/*
 * Builds a sale from two sources and works out what of it can be shown and bought. The player's
 * record gives the times and counts, the master gives the texts, prices and order, and the two are
 * joined by code. FindSale picks the running sale and constructs it; the style is added later by
 * ParseStyleJson. The remaining functions only read the finished sale or a purchase reply.
 */
#include "scenes/shop/scenario_sale/scenariosale_models.h"

#include <algorithm>

#include "foundation/log.h"

namespace meridian::scenario_sale {
namespace {

// The order matters: contents with the same "order_no" are shown in the order of these lists.
constexpr const char* kContentLists[] = {"special_story_list", "still_list", "letter_list",
                                         "present_list"};

/// Channels of 0 to 255; only the low 8 bits count, and a missing one is 0.
Color ReadColor(const JsonObject& color) {
  // The mask wraps rather than clamps: 300 becomes 44 and -1 becomes 255. A colour without "a"
  // comes out fully transparent.
  const auto channel = [&](const char* key) { return color.GetAsLong(key) & 0xff; };
  return Color::FromBytes(static_cast<int>(channel("r")), static_cast<int>(channel("g")),
                          static_cast<int>(channel("b")), static_cast<int>(channel("a")));
}

}  // namespace

SaleItem::PresentList::PresentList(const JsonObject& record)
    : presentCd(record.GetAsString("present_cd")),
      orderNo(record.GetAsLong("order_no")),
      itemName(record.GetAsString("item_name")),
      description(record.GetAsString("description")) {}

SaleItem::CombinedsaleItemList(const JsonObject& data, const JsonObject& master)
    : itemCd(data.GetAsString("item_cd")),
      combinedsaleItemCd(data.GetAsString("combinedsale_item_cd")),
      start(data.GetAsLong("start")),
      end(data.GetAsLong("end")),
      buyCount(data.GetAsLong("buy_count")),
      buyLimit(data.GetAsLong("buy_limit")),
      limitTime(master.GetAsLong("limit_time")),
      itemName(master.GetAsString("item_name")),
      shopItemCd(master.GetAsString("shop_item_cd")),
      goldPrice(master.GetAsLong("gold_price")),
      pointPrice(master.GetAsLong("point_price")),
      description(master.GetAsString("description")),
      orderNo(master.GetAsLong("order_no")),
      oneTimeLimitCount(master.GetAsLong("one_time_limit_count")) {
  for (const char* list : kContentLists) {
    for (const JsonObject& entry : master.GetAsArray<JsonObject>(list)) {
      presentList.emplace_back(entry);
    }
  }
  // Sorted once all the lists are joined, so a present may come before a story. The sort is
  // stable, so equal numbers keep the order in which they were added.
  std::ranges::stable_sort(presentList, {}, &PresentList::orderNo);
}

bool SaleItem::IsShown(int64_t now) const {
  // The end is not included, and a limit time of 0 sets no further bound. With start 1000, end
  // 5000 and limit time 600, the item is shown from 1000 to 1599.
  return start <= now && now < end && (limitTime == 0 || now < start + limitTime);
}

ShopScenariosale::ShopScenariosale(const JsonObject& data, const JsonObject& master)
    : combinedsaleCd(data.GetAsString("combinedsale_cd")),
      start(data.GetAsLong("start")),
      end(data.GetAsLong("end")),
      saleName(master.GetAsString("sale_name")),
      description(master.GetAsString("description")),
      digestTicketCd(master.GetAsString("digest_ticket_cd")),
      bgmCd(master.GetAsString("bgm_cd")) {
  const auto itemMasters = master.GetAsArray<JsonObject>("combinedsale_item_list");
  // The record decides which bundles the sale has; a bundle found only in the master is not added.
  for (const JsonObject& item : data.GetAsArray<JsonObject>("combinedsale_item_list")) {
    const std::string code = item.GetAsString("combinedsale_item_cd");
    // Of a code given twice in the master, the first row holds.
    const JsonObject itemMaster = FindRow(itemMasters, "combinedsale_item_cd", code);
    if (itemMaster.empty()) {
      LogWarning("scenario sale {}: the bundle {} has no master and is left out", combinedsaleCd,
                 code);
      // Without a master there would be no price or shop code to sell the bundle by.
      continue;
    }
    combinedsaleItemList.emplace_back(item, itemMaster);
  }
  // Sorting moves the items, so it is done here, before ListShownItems hands out pointers to them.
  std::ranges::stable_sort(combinedsaleItemList, {}, &SaleItem::orderNo);
}

// Gives a sale only when the master knows the code and a record of it is running at `now`. The
// time is part of the search, so an expired record does not hide a later, running one with the
// same code.
Option<ShopScenariosale> FindSale(const std::string& code, const std::vector<JsonObject>& masters,
                                  const std::vector<JsonObject>& records, int64_t now) {
  const JsonObject master = FindRow(masters, "combinedsale_cd", code);
  const auto record = std::ranges::find_if(records, [&](const JsonObject& sale) {
    const int64_t end = sale.GetAsLong("end");
    // The start is included and the end is not; an end of 0 leaves the sale open.
    return sale.GetAsString("combinedsale_cd") == code && sale.GetAsLong("start") <= now &&
           (end == 0 || now < end);
  });
  if (master.empty() || record == records.end()) {
    LogInfo("scenario sale {}: not running (master {}, record {})", code, !master.empty(),
            record != records.end());
    return {};
  }
  return ShopScenariosale(*record, master);
}

// The ribbon's text comes from the style, not from the master. All four fields are overwritten,
// even by an empty style.
void ParseStyleJson(const JsonObject& style, ShopScenariosale& sale) {
  const JsonObject appeal = style.GetAsDictionary("appeal_text");
  sale.appealText = appeal.GetAsString("text");
  sale.appealTextColor = ReadColor(appeal.GetAsDictionary("color"));
  sale.appealTextBgColor = ReadColor(appeal.GetAsDictionary("bg_color"));
  sale.descriptionColor = ReadColor(style.GetAsDictionary("description").GetAsDictionary("color"));
}

// The pointers lead into the sale's own list, in its order, and hold only until the sale is
// replaced or the list changes.
std::vector<const SaleItem*> ListShownItems(const ShopScenariosale& sale, int64_t now) {
  std::vector<const SaleItem*> shown;
  for (const SaleItem& item : sale.combinedsaleItemList) {
    if (item.IsShown(now)) shown.push_back(&item);
  }
  return shown;
}

int64_t GetCountCap(const SaleItem& item) {
  // With a limit of 5 and 3 bought, 2 are left: a one-time limit of 10 gives 2, a one-time limit
  // of 1 gives 1. With all 5 bought the cap is 0, which the offer takes as not for sale.
  const int64_t left = item.HasLimit() ? item.buyLimit - item.buyCount : kNonLimitPurchaseMax;
  // A bundle without a one-time limit is held by the other limit alone.
  return item.oneTimeLimitCount > 0 ? std::min(item.oneTimeLimitCount, left) : left;
}

// Gives one pair for each substitute, in the reply's order and without merging equal ones. The
// name comes from the present that the player had already, the count from the one given in its
// place.
std::vector<std::pair<std::string, int64_t>> ListExchanges(const shop::ShopBuyItem& reply,
                                                           const JsonObject& presentMst,
                                                           const RowsByCode& cardMst) {
  std::vector<std::pair<std::string, int64_t>> lines;
  for (const auto& substitute : reply.substituteList) {
    // The present's code leads to its row, the row's "item_cd" to the card, and the card to the
    // name.
    const std::string itemCd =
        presentMst.GetAsDictionary(substitute.getPresentCode).GetAsString("item_cd");
    const auto card = cardMst.find(itemCd);
    // A present that is no known card keeps its line, with an empty name, so its count is still
    // told.
    const std::string name = card == cardMst.end() ? "" : card->second.GetAsString("name");
    const int64_t count =
        presentMst.GetAsDictionary(substitute.givePresentCode).GetAsLong("item_count");
    lines.emplace_back(name, count);
  }
  return lines;
}

}  // namespace meridian::scenario_sale
