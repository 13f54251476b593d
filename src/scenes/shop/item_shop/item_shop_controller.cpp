/*
 * Runs the item shop's screen from loading to purchase. Start loads the pictures, requests the
 * player's data and the masters, selects the rows once, and hands the player's reply to Show,
 * which judges the rows and fills the list. A press goes from the cell to the controller, which
 * builds a purchase plan from the row and the current status. After a purchase only the player's
 * data is requested again, and Show applies it to the same rows.
 */
#include "scenes/shop/item_shop/item_shop_controller.h"

#include "core/screen.h"
#include "events/common/requests/error_handler.h"
#include "net/request.h"
#include "net/statuses.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::shop::item_shop {
namespace {

// Start and ReloadData request the same four actions because Show reads all four from whichever
// reply it gets.
const RequestParams& GetUserActions() {
  static const RequestParams kActions{"user/status", "user/eventstatus", "item/list",
                                      "shop/getlimititem"};
  return kActions;
}

UserStatus ReadStatus(const Response& user) {
  return UserStatus::FromJson(user.GetObject("user/status"), user.GetTimestamp(),
                              user.GetObject("user/eventstatus"));
}

}  // namespace

MERIDIAN_COMPONENT(ItemShopListViewController);
MERIDIAN_COMPONENT(ItemShopListViewCell);
MERIDIAN_COMPONENT(ItemShopController);

void ItemShopListViewCell::Describe(Schema<ItemShopListViewCell>& schema) {
  using Self = ItemShopListViewCell;
  schema.Optional("_controller", &Self::_controller);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_title", &Self::_title);
  schema.Field("_deprication", &Self::_deprication);
  schema.Field("_price", &Self::_price);
  schema.Field("_attention", &Self::_attention);
  schema.Field("_line", &Self::_line);
  schema.Field("_button", &Self::_button);
  schema.Handler("OnClickRow", &Self::OnClickRow);
}

void ItemShopListViewCell::UpdateContent(const ShopItem& row) {
  _row = row;
  // A recycled cell takes the name of the row that it shows.
  Object().SetName("Item_" + row.shopItemCd);
  // The controller is optional in the schema, so a cell without one looks it up among its parents
  // on its first row and keeps it. This must come before the picture is loaded, which already uses
  // it.
  if (!_controller) _controller = Object().GetComponentInParent<ItemShopController>();
  LoadPicture(_thumbnail, _controller->GetItemPictures(), GetThumbnailPath(row.itemCd));
  _title->SetText(row.shopItemName);
  _deprication->SetText(row.shopItemDescription);
  // Gems win when a row has both prices: gold is shown only when pointPrice is 0.
  _price->SetText(row.IsPaidInGems() ? FormatPrice(PayingCurrency::Gems, row.pointPrice)
                                     : FormatPrice(PayingCurrency::Gold, row.goldPrice));
  _attention->SetText(row.attention);
  _attention->Object().SetActive(!row.attention.empty());
  _line->SetActive(!row.attention.empty());
  _button->SetInteractable(!row.isDisabled);
}

void ItemShopListViewCell::OnClickRow() {
  // The button is already off for a disabled row; this stops a call that reaches the handler
  // anyway.
  if (!_row.isDisabled) _controller->OnPurchaseButton(_row);
}

void ItemShopController::Describe(Schema<ItemShopController>& schema) {
  schema.Field("_itemShopListView", &ItemShopController::_itemShopListView);
  schema.Field("_emptyNotice", &ItemShopController::_emptyNotice);
}

Routine ItemShopController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_itemPictures})) co_return;
  const auto replies =
      co_await RequestUserAndMaster(this, GetUserActions(), {"shop/item", "item/mst"});
  if (!replies) co_return;  // A notice leads back to the title.
  _rows = SelectRows(replies->master.GetRows("shop/item"), replies->master.GetRows("item/mst"),
                     replies->user.GetTimestamp());
  Show(replies->user);
  co_await SetUpHeader("ITEM_SHOP_TITLE");
  Reveal();
}

void ItemShopController::Show(const Response& user) {
  _status = ReadStatus(user);
  // The order matters: Apply judges the rows against the new _status and sets their heights, which
  // the list reads from its data for CellHeightAtIndex.
  UserItems(user.GetObject("item/list"), user.GetObject("shop/getlimititem")).Apply(_rows, _status);
  _itemShopListView->LoadData(_rows);
  _emptyNotice->SetActive(_rows.empty());
}

void ItemShopController::OnPurchaseButton(const ShopItem& row) { StartRoutine(Purchase(row)); }

// The row is taken by value because the routine suspends while the cell that passed it may be
// given another row.
Routine ItemShopController::Purchase(ShopItem row) {
  PurchasePlan plan{.offer = row.ToOffer(_status), .status = _status};
  plan.package = _itemPictures;
  plan.picture = GetThumbnailPath(row.itemCd);
  // The change rows of this shop write plain digits.
  plan.changeDigits = formats::Digits::Plain;
  // Both callbacks copy the row and the status, so the figures in the dialogs start from the state
  // at the press.
  plan.previews = [row, status = _status](int count) { return row.Preview(status, count); };
  plan.results = [row, before = _status](int count, const UserStatus& after) {
    return row.Finish(before, after, count);
  };
  plan.goldTitleKey = "GOLD_ORIGINAL";
  plan.handlers = {
      {Statuses::NotPeriodScenarioEventError, events::ErrorHandler::ShowEventPeriodErrorModal}};
  if (!row.eventCd.empty()) {
    plan.ownDialogs = {{Statuses::NotCanBuyShopItemError, EventGoodsRefusalKeys(row.buyLimit > 0)}};
  }
  const PurchaseResult result = co_await RunPurchase(this, std::move(plan));
  // When the player is leaving, the screen is not refreshed, since it is about to go.
  if (!result.bought || result.isLeaving) co_return;
  _status = result.status;
  co_await ReloadData();
}

Routine ItemShopController::ReloadData() {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, GetUserActions());
  // Input is allowed again before the reply is checked, so a failed request does not leave the
  // screen locked.
  UIManager::Instance().InputOK();
  if (!reply) co_return;
  Show(*reply);
}

}  // namespace meridian::shop::item_shop
