#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/json/json_rows.h"
#include "foundation/option.h"
#include "platform/scene/math.h"
#include "scenes/shop/purchase/user_status.h"

namespace meridian {
class Texture;
}

// A scenario sale: bundles tied to one story, each bought once or several times, for a while.
namespace meridian::scenario_sale {

struct ShopScenariosale {
  /// One bundle of the sale.
  struct CombinedsaleItemList {
    /// One thing that the bundle holds.
    struct PresentList {
      explicit PresentList(const JsonObject& record = {});

      std::string presentCd;
      int64_t orderNo;
      std::string itemName;
      std::string description;
    };

    /// `data` from the player's sale, `master` of the same bundle code.
    CombinedsaleItemList(const JsonObject& data, const JsonObject& master);

    /// Sold for gems when its gem price is not 0, else for gold.
    bool IsPointItem() const { return pointPrice != 0; }
    int64_t GetPrice() const { return IsPointItem() ? pointPrice : goldPrice; }
    bool HasLimit() const { return buyLimit >= 0; }
    bool IsSoldOut() const { return HasLimit() && buyCount >= buyLimit; }
    /// On sale at `now`: a bundle, unlike its sale, has no open end.
    bool IsShown(int64_t now) const;

    std::string itemCd;
    std::string combinedsaleItemCd;
    int64_t start;
    int64_t end;
    int64_t buyCount;
    /// Negative for no limit.
    int64_t buyLimit;
    /// Seconds after `start`; 0 for none.
    int64_t limitTime;
    std::string itemName;
    std::string shopItemCd;
    int64_t goldPrice;
    int64_t pointPrice;
    std::string description;
    int64_t orderNo;
    int64_t oneTimeLimitCount;
    /// Special stories, stills, letters, then other presents, by their order number.
    std::vector<PresentList> presentList;
    std::shared_ptr<Texture> thumbnail;
  };

  /// `data` is the player's record of the sale, `master` the sale's master.
  ShopScenariosale(const JsonObject& data, const JsonObject& master);

  std::string combinedsaleCd;
  int64_t start;
  int64_t end;
  std::string saleName;
  std::string description;
  Color descriptionColor = Color::Black();
  std::string digestTicketCd;
  std::string bgmCd;
  std::string appealText;
  Color appealTextColor = Color::White();
  Color appealTextBgColor = Color::Black();
  std::shared_ptr<Texture> background;
  std::shared_ptr<Texture> digest;
  std::shared_ptr<Texture> thumbnailDummy;
  std::vector<CombinedsaleItemList> combinedsaleItemList;
};

using SaleItem = ShopScenariosale::CombinedsaleItemList;

/// Finds the sale `code`: its master (at any time) and the player's record, running at `now`.
/// Empty when either is missing, as for a sale that has ended since the link to it was shown.
Option<ShopScenariosale> FindSale(const std::string& code, const std::vector<JsonObject>& masters,
                                  const std::vector<JsonObject>& records, int64_t now);

/// Sets the colours and the appeal of "style.json". Every colour is written: a missing one is
/// transparent black.
void ParseStyleJson(const JsonObject& style, ShopScenariosale& sale);

/// The bundles that the carousel shows at `now`, in their order.
std::vector<const SaleItem*> ListShownItems(const ShopScenariosale& sale, int64_t now);

/// Most units in one purchase of a bundle without a limit.
constexpr int64_t kNonLimitPurchaseMax = 30;
/// The most units that one purchase may take, before what the balance covers: the one-time
/// limit, and what is left of the bundle's limit or else `kNonLimitPurchaseMax`.
int64_t GetCountCap(const SaleItem& item);

/// A line for each present that was given as another: the card's name and the count given.
std::vector<std::pair<std::string, int64_t>> ListExchanges(const shop::ShopBuyItem& reply,
                                                           const JsonObject& presentMst,
                                                           const RowsByCode& cardMst);

}  // namespace meridian::scenario_sale
