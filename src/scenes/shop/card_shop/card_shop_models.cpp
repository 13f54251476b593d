/*
 * Turns the card shop's JSON into offers. The card masters and the player's own state are parsed
 * apart; BuildOffers then joins the two by still code and drops what is off sale or already owned.
 * The results can be sorted, narrowed to one character and summed up as filter choices. Apart from
 * SortOffers, which reorders its argument in place, these functions leave their input as it is and
 * return new values.
 */
#include "scenes/shop/card_shop/card_shop_models.h"

#include <algorithm>

#include "foundation/log.h"

namespace meridian::card_shop {

CardMst::ShopInfo::ShopInfo(const JsonObject& record)
    : visible(record.GetAsLong("visible")),
      shopItemCd(record.GetAsString("shop_item_cd")),
      itemName(record.GetAsString("item_name")),
      description(record.GetAsString("description")),
      pointPrice(record.GetAsLong("point_price")),
      goldPrice(record.GetAsLong("gold_price")),
      orderNo(record.GetAsLong("order_no")),
      start(record.GetAsLong("start")),
      end(record.GetAsLong("end")) {}

// The window is half open. With a start of 100 and an end of 200, a visible card is on sale at 100
// and at 199 but not at 200; with an end of 0 it stays on sale from 100 onwards.
bool CardMst::ShopInfo::IsOnSale(int64_t now) const {
  return visible == 1 && start <= now && (end == 0 || now < end);
}

CardMst::CardMst(const JsonObject& record)
    : document::Card(record), shopinfo(record.GetAsDictionary("shopinfo")) {}

CardList::CardList(const JsonObject& record)
    : cardCd(record.GetAsString("card_cd")), count(record.GetAsLong("count")) {}

// The thumbnail and the callback stay empty here; a list cell binds the callback on a copy of its
// own.
StillList::StillList(std::string stillCd, const CardMst& card, bool isNewCard)
    : stillCd(std::move(stillCd)),
      cardCd(card.CardCode),
      getSituation(card.GetSituation),
      rarity(card.Rarity),
      parameter(card.Parameter),
      charaCd(card.CharaCode),
      shopItemCd(card.shopinfo.shopItemCd),
      itemName(card.shopinfo.itemName),
      description(card.shopinfo.description),
      pointPrice(card.shopinfo.pointPrice),
      goldPrice(card.shopinfo.goldPrice),
      orderNo(card.shopinfo.orderNo),
      isNewCard(isNewCard) {}

void StillList::OnButton() const {
  if (callback) callback(*this);
}

ShopState ShopState::Read(const JsonObject& cards, const JsonObject& stills,
                          const JsonObject& notices) {
  ShopState state;
  for (const JsonObject& still : stills.GetAsArray<JsonObject>("still_list")) {
    // A vector, because the order of the stills becomes the order of the offers. The owned and new
    // cards are only asked for membership, so sets do.
    state.stillCodes.push_back(still.GetAsString("still_cd"));
  }
  for (const JsonObject& card : cards.GetAsArray<JsonObject>("cards")) {
    state.ownedCards.insert(CardList(card).cardCd);
  }
  for (const JsonObject& notice : notices.GetAsArray<JsonObject>("cardshop_notice_list")) {
    state.newCards.insert(notice.GetAsString("card_cd"));
  }
  return state;
}

std::vector<CardMst> ReadCardMasters(const std::vector<JsonObject>& rows) {
  std::vector<CardMst> masters;
  std::set<std::string> seen;
  for (const JsonObject& row : rows) {
    CardMst card(row);
    if (card.CardCode.empty()) {
      LogWarning("card shop: a card master row without a card code is left out");
      continue;
    }
    if (!seen.insert(card.CardCode).second) {
      LogWarning("card shop: the card {} is given twice; the first row stands", card.CardCode);
      continue;
    }
    masters.push_back(std::move(card));
  }
  return masters;
}

std::vector<StillList> BuildOffers(const ShopState& state, const std::vector<CardMst>& masters,
                                   int64_t now) {
  std::vector<StillList> offers;
  for (const std::string& stillCd : state.stillCodes) {
    // Only the first master of a still is looked at. If that card is owned or off sale, the still
    // gives no offer, even when a later master shares its code.
    const auto card = std::ranges::find(masters, stillCd, &CardMst::StillCode);
    if (card == masters.end()) continue;  // A still of a story, with no card of its own.
    if (!card->shopinfo.IsOnSale(now)) continue;
    if (state.ownedCards.contains(card->CardCode)) continue;
    offers.emplace_back(stillCd, *card, state.newCards.contains(card->CardCode));
  }
  return offers;
}

void SortOffers(std::vector<StillList>& offers) {
  std::ranges::stable_sort(offers, {}, &StillList::orderNo);
}

std::vector<StillList> FilterByChara(const std::vector<StillList>& offers,
                                     const std::string& charaCd) {
  if (charaCd == "0") return offers;
  std::vector<StillList> kept;
  std::ranges::copy_if(offers, std::back_inserter(kept),
                       [&](const StillList& offer) { return offer.charaCd == charaCd; });
  return kept;
}

std::vector<std::string> ListFilterChoices(const std::vector<StillList>& offers) {
  std::vector<std::string> codes;
  for (const StillList& offer : offers) {
    if (std::ranges::find(codes, offer.charaCd) == codes.end()) codes.push_back(offer.charaCd);
  }
  // Added last and without condition. Offers of "3", "1" and "3" give "3", "1", "0", and no offers
  // at all still give "0".
  codes.push_back("0");
  return codes;
}

}  // namespace meridian::card_shop
