/*
 * Opens the card shop and carries each purchase from the chosen offer to the refreshed list. At
 * the start it loads the picture package, then the user and master data, and hands both to the
 * communicator, which holds the offers and balances. A purchase takes its balances from there and
 * writes the new ones back, then has the paging view reload.
 */
#include "scenes/shop/card_shop/card_shop_controller.h"

#include "core/screen.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "scenes/shop/card_shop/card_shop_communicator.h"
#include "scenes/shop/card_shop/card_shop_paging_view.h"
#include "scenes/shop/card_shop/card_shop_scene.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "ui/localize.h"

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

  // The order matters: the offers are built from the card masters, and the paging view is
  // initialized once the offers are there.
  communicator->SetCardMst(ReadCardMasters(replies->master.GetRows("card/mst")));
  co_await communicator->LoadOffers(replies->user, resourceLoader);
  communicator->cardShopPagingListView->Init();

  co_await SetUpHeader("CARD_SHOP_TITLE");
  Reveal();
}

void CardShopController::OpenPurchase(const StillList& offer,
                                      Ref<CardShopListViewController> list) {
  // `Purchase` takes its own copy of the offer, since the routine outlasts this call and the
  // reload at its end may replace the list that the reference points into.
  StartRoutine(Purchase(offer, list));
}

/// One card at a time, for the one currency that it is priced in.
Routine CardShopController::Purchase(StillList offer, Ref<CardShopListViewController> list) {
  // The confirmation names gems when the point price is not zero, and gold otherwise: prices of 0
  // points and 500 gold ask for gold.
  shop::PurchasePlan plan{
      .offer = {.shopItemCd = offer.shopItemCd,
                .name = offer.itemName,
                .description = Localize("RARITY_MARK") + std::to_string(offer.rarity) + "　" +
                               formats::Labelled(Localize("LABEL_PARAMETER"),
                                                 formats::Amount(offer.parameter)) +
                               "\n" + offer.description,
                .pointPrice = offer.pointPrice,
                .goldPrice = offer.goldPrice,
                .confirm = Localize("MODAL_TEXT_CARD_PURCHASE_CONFIRM",
                                    Localize(offer.pointPrice != 0 ? "GEM" : "GOLD"))},
      .status = communicator->GetUserStatus()};
  plan.package = resourceLoader->packageCard;
  plan.picture = "thumbnail/" + offer.cardCd + ".png";
  plan.finishMessageKey = "MODAL_TEXT_CARD_PURCHASE_FINISH";
  // The change rows of this shop write plain digits.
  plan.changeDigits = formats::Digits::Plain;
  const auto result = co_await shop::RunPurchase(this, std::move(plan));
  // Without a purchase, the stored balances and the list stay as they are.
  if (!result.bought) co_return;
  // The new balances are stored before the reload and do not depend on it, so they are kept even
  // when `list` is empty.
  communicator->SetUserStatus(result.status);
  // The card is owned now, and leaves the offers.
  if (list) co_await communicator->cardShopPagingListView->ReloadData();
}

}  // namespace meridian::card_shop
