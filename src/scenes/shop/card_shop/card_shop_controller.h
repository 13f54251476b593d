#pragma once

#include "platform/scene/templates/schema.h"
#include "scenes/shop/card_shop/card_shop_models.h"

namespace meridian::card_shop {

class CardShopCommunicator;
class CardShopListViewController;
class CardShopResourceLoader;

/// Loads the shop, and sees each purchase through.
class CardShopController : public Component {
 public:
  static void Describe(Schema<CardShopController>& schema);

  /// Opens the purchase of one offer of `list`'s page.
  void OpenPurchase(const StillList& offer, Ref<CardShopListViewController> list);

 private:
  Routine Start() override;
  Routine Purchase(StillList offer, Ref<CardShopListViewController> list);

  Ref<CardShopCommunicator> communicator;
  Ref<CardShopResourceLoader> resourceLoader;
};

}  // namespace meridian::card_shop
