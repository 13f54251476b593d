/*
 * Declares the scene's shared store and the loader that fills its sale. The scene's controller
 * puts the parsed sale into the store, then hands that same sale to the loader, which adds to it
 * in place.
 */
#pragma once

#include "foundation/json/json_rows.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/scenario_sale/scenariosale_models.h"

namespace meridian::scenario_sale {

/// Holds the sale that the scene shows, with the masters that its result needs.
class ScenariosaleCommunicator : public Component {
 public:
  void SetMaster(JsonObject presentMst, RowsByCode itemMst, RowsByCode cardMst);
  void UpdateUserStatusByShopBuyItem(const shop::ShopBuyItem& shopBuyItem);

  // Empty until a sale has been found, so test it before use. The member hides the type of the
  // same name within this class, hence the namespace in front.
  Option<scenario_sale::ShopScenariosale> ShopScenariosale;
  std::string Code;
  shop::UserStatus UserStatus;
  JsonObject PresentMst;
  // Keyed by "item_cd", as the cards below are.
  RowsByCode ItemMst;
  RowsByCode CardMst;
};

/// Reads the sale's pictures and style from its package.
class ScenariosaleResourceLoader : public Component {
 public:
  Task<bool> LoadResource();
  // The sale is held by reference across the loads, so it must not be replaced before they end.
  Routine LoadTextures(scenario_sale::ShopScenariosale& sale);
  Routine LoadBackgroundTexture(scenario_sale::ShopScenariosale& sale);
  Routine LoadDigestTexture(scenario_sale::ShopScenariosale& sale);
  Routine LoadDummyTexture(scenario_sale::ShopScenariosale& sale);
  Routine LoadStyleData(scenario_sale::ShopScenariosale& sale);
  Routine LoadItemTexture(std::string combinedsaleCd, SaleItem& item);
  const PackageTextureShopScenariosale& GetPackage() const { return _package; }

 private:
  PackageTextureShopScenariosale _package;
};

}  // namespace meridian::scenario_sale
