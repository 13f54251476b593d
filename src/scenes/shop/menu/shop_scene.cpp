/*
 * Opens the shop menu: it asks for the billing products to learn the sale flag, loads the loose
 * pictures and puts one on each of the six buttons. The screen stays covered until Reveal, so the
 * buttons are not seen before their pictures are set.
 */
#include "scenes/shop/shop_scene.h"

#include "core/core_manager.h"
#include "core/user/user_badge.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/menu/shop_menu.h"

namespace meridian {

MERIDIAN_COMPONENT(ShopScene);

void ShopScene::Describe(Schema<ShopScene>& schema) {
  schema.Field("_imageDiamondShop", &ShopScene::_imageDiamondShop);
  schema.Field("_imageSetShop", &ShopScene::_imageSetShop);
  schema.Field("_imageItemShop", &ShopScene::_imageItemShop);
  schema.Field("_imageCardShop", &ShopScene::_imageCardShop);
  schema.Field("_imageMyAvatarShop", &ShopScene::_imageMyAvatarShop);
  schema.Field("_imagePartnerAvatarShop", &ShopScene::_imagePartnerAvatarShop);
  schema.Field("_imageCardNewMark", &ShopScene::_imageCardNewMark);
}

Routine ShopScene::Start() {
  co_await CoverScreen(SandTimerOption::Disable);
  // Only whether gems are on sale matters here; the products are the gem shop's.
  const auto reply = co_await RequestUser(this, {"shop/listbillingproduct"});
  if (!reply) co_return;  // A notice leads back to the title.
  const int saleFlg = reply->GetObject("shop/listbillingproduct").GetAsInt("sale_flg");

  const NotPackageTextureDownload pictures;
  if (!co_await LoadPackage({pictures})) co_return;
  const auto images = GetPictures();
  // Images and paths are paired by index, so GetPictures and GetButtonPictures must keep the same
  // order and length. A button added to one needs its place in the other.
  const auto paths = shop_menu::GetButtonPictures(saleFlg);
  for (size_t i = 0; i < images.size(); ++i) {
    images[i]->SetTexture(co_await pictures.LoadTexture(paths[i]));
  }

  // The mark on the card shop's button follows the badge flag through this subscription, so later
  // changes reach it without reopening the menu.
  CoreManager::Instance().UserBadge().CardshopFlg.Subscribe(
      this, [this](bool on) { _imageCardNewMark->Object().SetActive(on); });
  co_await SetUpHeader("SHOP_TITLE", {.backButton = false});
  Reveal();
}

std::vector<Ref<RawImage>> ShopScene::GetPictures() const {
  return {_imageDiamondShop, _imageSetShop,      _imageItemShop,
          _imageCardShop,    _imageMyAvatarShop, _imagePartnerAvatarShop};
}

}  // namespace meridian
