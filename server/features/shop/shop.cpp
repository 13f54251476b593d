#include <algorithm>

#include "server/core/presents.h"
#include "server/core/wallet.h"
#include "server/features/events/scenario_state.h"
#include "server/features/shop/item_effects.h"
#include "server/features/shop/shop_offer.h"
#include "server/features/story/keepsakes.h"

// The shops that sell for gold or gems.
namespace meridian::server {
namespace {

constexpr int64_t kMostInOnePurchase = 9999;
constexpr int kPayInGems = 1;
constexpr int kPayInGold = 2;
constexpr char kSpecialStories[] = "special_stories";
constexpr char kClosetCategory[] = "avatar_storage_up_item";

/// Out of its period, or bought up to its limit.
const Refusal kCannotBuy{"1402", "NotCanBuyShopItemError"};
const Refusal kTooManyAtOnce{"1403", "BuyShopItemCountMaxError"};
const Refusal kBagFull{"1305", "UserItemCountMaxError"};
const Refusal kAtCap{"1419", "UserParameterMaxError"};
const Refusal kShortOfGold{"1405", "NotGoldOrPointError"};
const Refusal kShortOfGems{"1412", "NotGemQuantityError"};

void RequireWithinLimits(const Call& call, const ShopOffer& offer, int64_t count) {
  if (offer.oneTimeLimit > 0 && count > offer.oneTimeLimit) throw kTooManyAtOnce;
  if (offer.buyLimit == ShopOffer::kNoLimit) return;
  if (CountBought(call, offer) + count > offer.buyLimit) throw kCannotBuy;
}

/// Only the currency that the offer is priced in is looked at, and `buy_type` must name it. An
/// avatar item may be priced in both, and is paid in the one named.
void PayFor(Call& call, const ShopOffer& offer, int64_t count, int64_t payType) {
  if (offer.isAvatar) {
    const bool sold =
        payType == kPayInGems ? offer.pointPrice > 0 : payType == kPayInGold && offer.goldPrice > 0;
    if (!sold) throw Refusal::BadParameters("the avatar item is not sold for that");
    if (payType == kPayInGems) return Pay(call, Currency::Gems, offer.pointPrice, kShortOfGems);
    return Pay(call, Currency::Gold, offer.goldPrice, kShortOfGold);
  }
  const int expected = offer.IsPaidInGems() ? kPayInGems : kPayInGold;
  if (payType != expected) throw Refusal::BadParameters("the offer is not sold for that");
  if (offer.IsPaidInGems())
    return Pay(call, Currency::Gems, offer.pointPrice * count, kShortOfGems);
  Pay(call, Currency::Gold, offer.goldPrice * count, kShortOfGold);
}

void GiveItem(Call& call, const JsonObject& item, int64_t count) {
  const std::string code = item.GetAsString("item_cd");
  if (CountOwned(call, Goods::Item, code) + count > kMaxHeldItems) throw kBagFull;
  Give(call, Goods::Item, code, count);
}

/// A row names an item, a card or an avatar item by its "item_cd".
void DeliverRow(Call& call, const ShopOffer& offer, int64_t count) {
  // An event's epilogue: a special story, kept in the collection, with its avatar item if any.
  if (const std::string story = offer.row.GetAsString("special_story_cd"); !story.empty()) {
    JsonArray& stories = call.player.List("given_special_stories");
    if (!std::ranges::count(stories, Json(story))) stories.push_back(story);
    if (const std::string avatar = offer.row.GetAsString("avatar_item_cd"); !avatar.empty()) {
      Give(call, Goods::Avatar, avatar);
    }
    return;
  }
  const std::string code = offer.row.GetAsString("item_cd");
  const int64_t perPurchase = offer.row.GetAsLong("item_count", 1);
  if (const auto item = call.FindRow("item/mst", "item_cd", code)) {
    if (offer.row.GetAsLong("immediate_use_flg") == 0)
      return GiveItem(call, *item, perPurchase * count);
    return ApplyEffect(call, *item, offer.row.GetAsLong("item_effect"), perPurchase * count,
                       kAtCap);
  }
  if (const auto card = call.FindRow("card/mst", "item_cd", code)) {
    return Give(call, Goods::Card, card->GetAsString("card_cd"), perPurchase * count);
  }
  if (const auto avatar = call.FindRow("avatar/mst", "item_cd", code)) {
    return Give(call, Goods::Avatar, avatar->GetAsString("avatar_item_cd"), perPurchase * count);
  }
  throw Refusal("1301", "PresentItemMstDataError", "nothing is named " + code);
}

int64_t CountClosetPlaces(Call& call) {
  int64_t count = 0;
  for (const JsonMember& owned : GetOwned(call, Goods::Avatar)) {
    count += CountOwned(call, Goods::Avatar, owned.key);
  }
  return count;
}

/// The room that an avatar purchase may add to the closet: the on-sale row of the closet's
/// category with the smallest effect, the first of equals.
Option<JsonObject> FindClosetRoom(Call& call) {
  Option<JsonObject> found;
  for (const Json& each : call.Master("shop/item").Elements()) {
    const JsonObject row = each.Members();
    if (row.GetAsString("shop_category_name") != kClosetCategory) continue;
    const int64_t end = row.GetAsLong("end");
    if (row.GetAsLong("start") > call.now || (end != 0 && call.now > end)) continue;
    if (!found || row.GetAsLong("item_effect") < found->GetAsLong("item_effect")) found = row;
  }
  return found;
}

/// An avatar item, with room in the closet for it bought in gems when `withRoom` is set. Without
/// that room a full closet refuses it.
void DeliverAvatar(Call& call, const ShopOffer& offer, bool withRoom) {
  if (withRoom) {
    const auto room = FindClosetRoom(call);
    if (!room) throw kCannotBuy;
    Pay(call, Currency::Gems, room->GetAsLong("point_price"), kShortOfGems);
    call.player.Add("room_avatar_max", room->GetAsLong("item_effect"));
  }
  if (CountClosetPlaces(call) + 1 > call.player.GetNumber("room_avatar_max")) throw kBagFull;
  Give(call, Goods::Avatar, offer.row.GetAsString("avatar_item_cd"));
}

/// The id of the newest piece of the avatar item, which the list gives it.
int64_t FindNewestPiece(Call& call, const std::string& avatarItemCd) {
  int64_t newest = 0;
  const Json list = RunUserAction("avatar/list", call);
  for (const Json& piece : list["have_avatar_list"].Elements()) {
    if (piece["avatar_item_cd"].AsString().GetOrElse("") != avatarItemCd) continue;
    newest = std::max(newest, piece["user_item_id"].AsLong().GetOrElse(0));
  }
  return newest;
}

std::vector<std::string> ListCodes(const JsonObject& bundle, const std::string& list,
                                   const std::string& key) {
  std::vector<std::string> codes;
  for (const JsonObject& content : bundle.GetAsArray(list))
    codes.push_back(content.GetAsString(key));
  return codes;
}

/// The presents wait in the box; stills, letters and stories are the player's at once.
void DeliverBundle(Call& call, const JsonObject& bundle, int64_t count) {
  const PresentOptions options{.message = bundle.GetAsString("item_name")};
  for (int64_t each = 0; each < count; ++each) {
    for (const auto& code : ListCodes(bundle, "present_list", "present_cd")) {
      SendPresent(call, code, options);
    }
  }
  for (const auto& code : ListCodes(bundle, "still_list", "still_cd")) GiveStill(call, code);
  for (const auto& code : ListCodes(bundle, "letter_list", "letter_cd")) GiveLetter(call, code);
  for (const auto& code : ListCodes(bundle, "special_story_list", "special_story_cd")) {
    call.player.Mark(kSpecialStories, code, call.now);
  }
}

/// How many of the running collect event's item the player holds; 0 while none runs.
int64_t CountCollectItems(Call& call) {
  const Json collect = RunUserAction("user/eventstatus", call)["collect"];
  if (collect.Elements().empty()) return 0;
  const Json& code = collect.Elements().front()["event_cd"];
  const Json& events = call.ReadContent("data/events/collect.json")["event_list"];
  const auto event = FindRowIn(events, "event_cd", code);
  return event ? CountOwned(call, Goods::Item, event->GetAsString("item_cd")) : 0;
}

/// The event whose parameter the reply reports: that of the row's goods, else of its item's.
std::string FindReportedEvent(Call& call, const ShopOffer& offer) {
  if (!offer.row.GetAsString("event_cd").empty()) return FindGoodsEvent(call, offer.row);
  const auto item = call.FindRow("item/mst", "item_cd", offer.row.GetAsString("item_cd"));
  return FindGoodsEvent(call, item ? *item : offer.row);
}

JsonObject ReportPurchase(Call& call, const ShopOffer& offer) {
  const JsonObject status = GetEffectStatus(call, FindReportedEvent(call, offer));
  const std::string itemCode = offer.row.GetAsString("item_cd");
  return {{"point", status["point"]},
          {"gold", status["gold"]},
          {"item_cd", itemCode},
          {"item_count", CountOwned(call, Goods::Item, itemCode)},
          {"user_avatar_id",
           offer.isAvatar ? Json(FindNewestPiece(call, offer.row.GetAsString("avatar_item_cd")))
                          : Json("")},
          {"avatar_p", RunUserAction("user/status", call)["avatar_point"]},
          {"minigame_p", status["minigame_point"]},
          {"stamina_p", status["stamina_point"]},
          {"love_p1", status["love_p_a"]},
          {"love_p2", status["love_p_b"]},
          {"room_avatar_max", status["room_avatar_max"]},
          {"scenario_event_parameter", status["scenario_event_parameter"]},
          {"collect_event_parameter", CountCollectItems(call)},
          {"substitute_list", JsonArray()}};
}

/// Checks everything before paying; a refusal later undoes the whole batch anyway.
Json BuyItem(Call& call) {
  const std::string code = call.GetText("shop_item_cd");
  const int64_t count = call.GetNumber("buy_count");
  if (count < 1 || count > kMostInOnePurchase) throw Refusal::BadParameters("a bad buy_count");
  const auto offer = ShopOffer::Find(call, code);
  if (!offer) throw Refusal::BadParameters("no shop item " + code);
  if (!offer->IsOnSale(call.now)) throw kCannotBuy;
  RequireWithinLimits(call, *offer, count);
  PayFor(call, *offer, count, call.GetNumber("buy_type"));
  if (offer->isAvatar) {
    DeliverAvatar(call, *offer, call.GetNumber("buy_closet_flg") == 1);
  } else if (offer->isBundle) {
    DeliverBundle(call, offer->row, count);
  } else {
    DeliverRow(call, *offer, count);
  }
  RecordPurchase(call, *offer, count);
  return ReportPurchase(call, *offer);
}

/// The player's purchases of every limited row.
Json ListLimits(Call& call) {
  JsonArray limits;
  for (const Json& row : call.Master("shop/item").Elements()) {
    const auto offer = ShopOffer::Find(call, row.Members().GetAsString("shop_item_cd"));
    if (!offer || offer->buyLimit == ShopOffer::kNoLimit) continue;
    limits.push_back(JsonObject{{"shop_item_cd", offer->code},
                                {"constraint_type", offer->constraintType},
                                {"buy_count", CountBought(call, *offer)},
                                {"buy_limit", offer->buyLimit}});
  }
  return JsonObject{{"shop_list", limits}};
}

JsonObject DescribeBundle(const Call& call, const JsonObject& bundle) {
  const auto offer = ShopOffer::Find(call, bundle.GetAsString("shop_item_cd"));
  return {{"item_cd", bundle["item_cd"]},
          {"combinedsale_item_cd", bundle["combinedsale_item_cd"]},
          {"start", bundle.GetAsLong("start")},
          {"end", bundle.GetAsLong("end")},
          {"buy_count", offer ? CountBought(call, *offer) : 0},
          {"buy_limit", bundle.GetAsLong("buy_limit", ShopOffer::kNoLimit)}};
}

/// The running sales of one kind: 0 the set sales, 1 the scenario sales.
Json ListSales(Call& call) {
  const int64_t kind = call.GetNumber("sale_mst_type");
  JsonArray sales;
  for (const Json& each : call.Master("shop/combinedsale").Elements()) {
    const JsonObject sale = each.Members();
    const int64_t end = sale.GetAsLong("end");
    if (sale.GetAsLong("sale_mst_type") != kind || call.now < sale.GetAsLong("start")) continue;
    if (end != 0 && call.now >= end) continue;
    JsonArray bundles;
    for (const JsonObject& bundle : sale.GetAsArray("combinedsale_item_list")) {
      bundles.push_back(DescribeBundle(call, bundle));
    }
    sales.push_back(JsonObject{{"combinedsale_cd", sale["combinedsale_cd"]},
                               {"start", sale.GetAsLong("start")},
                               {"end", end},
                               {"combinedsale_item_list", bundles}});
  }
  return JsonObject{{"combinedsale_list", sales}};
}

/// Each scenario event with the player's parameter in it, and each collect event with the items of
/// it that she holds.
void AddEventParameters(Call& call, JsonObject& data) {
  JsonArray scenario = data["scenario"].Elements();
  for (Json& event : scenario) {
    const std::string code = event["event_cd"].AsString().GetOrElse("");
    event.MakeObject()["event_parameter"] = events::GetEventParameter(call.player, code);
  }
  data.Set("scenario", scenario);
  JsonArray collect = data["collect"].Elements();
  if (collect.empty()) return;
  const Json& events = call.ReadContent("data/events/collect.json")["event_list"];
  for (Json& event : collect) {
    const auto found = FindRowIn(events, "event_cd", event["event_cd"]);
    const int64_t held = found ? CountOwned(call, Goods::Item, found->GetAsString("item_cd")) : 0;
    event.MakeObject()["collect_event_parameter"] = held;
  }
  data.Set("collect", collect);
}

const UserAction kBuy("shop/buyitem", BuyItem);
const MasterAction kRows("shop/item", ListShopRows);
const UserAction kLimits("shop/getlimititem", ListLimits);
const UserAction kSales("shop/listcombinedsale", ListSales);
const ReplyExtension kEventParameter("user/eventstatus", AddEventParameters);

}  // namespace
}  // namespace meridian::server
