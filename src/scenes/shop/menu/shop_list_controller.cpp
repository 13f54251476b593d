#include "scenes/shop/menu/shop_list_controller.h"

#include "scenes/avatar/my_avatar_shop_scene.h"
#include "scenes/avatar/partner_avatar_shop_scene.h"
#include "scenes/shop/card_shop/card_shop_scene.h"
#include "scenes/shop/combinedsale_controller.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/item_shop_scene.h"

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

void ShopListController::GoToGemShop() { GemShopRootController::ChangeScene(); }
void ShopListController::GoToCombinedsale() { CombinedsaleController::ChangeScene(); }
void ShopListController::GoToItemShop() { ItemShopScene::ChangeScene(); }
void ShopListController::GoToCardShop() { CardShopScene::ChangeScene(); }
void ShopListController::GoToMyAvatarShop() { MyAvatarShopScene::ChangeScene(); }
void ShopListController::GoToPartnerAvatarShop() { PartnerAvatarShopScene::ChangeScene(); }

}  // namespace meridian
