/*
 * Runs a screen with two tabs, one for using held items and one for buying them. The surrounding
 * ParameterShopFrame supplies what differs between shops: the kind of item, the error handlers,
 * the shown parameter and the way out. Start fills both lists from one pair of replies and keeps
 * the item master and the goods' event for later reloads. Cells pass a press to the controller,
 * which runs a purchase or a use as a routine and then brings _userStatus and the balances up to
 * date.
 */
#include "scenes/shop/parameter_item/friendship_item_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/engine/game_object_extension.h"
#include "net/request.h"
#include "net/statuses.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/parameter_item/parameter_shop_frame.h"
#include "scenes/shop/purchase/item_use.h"
#include "scenes/shop/purchase/purchase_dialogs.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::shop::parameter_item {
namespace {

constexpr int kUseTab = 0;
constexpr int kBuyTab = 1;
// The index of the finish dialog's button that leads out; Use compares the pressed button with it.
constexpr int kWayOut = 1;

// Both kinds of cell have these seven fields, so one template binds them, and each cell adds its
// own count or price after the call.
template <class Self>
void DescribeRow(Schema<Self>& schema) {
  schema.Field("_controller", &Self::_controller);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_title", &Self::_title);
  schema.Field("_description", &Self::_description);
  schema.Field("_attention", &Self::_attention);
  schema.Field("_line", &Self::_line);
  schema.Field("_button", &Self::_button);
}

}  // namespace

MERIDIAN_COMPONENT(FriendshipUserItemListViewController);
MERIDIAN_COMPONENT(FriendshipShopItemListViewController);
MERIDIAN_COMPONENT(FriendshipUserItemListViewCell);
MERIDIAN_COMPONENT(FriendshipShopItemListViewCell);
MERIDIAN_COMPONENT(FriendshipItemTabView);
MERIDIAN_COMPONENT(FriendshipItemTabViewController);
MERIDIAN_COMPONENT(FriendshipItemController);

void RowParts::Show(const std::string& itemCd, const std::string& title,
                    const std::string& description, const Availability& availability,
                    const FriendshipItemController& controller) const {
  LoadPicture(_thumbnail, controller.GetItemPictures(), GetThumbnailPath(itemCd));
  _title->SetText(title);
  _description->SetText(description);
  // Text, visibility and button are set for both outcomes, so a reused cell keeps nothing of the
  // row it showed before.
  _attention->SetText(availability.attention);
  _attention->Object().SetActive(availability.isDisabled);
  _line->SetActive(availability.isDisabled);
  _button->SetInteractable(!availability.isDisabled);
}

void FriendshipUserItemListViewCell::Describe(Schema<FriendshipUserItemListViewCell>& schema) {
  DescribeRow(schema);
  schema.Field("_count", &FriendshipUserItemListViewCell::_count);
  schema.Handler("OnClickRow", &FriendshipUserItemListViewCell::OnClickRow);
}

void FriendshipUserItemListViewCell::UpdateContent(const ItemList& item) {
  // The cell keeps a copy because the click handler gets no argument and has to know which item is
  // on show.
  _item = item;
  Show(item.itemCd, item.itemName, item.description, item.availability, *_controller);
  _count->SetText(Localize("FRIENDSHIP_ITEM_HELD", item.itemCount));
}

void FriendshipUserItemListViewCell::OnClickRow() {
  if (!_item.availability.isDisabled) _controller->OnUseButton(_item);
}

void FriendshipShopItemListViewCell::Describe(Schema<FriendshipShopItemListViewCell>& schema) {
  DescribeRow(schema);
  schema.Field("_price", &FriendshipShopItemListViewCell::_price);
  schema.Handler("OnClickRow", &FriendshipShopItemListViewCell::OnClickRow);
}

void FriendshipShopItemListViewCell::UpdateContent(const ShopItem& row) {
  _row = row;
  Show(row.itemCd, row.shopItemName, row.shopItemDescription, row.availability, *_controller);
  // The gem price is shown whenever it is not 0; gold is the fallback.
  _price->SetText(row.pointPrice != 0 ? Localize("POINT_LABEL_WITH_UNIT", row.pointPrice)
                                      : Localize("GOLD_LABEL_WITH_UNIT", row.goldPrice));
}

void FriendshipShopItemListViewCell::OnClickRow() {
  if (!_row.availability.isDisabled) _controller->OnPurchaseButton(_row);
}

void FriendshipItemTabViewController::Describe(Schema<FriendshipItemTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &FriendshipItemTabViewController::_pages);
}

void FriendshipItemTabViewController::OnClickTab(int index) {
  // The base class handles the tab first, then the page with the same index is shown alone, so
  // _pages must follow the order of the tabs.
  TabBarBase::OnClickTab(index);
  ShowOnly(_pages, index);
}

void FriendshipItemController::Describe(Schema<FriendshipItemController>& schema) {
  using Self = FriendshipItemController;
  schema.Field("_friendshipItemTabView", &Self::_friendshipItemTabView);
  schema.Field("_userItemListView", &Self::_userItemListView);
  schema.Field("_shopItemListView", &Self::_shopItemListView);
  schema.Field("_userItemAttention", &Self::_userItemAttention);
  schema.Field("_userPoint", &Self::_userPoint);
  schema.Field("_userGold", &Self::_userGold);
  schema.Field("_parameterPanel", &Self::_parameterPanel);
  schema.Field("_lead", &Self::_lead);
  schema.Field("_userParameter", &Self::_userParameter);
  schema.Field("_useDialog", &Self::_useDialog);
  schema.Field("_useFinishDialog", &Self::_useFinishDialog);
  schema.Handler("OnClickGoToShop", &Self::OnClickGoToShop);
}

Routine FriendshipItemController::Start() {
  co_await CoverScreen();
  _frame = Object().GetComponentInParent<ParameterShopFrame>();
  // The frame may refuse entry, and then nothing is loaded or requested.
  if (!co_await _frame->Admit()) co_return;
  _kind = _frame->Kind();
  if (!co_await LoadPackage({_itemPictures})) co_return;
  const auto replies =
      co_await RequestUserAndMaster(this, {"user/statusmin", "user/eventstatus", "item/list"},
                                    {"item/mst", "shop/item"}, _frame->Handlers());
  if (!replies) co_return;  // A notice leads back to the title.
  _itemMst = KeyRows(replies->master.GetRows("item/mst"), "item_cd");
  // The next steps depend on each other: the keyed master gives the goods' event, ReadStatus needs
  // that event, and both lists need the timestamp of the status.
  _goodsEventCd = FindGoodsEvent(_itemMst, _kind);
  _userStatus = _frame->ReadStatus(replies->user, _goodsEventCd);
  ShowHeld(replies->user.GetObject("item/list"));
  _shopItemListView->LoadData(
      ListOnSale(replies->master.GetRows("shop/item"), _itemMst, _kind, _userStatus.timestamp));
  // This reads the list that ShowHeld has just filled: a player who holds nothing usable starts on
  // the buying tab.
  _friendshipItemTabView->ChangeTab(_userItemListView->GetData().empty() ? kBuyTab : kUseTab);
  // The panel and the lead exclude each other: a frame that names a parameter shows the panel, one
  // that names none shows the lead.
  _parameterPanel->SetActive(!_frame->ShownParameter().empty());
  _lead->SetActive(_frame->ShownParameter().empty());
  ShowBalances();
  co_await _frame->SetUpHeader();
  Reveal();
}

void FriendshipItemController::ShowHeld(const JsonObject& itemList) {
  auto held = ListHeld(itemList, _itemMst, _kind, _userStatus.timestamp);
  // The check must come before the next line, which moves the list away.
  _userItemAttention->SetActive(held.empty());
  _userItemListView->LoadData(std::move(held));
}

void FriendshipItemController::ShowBalances() {
  _userPoint->SetText(FormatNumber(_userStatus.point, "#,0"));
  _userGold->SetText(FormatNumber(_userStatus.gold, "#,0"));
  // Without a shown parameter there is no field to ask the status for, and the panel is hidden.
  if (!_frame->ShownParameter().empty()) {
    _userParameter->SetText(FormatNumber(_userStatus.GetValue(_frame->ShownParameter()), "#,0"));
  }
}

void FriendshipItemController::GoToMission() { _frame->WayOut(); }

void FriendshipItemController::OnClickGoToShop() { StartRoutine(AskToGoToShop()); }

Routine FriendshipItemController::AskToGoToShop() {
  // The callback opens the gem shop; the routine itself does nothing after the dialog.
  co_await ShowShopMessage(RequireTemplate("Prefabs/Shop/ShopDialog"),
                           Localize("GOTO_SHOP_CONFIRM_DIALOG_TITLE"),
                           Localize("GOTO_SHOP_CONFIRM_DIALOG_MESSAGE"),
                           Localize("GOTO_SHOP_CONFIRM_DIALOG_BUTTON1_TEXT"),
                           [] { GemShopRootController::ChangeScene(); });
}

void FriendshipItemController::OnPurchaseButton(const ShopItem& row) {
  StartRoutine(Purchase(row));
}

void FriendshipItemController::OnUseButton(const ItemList& item) { StartRoutine(Use(item)); }

// The row is a copy, since the routine goes on after the cell's handler has returned and the cell
// may show another row by then.
Routine FriendshipItemController::Purchase(ShopItem row) {
  PurchasePlan plan{.offer = row.ToOffer(), .status = _userStatus};
  plan.package = _itemPictures;
  plan.picture = GetThumbnailPath(row.itemCd);
  plan.changeDigits = _frame->ChangeDigits();
  const auto& targets = _kind.GetTargets();
  // The captures are copies, the targets too, though the local is a reference. The preview counts
  // up from the status at the press, while the results below are worked out from the status after
  // the purchase.
  plan.previews = [targets, row, status = _userStatus](int count) {
    return RaiseFields(targets, status, row.itemEffect, count);
  };
  plan.results = [targets, row](int count, const UserStatus& after) {
    return RaisedFields(targets, after, row.itemEffect, count);
  };
  plan.wayOutKey = _frame->WayOutKey();
  plan.wayOut = {this, &FriendshipItemController::GoToMission};
  plan.earnGold = _frame->EarnGold();
  plan.handlers = _frame->Handlers();
  // Only event goods get dialogs of their own for this refusal, and the wording depends on whether
  // the row is limited.
  if (!row.eventCd.empty()) {
    plan.ownDialogs = {{Statuses::NotCanBuyShopItemError, EventGoodsRefusalKeys(row.isLimited)}};
  }
  const PurchaseResult result = co_await RunPurchase(this, std::move(plan));
  // Without a purchase the old status stands. After one, the status from the result is enough for
  // the balances, so nothing is requested again.
  if (!result.bought) co_return;
  // Whichever way the finish dialog was closed.
  _userStatus = result.status;
  ShowBalances();
}

Routine FriendshipItemController::Use(ItemList item) {
  ItemUsePlan plan{.useDialog = _useDialog,
                   .finishDialog = _useFinishDialog,
                   .itemCd = item.itemCd,
                   .name = item.itemName,
                   .description = item.description,
                   .held = item.itemCount,
                   .choices = item.CountChoices(),
                   .targets = _kind.GetTargets(),
                   .effect = item.itemEffect,
                   .status = _userStatus,
                   .changeDigits = _frame->ChangeDigits(),
                   .package = &_itemPictures,
                   .picture = GetThumbnailPath(item.itemCd),
                   .wayOutKey = _frame->WayOutKey(),
                   .handlers = _frame->Handlers()};
  const ItemUseResult result = co_await RunItemUse(this, std::move(plan));
  using enum ItemUseResult::Outcome;
  // Cancelled and Failed change nothing here. Used takes over the new status, and if the way out
  // was pressed, the routine leaves without a reload. What remains, Limited among it, reloads the
  // held items.
  if (result.outcome == Cancelled || result.outcome == Failed) co_return;
  if (result.outcome == Used) _userStatus = result.status;
  if (result.outcome == Used && result.finishButton == kWayOut) co_return GoToMission();
  co_await ReloadData();
  // The limit notice comes after the reload, so the list behind it is already up to date.
  if (result.outcome == Limited) co_await ShowItemUseLimit();
}

Routine FriendshipItemController::ReloadData() {
  // Input is blocked only for the request and allowed again before the reply is checked, so a
  // failure does not lock the screen.
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, {"user/statusmin", "user/eventstatus", "item/list"},
                                          _frame->Handlers());
  UIManager::Instance().InputOK();
  if (!reply) co_return;
  // The event found in Start is used again, as the masters are not requested here. The status
  // comes first because ShowHeld lists the items by its timestamp.
  _userStatus = _frame->ReadStatus(*reply, _goodsEventCd);
  ShowHeld(reply->GetObject("item/list"));
  ShowBalances();
}

}  // namespace meridian::shop::parameter_item
