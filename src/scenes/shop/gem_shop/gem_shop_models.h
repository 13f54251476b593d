#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/callback.h"

// The products of the gem shop and the 48-hour pack, as "shop/listbillingproduct" lists them.
namespace meridian {

class Sprite;

struct BillingProduct {
  static BillingProduct FromJson(const JsonObject& row);
  /// In the server's order; a list without "billingproducts" is empty.
  static std::vector<BillingProduct> ListFrom(const JsonObject& data);

  /// The 48-hour pack goes by a name that the shop knows it by, and shows one of its own.
  bool IsStarterPack() const;
  /// What the player reads: the product's name, or the pack's.
  std::string Title() const;

  std::string BillingProductCd;
  std::string ProductName;
  int32_t FreeQuantity = 0;
  int32_t Quantity = 0;
  int32_t Price = 0;
  int32_t Priority = 0;
  std::string Description;
  std::string Inapp;
};

/// The first product whose store id is exactly `inapp`, over the whole list.
const BillingProduct* FindByInapp(const std::vector<BillingProduct>& products,
                                  const std::string& inapp);
const BillingProduct* FindByCode(const std::vector<BillingProduct>& products,
                                 const std::string& code);

/// One row of a screen that sells products: a product, or the picture above a sale.
struct GemShopData {
  GemShopData() = default;
  GemShopData(BillingProduct product, bool isSaleDisp, bool isGoTo);

  void OnButton() const { Callback_(*this); }

  std::string Picture;
  std::string Title;
  std::string Description;
  BillingProduct Billing;
  bool IsSaleDisp = false;
  bool IsGoTo = false;
  Callback<const GemShopData&> Callback_;
};

}  // namespace meridian
