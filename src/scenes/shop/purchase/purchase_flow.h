#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/game_formats.h"
#include "net/recoverable_error.h"
#include "net/request.h"
#include "platform/scene/templates/template.h"
#include "resources/package_data_request.h"
#include "scenes/shop/purchase/purchase_offer.h"

// One purchase through "shop/buyitem", as every shop that sells for gold or gems runs it:
//
//     shop::PurchasePlan plan{.offer = offer, .status = status};
//     plan.previews = [=](int count) { return shop::RaiseFields(fields, status, 10, count); };
//     const auto result = co_await shop::RunPurchase(this, std::move(plan));
//     if (result.bought) co_await Reload();
namespace meridian::shop {

/// The keys of a shortage dialog of a screen's own. The message is formatted with {0} the price
/// and {1} the balance; with the two labels, it follows their lines of the price and balance.
struct ShortageTexts {
  std::string titleKey;
  std::string messageKey;
  std::string buttonKey;
  std::string requiredLabelKey;
  std::string ownLabelKey;
};

/// What one shop's purchase differs in. Everything but the offer and the status has a default.
struct PurchasePlan {
  using Results = std::function<std::vector<ValueChange>(int count, const UserStatus& after)>;

  PurchaseOffer offer;
  /// The balances that the dialog shows and the local check reads.
  UserStatus status;
  /// The offer's picture, from a loaded package; none when `picture` is empty.
  PackageDataRequest package;
  std::string picture;
  /// Sent beside the purchase's own parameters, such as the closet's "buy_closet_flg".
  JsonObject extraParams;
  /// The dialog of a local shortage of gems, when the screen names its own texts.
  std::optional<ShortageTexts> gemShortage;
  /// Where the shortage of gold leads; none for the hub's mini-game.
  Callback<> earnGold;
  /// The purchase dialog's rows for a count; none without.
  std::function<std::vector<ValueChange>(int count)> previews;
  /// The finish dialog's rows before that of the paid currency.
  Results results;
  /// How the rows of both dialogs write their numbers: plain digits, as the change
  /// viewer writes whole numbers.
  formats::Digits changeDigits = formats::Digits::Plain;
  std::string goldTitleKey = "GOLD";
  std::string finishMessageKey = "MESSAGE_FINISH_PURCHASE_ITEM";
  /// Lines under the finish message that depend on the reply, such as the presents exchanged.
  std::function<std::string(const ShopBuyItem&)> finishNote;
  /// The finish dialog's second button and where it leads, such as the present box; none when
  /// the key is empty.
  std::string wayOutKey;
  Callback<> wayOut;
  /// Refusals with a handler of their own, such as the event's "3001".
  ErrorHandlers handlers;
  /// Refusals that show a dialog of their own and leave the shop as it was: by the code, such as
  /// "1402", the start of the keys of its title and message ("ERROR_1402_DIALOG" for
  /// "ERROR_1402_DIALOG_TITLE" and "ERROR_1402_DIALOG_MESSAGE").
  std::map<std::string, std::string> ownDialogs;
  /// The shortage dialog names the price of the whole count, not of one.
  bool shortageShowsTotal = false;
  Template purchaseDialog = RequireTemplate("Prefabs/Shop/PurchaseDialog");
  Template finishDialog = RequireTemplate("Prefabs/Shop/PurchaseFinishDialog");
  Template messageDialog = RequireTemplate("Prefabs/Shop/ShopDialog");
};

struct PurchaseResult {
  bool bought = false;
  int count = 0;
  ShopBuyItem reply;
  /// The status after the purchase: `PurchasePlan::status` with the reply's values.
  UserStatus status;
  /// The finish dialog's way out was taken: the scene is being left.
  bool isLeaving = false;
};

/// The keys of the dialog that a refusal "1402" of an event's goods shows (`PurchasePlan::
/// ownDialogs`): their sale has ended with the event, or for goods that have a limit, that or the
/// limit is reached.
std::string EventGoodsRefusalKeys(bool isLimited);

/// The parameters of buying `count` of a shop row in one currency.
JsonObject MakeBuyItemParams(const std::string& shopItemCd, int count, PayingCurrency currency);
/// The one way that the game sends "shop/buyitem": every purchase, whatever its dialog, goes
/// through here. `params` are sent as they stand, such as the closet's "buy_closet_flg" beside
/// those above.
Task<Option<Response>> RequestBuyItem(Owner owner, JsonObject params, ErrorHandlers handlers = {});
/// The data of its reply.
JsonObject GetBuyItemData(const Response& reply);

/// From the purchase dialog to the last dialog's close: the count, the check of the paying
/// balance, the request, and the shortage, error or finish dialog. Input is locked while the
/// request is open. Refusals that the shop could not foresee show the purchase error and keep the
/// shop; one with none of the plan's handlers gets the common notice.
Task<PurchaseResult> RunPurchase(Owner owner, PurchasePlan plan);

/// For a purchase with a dialog of its own: handlers that keep the refusals that a shop can meet
/// from the common notice and note their code, as `RunPurchase` does.
ErrorHandlers NoteRefusals(std::shared_ptr<std::string> refused);
/// The dialog of such a refusal: the shortage of gems for "1412", of `currency` for "1405", else
/// the purchase error.
Routine ShowNotedRefusal(const Template& dialog, std::string status, PayingCurrency currency,
                         int64_t price, int64_t balance);

/// The message dialog of every shop: a title, a message and up to one button with its action.
Task<int> ShowShopMessage(const Template& dialog, std::string title, std::string message,
                          std::string button = {}, Callback<> action = {});
/// "ERROR_ITEM_PURCHASE_TITLE" with its message, and no button but the close.
Routine ShowPurchaseError(const Template& dialog);

/// The shortage dialog of the currency, which leads to the gem shop or to the mini-game (or to
/// `earnGold`); its texts are the shop's unless a screen names its own.
Routine ShowShortage(const Template& dialog, PayingCurrency currency, int64_t price,
                     int64_t balance, std::optional<ShortageTexts> texts = std::nullopt,
                     Callback<> earnGold = {});

}  // namespace meridian::shop
