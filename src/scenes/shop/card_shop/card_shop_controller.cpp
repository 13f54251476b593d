#include "scenes/shop/card_shop/card_shop_controller.h"

#include "core/screen.h"
#include "net/request.h"
#include "scenes/shop/card_shop/card_shop_communicator.h"
#include "scenes/shop/card_shop/card_shop_paging_view.h"
#include "scenes/shop/card_shop/card_shop_scene.h"

namespace meridian {
MERIDIAN_COMPONENT(CardShopScene);
}  // namespace meridian

namespace meridian::card_shop {

MERIDIAN_COMPONENT(CardShopController);

void CardShopController::Describe(Schema<CardShopController>& schema) {
  schema.Field("communicator", &CardShopController::communicator);
  schema.Field("resourceLoader", &CardShopController::resourceLoader);
}

Routine CardShopController::Start() {
  co_await CoverScreen();
  if (!co_await resourceLoader->LoadResource()) co_return;  // A notice leads to the title.
  const auto replies = co_await RequestUserAndMaster(this, CardShopCommunicator::MakeUserRequests(),
                                                     {"card/mst", "still/mst"});
  if (!replies) co_return;  // A notice leads back to the title.

  communicator->SetCardMst(ReadCardMasters(replies->master.GetRows("card/mst")));
  co_await communicator->LoadOffers(replies->user, resourceLoader);
  communicator->cardShopPagingListView->Init();

  co_await SetUpHeader("CARD_SHOP_TITLE");
  Reveal();
}

void CardShopController::OpenPurchase(const StillList& offer,
                                      Ref<CardShopListViewController> list) {
  (void)offer;
  (void)list;
}

}  // namespace meridian::card_shop
