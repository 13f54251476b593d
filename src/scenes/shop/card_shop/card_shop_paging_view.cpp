/*
 * Shows the offers in pages and leads from a row's button to its purchase. The paging controller
 * copies the communicator's offers, narrows them by the filter and splits them; each page hands
 * its share to a list, whose cells send button presses back to that list. The communicator's
 * stillList is the common source: filtering starts from it, a reload refills it, and reading a new
 * card's mark clears the mark there too.
 */
#include "scenes/shop/card_shop/card_shop_paging_view.h"

#include "core/core_manager.h"
#include "core/screen.h"
#include "core/user/user_badge.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/shop/card_shop/card_shop_communicator.h"
#include "scenes/shop/card_shop/card_shop_controller.h"
#include "scenes/shop/purchase/purchase_offer.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/pickers/chara_picker_controller.h"

namespace meridian::card_shop {

MERIDIAN_COMPONENT(CardShopListViewController);

// Gems win whenever their price is not 0: a gem price of 50 beside a gold price of 900 reads as 50
// gems, while a gem price of 0 beside the same gold price reads as 900 gold.
std::string FormatOfferPrice(const StillList& offer) {
  return offer.IsPointItem() ? shop::FormatPrice(shop::PayingCurrency::Gems, offer.pointPrice)
                             : shop::FormatPrice(shop::PayingCurrency::Gold, offer.goldPrice);
}

MERIDIAN_COMPONENT(CardShopListViewCell);
MERIDIAN_COMPONENT(CardShopPagingViewController);
MERIDIAN_COMPONENT(CardShopPagingViewPage);

void CardShopListViewController::Describe(Schema<CardShopListViewController>& schema) {
  schema.Inherit<ListViewBase>();
  schema.Field("_communicator", &CardShopListViewController::_communicator);
}

void CardShopListViewController::ReloadData(std::vector<StillList> offers) {
  listData = std::move(offers);
  UpdateContents();
}

void CardShopListViewController::OnPurchaseButton(const StillList& offer) {
  StartRoutine(OpenPurchaseDialog(offer));
}

// Takes the offer by value because the routine outlives the call that starts it. The reference
// given to OnPurchaseButton belongs to a cell's listener, which the next update of that cell
// removes.
Routine CardShopListViewController::OpenPurchaseDialog(StillList offer) {
  if (offer.isNewCard) {
    UIManager::Instance().InputNG();
    const auto reply = co_await RequestUser(this, {{"cardshop/read", {{"card_cd", offer.cardCd}}}});
    if (!reply) co_return;  // A notice leads back to the title.
    CoreManager::Instance().UserBadge().RefreshRequest();
    offer.isNewCard = false;
    // The mark goes from the offer wherever it is kept, so that a page turn does not bring it back.
    for (auto* offers : {&listData, &_communicator->stillList}) {
      for (StillList& kept : *offers) {
        // Both lists hold copies of the offer, so it is found by its still code and not by its
        // address.
        if (kept.stillCd == offer.stillCd) kept.isNewCard = false;
      }
    }
    UpdateContents();
    UIManager::Instance().InputOK();
  }
  // An offer that is not new comes straight here, without a request.
  Object().GetComponentInParent<CardShopController>()->OpenPurchase(offer, this);
}

void CardShopListViewCell::Describe(Schema<CardShopListViewCell>& schema) {
  using Self = CardShopListViewCell;
  schema.Field("cardShopListViewController", &Self::cardShopListViewController);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_title", &Self::_title);
  schema.Field("_rarity", &Self::_rarity);
  schema.Field("_description", &Self::_description);
  schema.Field("_parameter", &Self::_parameter);
  schema.Field("_price", &Self::_price);
  schema.Field("_button", &Self::_button);
  schema.Field("_newMark", &Self::_newMark);
}

void CardShopListViewCell::UpdateContent(const StillList& offer) {
  _thumbnail->SetTexture(offer.thumbnail);
  _title->SetText(offer.itemName);
  _rarity->SetText(Localize("RARITY_MARK") + std::to_string(offer.rarity));
  _description->SetText(offer.description);
  _parameter->SetText(
      formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(offer.parameter)));
  _price->SetText(FormatOfferPrice(offer));
  // The stored offers carry no callback, so a copy gets one. The button's listener then owns that
  // copy and does not depend on the list's data staying in place.
  StillList bound = offer;
  bound.callback = {cardShopListViewController,
                    [list = cardShopListViewController](const StillList& chosen) {
                      list->OnPurchaseButton(chosen);
                    }};
  // A cell can be filled more than once. Without this, a cell that showed offer A and then offer B
  // would open both purchases on one press.
  _button->OnClick.RemoveAllListeners();
  _button->OnClick.AddListener(this, [bound = std::move(bound)] { bound.OnButton(); });
  _newMark->Object().SetActive(offer.isNewCard);
}

void CardShopPagingViewController::Describe(Schema<CardShopPagingViewController>& schema) {
  using Self = CardShopPagingViewController;
  schema.Inherit<PagingViewBase>();
  schema.Field("_communicator", &Self::_communicator);
  schema.Field("_resourceLoader", &Self::_resourceLoader);
  schema.Handler("OnFilterButton", &Self::OnFilterButton);
}

void CardShopPagingViewController::Init() {
  FilterValue = "0";
  LoadData();
}

// Takes the whole list without looking at FilterValue, which is why Init sets that to "0" first.
void CardShopPagingViewController::LoadData() {
  ListData = _communicator->stillList;
  PreparePagingData();
}

// With 45 offers the pages hold 20, 20 and 5.
void CardShopPagingViewController::PreparePagingData() {
  // Fewer than 21 offers, or none, make one page.
  LoadPages(
      SplitIntoPages<StillList, CardShopListData>(ListData, CardShopConfig::ListMaxCountPerPage));
}

// Starts from the communicator's full list and not from ListData, which may already be narrowed:
// going from one character straight to another would otherwise leave nothing.
void CardShopPagingViewController::Filtering() {
  ListData = FilterByChara(_communicator->stillList, FilterValue);
  PreparePagingData();
}

void CardShopPagingViewController::OnFilterButton() {
  // The picker is made once and kept, and its listener is added only then, so that one choice
  // filters once however often the picker has been opened.
  if (!_filterModal) {
    _filterModal = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
    _filterModal->OnClickSelect.AddListener(this, &CardShopPagingViewController::FilterCallback);
  }
  // The choices come from the full list, so the other characters can still be picked while a
  // filter is on.
  _filterModal->Show(this, ListFilterChoices(_communicator->stillList), FilterValue, false);
  if (FilterValue == "0") _filterModal->OnAllButtonClick();
  StartRoutine(WatchPicker());
}

/// The foremost canvas draws only while it watches something.
Routine CardShopPagingViewController::WatchPicker() {
  while (_filterModal && !_filterModal->Object().IsActive()) co_await NextFrame();
  // Tested again because the loop also ends when the picker is gone.
  if (_filterModal) ForemostCanvasController::Instance()->ShowModal([] {});
}

void CardShopPagingViewController::FilterCallback(const std::string& charaCd) {
  FilterValue = charaCd;
  Filtering();
}

Routine CardShopPagingViewController::ReloadData() {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, CardShopCommunicator::MakeUserRequests());
  if (!reply) co_return;  // A notice leads back to the title.
  _communicator->stillList.clear();
  co_await _communicator->LoadOffers(*reply, _resourceLoader);
  // After a purchase the filtered character may have no offers left, so the filter goes back to
  // all before the pages are built.
  FilterValue = "0";
  Filtering();
  UIManager::Instance().InputOK();
}

void CardShopPagingViewPage::Describe(Schema<CardShopPagingViewPage>& schema) {
  schema.Optional("ListViewController", &CardShopPagingViewPage::ListViewController);
}

void CardShopPagingViewPage::UpdateContent(const CardShopListData& page) {
  // The list is an optional field of the page, so it can be unset.
  if (ListViewController) ListViewController->ReloadData(page.GetData());
}

}  // namespace meridian::card_shop
