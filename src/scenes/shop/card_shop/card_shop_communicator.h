#pragma once

#include "net/request_data.h"
#include "net/response.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/card_shop/card_shop_models.h"
#include "scenes/shop/purchase/user_status.h"

namespace meridian {
class Text;
}

namespace meridian::card_shop {

class CardShopPagingViewController;

/// Reads the card pictures of the offers.
class CardShopResourceLoader : public Component {
 public:
  Task<bool> LoadResource();
  Routine LoadCardTexture(StillList& offer) const;

  PackageTextureCard packageCard;
};

/// Holds what the card shop's views share: the masters, the balances and the offers.
class CardShopCommunicator : public Component {
 public:
  static void Describe(Schema<CardShopCommunicator>& schema);

  /// The player's side of the shop, which every load and reload asks for.
  static RequestParams MakeUserRequests();

  void SetCardMst(std::vector<CardMst> cards) { _cardMst = std::move(cards); }
  const std::vector<CardMst>& GetCardMst() const { return _cardMst; }
  const shop::UserStatus& GetUserStatus() const { return _userStatus; }
  void SetUserStatus(shop::UserStatus status) { _userStatus = std::move(status); }

  /// Builds the offers anew from a reply of `MakeUserRequests`, with their pictures, and shows
  /// either them or the notice that there are none.
  Routine LoadOffers(Response reply, Ref<CardShopResourceLoader> loader);

  std::vector<StillList> stillList;
  Ref<GameObject> attention;
  Ref<CardShopPagingViewController> cardShopPagingListView;

 private:
  std::vector<CardMst> _cardMst;
  shop::UserStatus _userStatus;
};

}  // namespace meridian::card_shop
