#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

// The card shop: the stills that the player has seen, and the offers that it announces as new.
namespace meridian::server {
namespace {

constexpr char kReadNotices[] = "cardshop_read";

/// Written by content/shop_front; the same for every player.
const Json& GetNotices(const Call& call) {
  return call.ReadContent("data/shop/cardshop_notices.json");
}

Json ListStills(Call& call) {
  JsonArray stills;
  for (const auto& [code, entry] : call.player.Table("stills")) {
    stills.push_back(
        JsonObject{{"still_cd", code}, {"read_flg", entry["read_flg"].AsLong().GetOrElse(0)}});
  }
  return JsonObject{{"still_list", std::move(stills)}};
}

/// The announcements that have begun and that the player has not opened yet.
JsonArray ListUnreadNotices(Call& call) {
  JsonArray notices;
  for (const Json& notice : GetNotices(call).Elements()) {
    const std::string code = notice["card_cd"].AsString().GetOrElse("");
    if (code.empty() || notice["start"].AsLong().GetOrElse(0) > call.now) continue;
    if (call.player.HasMarked(kReadNotices, code)) continue;
    if (CountOwned(call, Goods::Card, code) > 0) continue;
    notices.push_back(JsonObject{{"card_cd", code}});
  }
  return notices;
}

Json GetShopNotices(Call& call) {
  return JsonObject{{"cardshop_notice_list", ListUnreadNotices(call)}};
}

/// The badge counts only the new offers that the player can see: those of a still already seen.
int64_t CountNewOffers(Call& call) {
  int64_t count = 0;
  const JsonObject& stills = call.player.Table("stills");
  for (const Json& notice : ListUnreadNotices(call)) {
    const auto card = call.FindRow("card/mst", "card_cd", notice["card_cd"]);
    if (card && stills.Contains(card->GetAsString("still_cd"))) ++count;
  }
  return count;
}

/// Harmless when repeated, as after a lost reply.
Json ReadShopNotice(Call& call) {
  const std::string code = call.GetText("card_cd");
  if (!FindRowIn(GetNotices(call), "card_cd", code)) {
    throw Refusal::BadParameters("no card shop notice for " + code);
  }
  call.player.Mark(kReadNotices, code, call.now);
  return JsonObject();
}

const UserAction kStills("still/list", ListStills);
const UserAction kGet("cardshop/get", GetShopNotices);
const UserAction kRead("cardshop/read", ReadShopNotice);

const ReplyExtension kBadge("user/badge", [](Call& call, JsonObject& badges) {
  badges.Set("cardshop", CountNewOffers(call));
});

/// Has seen every still that a card of the shop belongs to, and has the money to buy a few.
const PreparedPlayer kCollector("card_collector", "after_tutorial", [](Call& call) {
  JsonObject& stills = call.player.Table("stills");
  for (const Json& card : call.Master("card/mst").Elements()) {
    const std::string still = card["still_cd"].AsString().GetOrElse("");
    if (still.empty() || !card.Members().Contains("shopinfo")) continue;
    stills.Set(still, JsonObject{{"still_cd", still}, {"read_flg", 1}});
  }
  Earn(call, Currency::Gold, 20000);
  Earn(call, Currency::Gems, 700);
});

}  // namespace
}  // namespace meridian::server
