/*
 * Stores the sale scene's shared data and fills a sale with pictures and style from its package.
 * The package has to be loaded before anything is read from it. Each file is found by the sale's
 * code, and the results are written straight into the sale or item that the caller passes.
 */
#include "scenes/shop/scenario_sale/scenariosale_communicator.h"

#include "resources/resource_data_manager.h"

namespace meridian::scenario_sale {

MERIDIAN_COMPONENT(ScenariosaleCommunicator);
MERIDIAN_COMPONENT(ScenariosaleResourceLoader);

void ScenariosaleCommunicator::SetMaster(JsonObject presentMst, RowsByCode itemMst,
                                         RowsByCode cardMst) {
  PresentMst = std::move(presentMst);
  ItemMst = std::move(itemMst);
  CardMst = std::move(cardMst);
}

// Only the two paying balances are taken from the reply.
void ScenariosaleCommunicator::UpdateUserStatusByShopBuyItem(const shop::ShopBuyItem& shopBuyItem) {
  UserStatus.point = shopBuyItem.point;
  UserStatus.gold = shopBuyItem.gold;
}

Task<bool> ScenariosaleResourceLoader::LoadResource() {
  co_return co_await LoadPackage({_package});
}

// The pictures are loaded one after another, each awaited before the next begins.
Routine ScenariosaleResourceLoader::LoadTextures(scenario_sale::ShopScenariosale& sale) {
  co_await LoadBackgroundTexture(sale);
  co_await LoadDigestTexture(sale);
  co_await LoadDummyTexture(sale);
}

Routine ScenariosaleResourceLoader::LoadBackgroundTexture(scenario_sale::ShopScenariosale& sale) {
  sale.background = co_await _package.LoadTexture(sale.combinedsaleCd + "/background.png");
}

Routine ScenariosaleResourceLoader::LoadDigestTexture(scenario_sale::ShopScenariosale& sale) {
  sale.digest = co_await _package.LoadTexture(sale.combinedsaleCd + "/digest.png");
}

Routine ScenariosaleResourceLoader::LoadDummyTexture(scenario_sale::ShopScenariosale& sale) {
  sale.thumbnailDummy =
      co_await _package.LoadTexture(sale.combinedsaleCd + "/thumbnails/DUMMY.png");
}

Routine ScenariosaleResourceLoader::LoadStyleData(scenario_sale::ShopScenariosale& sale) {
  // The text may be missing or may fail to parse; both end as an empty object, so the style's
  // fields are still set.
  const auto text = co_await _package.LoadString(sale.combinedsaleCd + "/style.json");
  // Without a readable style, every colour is transparent black, as for an empty one.
  ParseStyleJson(text ? Json::TryParseObject(*text).GetOrElse({}) : JsonObject(), sale);
}

// The code is taken by value because the routine may be suspended while it loads; the item is a
// reference and has to outlive that wait.
Routine ScenariosaleResourceLoader::LoadItemTexture(std::string combinedsaleCd, SaleItem& item) {
  item.thumbnail = co_await _package.LoadTexture(combinedsaleCd + "/thumbnails/" +
                                                 item.combinedsaleItemCd + ".png");
}

}  // namespace meridian::scenario_sale
