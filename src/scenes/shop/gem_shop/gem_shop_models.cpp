/*
 * Reads the billing products out of a reply, finds single ones by store id or product code, and
 * prepares the texts of a shop row. The starter pack is told apart by its product name alone and
 * shown under a localized title.
 */
#include "scenes/shop/gem_shop/gem_shop_models.h"

#include "ui/localize.h"

namespace meridian {
namespace {

constexpr char kStarterPack[] = "ravuviz";

}  // namespace

BillingProduct BillingProduct::FromJson(const JsonObject& row) {
  // The values follow the order in which the struct declares its members, so a member moved there
  // has to move here too.
  return {row.GetAsString("billing_product_cd"),
          row.GetAsString("product_name"),
          static_cast<int32_t>(row.GetAsLong("free_quantity")),
          static_cast<int32_t>(row.GetAsLong("quantity")),
          static_cast<int32_t>(row.GetAsLong("price")),
          static_cast<int32_t>(row.GetAsLong("priority")),
          row.GetAsString("description"),
          row.GetAsString("inapp")};
}

std::vector<BillingProduct> BillingProduct::ListFrom(const JsonObject& data) {
  std::vector<BillingProduct> products;
  for (const JsonObject& row : data.GetAsArray("billingproducts")) {
    products.push_back(FromJson(row));
  }
  return products;
}

bool BillingProduct::IsStarterPack() const { return ProductName == kStarterPack; }

std::string BillingProduct::Title() const {
  return IsStarterPack() ? Localize("NEW48_PACK_NAME") : ProductName;
}

// The pointer leads into `products` and holds only while that vector lives unchanged; it is null
// when nothing matches.
const BillingProduct* FindByInapp(const std::vector<BillingProduct>& products,
                                  const std::string& inapp) {
  for (const BillingProduct& product : products) {
    if (product.Inapp == inapp) return &product;
  }
  return nullptr;
}

const BillingProduct* FindByCode(const std::vector<BillingProduct>& products,
                                 const std::string& code) {
  for (const BillingProduct& product : products) {
    if (product.BillingProductCd == code) return &product;
  }
  return nullptr;
}

// Title and Description are declared before Billing and so are set before the product is moved.
// Declaring Billing first would leave them reading a moved-from product.
GemShopData::GemShopData(BillingProduct product, bool isSaleDisp, bool isGoTo)
    : Title(product.Title()),
      Description(Localize("GEM_SHOP_01", product.Price)),
      Billing(std::move(product)),
      IsSaleDisp(isSaleDisp),
      IsGoTo(isGoTo) {}

}  // namespace meridian
