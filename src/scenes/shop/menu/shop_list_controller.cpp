/*
 * Connects the shop menu's buttons to the scenes they open. Describe registers each handler under
 * a name, and a handler does nothing but call its target's ChangeScene without arguments, so the
 * menu keeps no state of its own.
 */
#include "scenes/shop/menu/shop_list_controller.h"

#include "scenes/avatar/avatar_entries.h"
#include "scenes/shop/card_shop/card_shop_scene.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/shop_entries.h"

namespace meridian {

MERIDIAN_COMPONENT(ShopListController);

void ShopListController::Describe(Schema<ShopListController>& schema) {
  using Self = ShopListController;
  schema.Handler("GoToGemShop", &Self::GoToGemShop);
  schema.Handler("GoToCombinedsale", &Self::GoToCombinedsale);
  schema.Handler("GoToItemShop", &Self::GoToItemShop);
  schema.Handler("GoToCardShop", &Self::GoToCardShop);
  schema.Handler("GoToMyAvatarShop", &Self::GoToMyAvatarShop);
  schema.Handler("GoToPartnerAvatarShop", &Self::GoToPartnerAvatarShop);
}

// No param is passed, so OnPressBackButton stays empty. A build whose version contains "3razid"
// lands in the web shop from here.
void ShopListController::GoToGemShop() { GemShopRootController::ChangeScene(); }
void ShopListController::GoToCombinedsale() { CombinedsaleEntry::ChangeScene(); }
void ShopListController::GoToItemShop() { ItemShopEntry::ChangeScene(); }
void ShopListController::GoToCardShop() { CardShopScene::ChangeScene(); }
void ShopListController::GoToMyAvatarShop() { MyAvatarShopEntry::ChangeScene(); }
void ShopListController::GoToPartnerAvatarShop() { PartnerAvatarShopEntry::ChangeScene(); }

}  // namespace meridian
