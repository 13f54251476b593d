/*
 * Turns the shop's user reply into the sorted list of offers that the views read, with a picture
 * loaded for each. The card masters must be set before `LoadOffers`, which builds the offers from
 * them and the reply.
 */
#include "scenes/shop/card_shop/card_shop_communicator.h"

#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/card_shop/card_shop_paging_view.h"

namespace meridian::card_shop {

MERIDIAN_COMPONENT(CardShopResourceLoader);
MERIDIAN_COMPONENT(CardShopCommunicator);

Task<bool> CardShopResourceLoader::LoadResource() { co_return co_await LoadPackage({packageCard}); }

Routine CardShopResourceLoader::LoadCardTexture(StillList& offer) const {
  offer.thumbnail = co_await packageCard.LoadTexture("thumbnail/" + offer.cardCd + ".png");
}

void CardShopCommunicator::Describe(Schema<CardShopCommunicator>& schema) {
  schema.Field("_attention", &CardShopCommunicator::attention);
  schema.Field("_cardShopPagingListView", &CardShopCommunicator::cardShopPagingListView);
}

RequestParams CardShopCommunicator::MakeUserRequests() {
  return {"user/statusmin", "card/list", "still/list", "cardshop/get"};
}

Routine CardShopCommunicator::LoadOffers(Response reply, Ref<CardShopResourceLoader> loader) {
  // The balances come first, because the offers are built with the timestamp stored here.
  _userStatus = shop::UserStatus::FromJson(reply.GetObject("user/statusmin"), reply.GetTimestamp());
  const ShopState state = ShopState::Read(
      reply.GetObject("card/list"), reply.GetObject("still/list"), reply.GetObject("cardshop/get"));
  std::vector<StillList> offers = BuildOffers(state, _cardMst, _userStatus.timestamp);
  // One after another, in the order of the stills.
  for (StillList& offer : offers) co_await loader->LoadCardTexture(offer);
  // Sorting waits until the pictures are loaded, which keeps the loading order above. The shared
  // `stillList` is replaced last, so views never find offers still waiting for their pictures.
  SortOffers(offers);
  stillList = std::move(offers);
  cardShopPagingListView->Object().SetActive(!stillList.empty());
  attention->SetActive(stillList.empty());
}

}  // namespace meridian::card_shop
