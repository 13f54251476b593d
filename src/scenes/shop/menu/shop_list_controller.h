#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {

/// The menu's buttons: each opens one shop, which covers the screen itself.
class ShopListController : public Component {
 public:
  static void Describe(Schema<ShopListController>& schema);

  void GoToGemShop();
  void GoToCombinedsale();
  void GoToItemShop();
  void GoToCardShop();
  void GoToMyAvatarShop();
  void GoToPartnerAvatarShop();
};

}  // namespace meridian
