#include "server/core/action.h"

// What the shop menu asks of the gem shop: only whether gems are on sale. The products themselves
// belong to the gem shop.
namespace meridian::server {
namespace {

/// Written by content/shop_front: the periods of the sales of gems, as {"start", "end"}.
bool IsGemSaleRunning(const Call& call) {
  for (const Json& sale : call.ReadContent("data/shop/gem_sales.json").Elements()) {
    const int64_t start = sale["start"].AsLong().GetOrElse(0);
    const int64_t end = sale["end"].AsLong().GetOrElse(0);
    if (start <= call.now && (end == 0 || call.now < end)) return true;
  }
  return false;
}

Json ListBillingProducts(Call& call) {
  return JsonObject{{"sale_flg", IsGemSaleRunning(call) ? 1 : 0}};
}

const UserAction kBillingProducts("shop/listbillingproduct", ListBillingProducts);

}  // namespace
}  // namespace meridian::server
