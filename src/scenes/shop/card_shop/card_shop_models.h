#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"
#include "platform/scene/callback.h"

namespace meridian {
class Texture;
}

// The card shop's offers: the cards that belong to stills the player has seen and that the player
// does not own yet, one card to an offer.
namespace meridian::card_shop {

/// The number of offers on a page.
struct CardShopConfig {
  static constexpr int ListMaxCountPerPage = 20;
};

/// A row of "card/mst" with the offer of the card shop.
struct CardMst : document::Card {
  /// The offer of one card, under its "shopinfo".
  struct ShopInfo {
    explicit ShopInfo(const JsonObject& record = {});

    /// 1 is offered; any other value is not.
    int64_t visible;
    std::string shopItemCd;
    std::string itemName;
    std::string description;
    /// 0 when the card is not sold for gems.
    int64_t pointPrice;
    int64_t goldPrice;
    int64_t orderNo;
    int64_t start;
    /// Exclusive; 0 for no end.
    int64_t end;

    bool IsOnSale(int64_t now) const;
  };

  explicit CardMst(const JsonObject& record = {});

  ShopInfo shopinfo;
};

/// One card that the player owns. Its count is not looked at: owning it at all is enough.
struct CardList {
  explicit CardList(const JsonObject& record = {});

  std::string cardCd;
  int64_t count;
};

/// One offer as the list shows it: a still of the player's joined with the card of that still.
struct StillList {
  StillList(std::string stillCd, const CardMst& card, bool isNewCard);

  /// Sold for gems when its gem price is not 0, else for gold.
  bool IsPointItem() const { return pointPrice != 0; }
  int64_t GetPrice() const { return IsPointItem() ? pointPrice : goldPrice; }
  /// Runs `callback` with the offer itself, when there is one.
  void OnButton() const;

  std::string stillCd;
  std::string cardCd;
  std::string getSituation;
  int64_t rarity;
  int64_t parameter;
  std::string charaCd;
  std::string shopItemCd;
  std::string itemName;
  std::string description;
  int64_t pointPrice;
  int64_t goldPrice;
  int64_t orderNo;
  std::shared_ptr<Texture> thumbnail;
  bool isNewCard;
  float height = 230;
  Callback<const StillList&> callback;
};

/// What one load of the player's side brings.
struct ShopState {
  /// From "card/list", "still/list" and "cardshop/get" of one user reply.
  static ShopState Read(const JsonObject& cards, const JsonObject& stills,
                        const JsonObject& notices);

  std::vector<std::string> stillCodes;
  std::set<std::string> ownedCards;
  std::set<std::string> newCards;
};

/// The rows of "card/mst". A row without a card code is left out and logged, and so is a second
/// row of one code.
std::vector<CardMst> ReadCardMasters(const std::vector<JsonObject>& rows);

/// The offers in the order of the player's stills, without their pictures. Each still gives the
/// card of the first master row of that still, when it is offered at `now` and not owned.
std::vector<StillList> BuildOffers(const ShopState& state, const std::vector<CardMst>& masters,
                                   int64_t now);
/// By their order number; ties keep their order.
void SortOffers(std::vector<StillList>& offers);

/// "0" keeps them all.
std::vector<StillList> FilterByChara(const std::vector<StillList>& offers,
                                     const std::string& charaCd);
/// The keepers of the offers, in the order they first appear, and "0" for all of them.
std::vector<std::string> ListFilterChoices(const std::vector<StillList>& offers);

}  // namespace meridian::card_shop
