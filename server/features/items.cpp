#include "server/core/wallet.h"
#include "server/features/shop/item_effects.h"

// The items that a player holds, and their use.
namespace meridian::server {
namespace {

const Refusal kUseLimit{"1206", "ItemUseLimitError"};

Json ListItems(Call& call) {
  JsonArray items;
  for (const auto& [code, held] : GetOwned(call, Goods::Item)) {
    items.push_back(JsonObject{{"item_cd", code}, {"item_count", held["count"]}});
  }
  return JsonObject{{"item_list", items}};
}

bool IsInUsePeriod(const Call& call, const JsonObject& item) {
  const int64_t end = item.GetAsLong("use_end");
  return item.GetAsLong("use_start") <= call.now && (end == 0 || call.now < end);
}

/// The whole use is refused when one item of it could not take effect.
Json UseItems(Call& call) {
  const std::string code = call.GetText("item_cd");
  const int64_t count = call.GetNumber("item_count");
  if (count < 1) throw Refusal::BadParameters("item_count must be positive");
  const auto item = call.FindRow("item/mst", "item_cd", code);
  if (!item) throw Refusal::BadParameters("no item " + code);
  const std::string category = item->GetAsString("category_cd");
  if (!HasEffect(category)) throw Refusal::BadParameters(code + " cannot be used");

  const int64_t limit = item->GetAsLong("use_limit");
  if ((limit > 0 && count > limit) || !IsInUsePeriod(call, *item)) throw kUseLimit;
  Take(call, Goods::Item, code, count);
  // A love item used with little room left fills the love points up to their cap, as the item
  // box offers it while there is any room.
  ApplyEffect(call, *item, item->GetAsLong("item_effect"), count, kUseLimit, AtCap::Fill);

  JsonObject reply = GetEffectStatus(call, FindGoodsEvent(call, *item));
  reply.Set("item_cd", code);
  reply.Set("item_count", CountOwned(call, Goods::Item, code));
  reply.Set("clothes_max", call.player.GetNumber("room_avatar_max"));
  return reply;
}

const UserAction kList("item/list", ListItems);
const UserAction kUse("item/use", UseItems);

}  // namespace
}  // namespace meridian::server
