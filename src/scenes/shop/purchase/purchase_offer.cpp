/*
 * Holds the price arithmetic of an offer and turns it into texts and before and after rows. An
 * offer is paid in a single currency, and the unit price, balance check, total and paid row all
 * derive from that one choice. CountChoices bounds the picker before the purchase and IsShort
 * checks the picked count. Rows made before a purchase add to the current status, while those made
 * after it subtract from the new one.
 */
#include "scenes/shop/purchase/purchase_offer.h"

#include <algorithm>
#include <map>

#include "foundation/text/game_formats.h"
#include "ui/localize.h"

namespace meridian::shop {

// Any gem price decides for gems, even beside a gold price: 5 gems and 100 gold is sold for 5
// gems. An offer with neither price counts as gold at 0.
PayingCurrency PurchaseOffer::GetCurrency() const {
  return pointPrice != 0 ? PayingCurrency::Gems : PayingCurrency::Gold;
}

int64_t PurchaseOffer::GetUnitPrice() const {
  return GetCurrency() == PayingCurrency::Gems ? pointPrice : goldPrice;
}

int64_t GetBalance(const UserStatus& status, PayingCurrency currency) {
  return currency == PayingCurrency::Gems ? status.point : status.gold;
}

int64_t CountChoices(const PurchaseOffer& offer, const UserStatus& status) {
  const int64_t price = offer.GetUnitPrice();
  // A price of 0 gives no choices and avoids dividing by zero. With a price of 300 and a balance
  // of 1000, 3 are affordable; a cap of 5 leaves 3 and a cap of 2 leaves 2. A negative cap ends as
  // 0.
  const int64_t affordable = price > 0 ? GetBalance(status, offer.GetCurrency()) / price : 0;
  return std::max<int64_t>(std::min(offer.countCap, affordable), 0);
}

bool IsShort(const PurchaseOffer& offer, const UserStatus& status, int64_t count) {
  // Having exactly the total is enough: 900 covers 3 at 300, while 899 is short.
  return GetBalance(status, offer.GetCurrency()) < offer.GetUnitPrice() * count;
}

std::string FormatPrice(PayingCurrency currency, int64_t amount) {
  if (currency == PayingCurrency::Gems) {
    return formats::Labelled(Localize("POINT_LABEL"),
                             Localize("NUM_MAGICKSTONE_WITH_UNIT", amount));
  }
  return formats::Labelled(Localize("GOLD_LABEL"), Localize("NUM_GOLD_WITH_UNIT", amount));
}

std::string PurchaseOffer::FormatTotal(int64_t count) const {
  const int64_t total = GetUnitPrice() * count;
  if (totalKey.empty()) return FormatPrice(GetCurrency(), total);
  return Localize(totalKey, formats::Amount(total));
}

ValueChange GetPaidChange(const PurchaseOffer& offer, const UserStatus& after, int64_t count,
                          const std::string& goldTitleKey) {
  const bool gems = offer.GetCurrency() == PayingCurrency::Gems;
  const int64_t balance = GetBalance(after, offer.GetCurrency());
  // The balance before is worked back from the one after: 400 left after buying 2 at 300 shows as
  // 1000 to 400. goldTitleKey has no effect on a gem offer.
  return {Localize(gems ? "GEM" : goldTitleKey), balance + offer.GetUnitPrice() * count, balance};
}

std::string GetStatusName(const std::string& field) {
  static const std::map<std::string, std::string> kNames{
      {"remainTickets", "STORY_TICKET"},
      {"staminaPoint", "STAMINA_POINT"},
      {"minigamePoint", "MINIGAME_POINT"},
      {"lovePA", "LOVE_POINT_A"},
      {"lovePB", "LOVE_POINT_B"},
      {"scenarioEventParameter", "SCENARIO_EVENT_EVENT_PARAMETER"},
      {"gachaPoint", "GACHA_MEDAL"},
      {"roomAvatarMax", "ROOM_AVATAR_MAX"},
      {"userItemCount", "USER_ITEM_COUNT"},
  };
  const auto found = kNames.find(field);
  // An unlisted field shows its raw name, so a new field needs an entry above to get a localized
  // title.
  return found == kNames.end() ? field : Localize(found->second);
}

// Each field rises by the same effect: 20 with an effect of 10 and a count of 3 gives 20 to 50. No
// upper limit is applied.
std::vector<ValueChange> RaiseFields(const std::vector<std::string>& fields,
                                     const UserStatus& status, int64_t effect, int64_t count) {
  std::vector<ValueChange> rows;
  for (const std::string& field : fields) {
    const int64_t before = status.GetValue(field);
    rows.push_back({GetStatusName(field), before, before + effect * count});
  }
  return rows;
}

// The counterpart for a status that already includes the purchase: 50 with the same effect and
// count gives 20 to 50. Passing the status from before would shift both numbers down.
std::vector<ValueChange> RaisedFields(const std::vector<std::string>& fields,
                                      const UserStatus& after, int64_t effect, int64_t count) {
  std::vector<ValueChange> rows;
  for (const std::string& field : fields) {
    const int64_t value = after.GetValue(field);
    rows.push_back({GetStatusName(field), value - effect * count, value});
  }
  return rows;
}

}  // namespace meridian::shop
