#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scenes/shop/purchase/user_status.h"

// The rules of one purchase that every shop shares. The shops differ only in the data they give.
namespace meridian::shop {

/// The value of "buy_type": the one currency that a purchase pays.
enum class PayingCurrency { Gems = 1, Gold = 2 };

/// A before and after row of a dialog.
struct ValueChange {
  std::string title;
  int64_t before = 0;
  int64_t after = 0;

  bool operator==(const ValueChange&) const = default;
};

/// What is bought, as the purchase dialog shows it.
struct PurchaseOffer {
  /// The text of the price of a whole count: the key's text with the total's grouped digits, or
  /// the currency's amount when the key is empty.
  std::string FormatTotal(int64_t count) const;

  /// A row whose gem price is not 0 is sold for gems, any other for gold.
  PayingCurrency GetCurrency() const;
  int64_t GetUnitPrice() const;

  std::string shopItemCd;
  std::string name;
  std::string description;
  int64_t pointPrice = 0;
  int64_t goldPrice = 0;
  /// The most that the offer's own limits let one purchase take: the one-time limit, what is left
  /// of a purchase limit, room in the bag, room below a status cap. Below 1 it cannot be bought.
  int64_t countCap = 1;
  /// A notice under the description, such as the limit of a set-sale bundle.
  std::string notice;
  /// A question above the buttons, such as the card shop's "buy this card for gems?".
  std::string confirm;
  /// Shown sold out: only the close button stays.
  bool isSoldOut = false;
  /// Names the dialog's total, such as the closet's "CONSUME_COUNT_UNIT".
  std::string totalKey;
};

/// The counts that the picker offers: 1 to the offer's cap or what the paying balance covers,
/// whichever is smaller. Fewer than 2 fix the count at 1.
int64_t CountChoices(const PurchaseOffer& offer, const UserStatus& status);
/// Only the paying currency is looked at: a gem offer is never short of gold.
bool IsShort(const PurchaseOffer& offer, const UserStatus& status, int64_t count);
int64_t GetBalance(const UserStatus& status, PayingCurrency currency);

/// The unit price as the dialogs write it, "寶石 30 個".
std::string FormatPrice(PayingCurrency currency, int64_t amount);
/// The row of the paid currency in a finish dialog, from the balance after the purchase.
ValueChange GetPaidChange(const PurchaseOffer& offer, const UserStatus& after, int64_t count,
                          const std::string& goldTitleKey = "GOLD");

/// Rows that go up by `effect` apiece: a status field's preview before buying or using.
std::vector<ValueChange> RaiseFields(const std::vector<std::string>& fields,
                                     const UserStatus& status, int64_t effect, int64_t count);
/// The same once done: the status already holds the new values.
std::vector<ValueChange> RaisedFields(const std::vector<std::string>& fields,
                                      const UserStatus& after, int64_t effect, int64_t count);
/// The title of a status field's row, such as "STAMINA_POINT"'s text for "staminaPoint".
std::string GetStatusName(const std::string& field);

}  // namespace meridian::shop
