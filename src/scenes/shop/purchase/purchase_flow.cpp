/*
 * Runs a purchase from the first dialog to the last and offers its steps to shops that have a
 * dialog of their own. RunPurchase awaits the chosen count, checks the balance locally, sends the
 * request and then shows either a refusal or the finish dialog. A refusal travels from the error
 * handlers back to the waiting coroutine through a shared note, which stays empty when no noting
 * handler ran. Dialogs are chosen from that noted code and the paying currency. The status is
 * updated from the reply before the finish dialog is built, because its rows are worked out from
 * the balance after the purchase.
 */
#include "scenes/shop/purchase/purchase_flow.h"

#include <memory>

#include "core/ad_utility.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "net/statuses.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/purchase/purchase_dialogs.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::shop {
namespace {

constexpr char kBuyItem[] = "shop/buyitem";
// These are button indexes of the purchase dialog, so its template must keep this order; any other
// index ends RunPurchase without a purchase. kWayOut below is an index in the finish dialog, where
// 1 is the second button.
constexpr int kBuyForGems = 1;
constexpr int kBuyForGold = 2;
constexpr int kWayOut = 1;

/// Refusals of the purchase that the shop's own checks should have kept from happening, but
/// which a change elsewhere can still bring: the shop stays, with the purchase error.
const std::vector<std::string>& GetUnforeseenRefusals() {
  static const std::vector<std::string> kCodes{
      Statuses::NotCanBuyShopItemError, Statuses::BuyShopItemCountMaxError,
      Statuses::UserItemCountMaxError, Statuses::UserParameterMaxError};
  return kCodes;
}

// Shared by the handlers, which write it, and RunPurchase, which reads it once the request has
// returned. An empty status means that no handler made by MakeHandlers ran.
struct Refused {
  std::string status;
};

// Starts from the plan's own handlers and adds noting ones for the codes that ShowRefusal can
// present. As try_emplace keeps an existing entry, a handler from the plan wins over noting; the
// note then stays empty and RunPurchase shows no dialog for it.
ErrorHandlers MakeHandlers(const PurchasePlan& plan, const std::shared_ptr<Refused>& refused) {
  ErrorHandlers handlers = plan.handlers;
  const auto note = [&](const std::string& code) {
    handlers.try_emplace(code, OnRecoverbleError(Owner::App(), [refused](const auto& error) {
                           refused->status = error.Status;
                         }));
  };
  note(Statuses::NotGoldOrPointError);
  note(Statuses::NotGemQuantityError);
  for (const auto& [code, keys] : plan.ownDialogs) note(code);
  for (const auto& code : GetUnforeseenRefusals()) note(code);
  return handlers;
}

/// The server's "1412" always means gems; "1405" and the local check mean the paying currency.
Routine ShowRefusal(PurchasePlan plan, std::string status, int count) {
  // The plan is taken by value and lives in the coroutine's frame, so this reference stays valid
  // across the awaits below.
  const PurchaseOffer& offer = plan.offer;
  // For a unit price of 30 and a count of 4, the dialog names 120 when shortageShowsTotal is set
  // and 30 otherwise.
  const int64_t counted = plan.shortageShowsTotal ? count : 1;
  if (status == Statuses::NotGemQuantityError) {
    co_await ShowShortage(plan.messageDialog, PayingCurrency::Gems, offer.pointPrice * counted,
                          plan.status.point);
    co_return;
  }
  // Only this branch passes on the screen's own gem texts and earnGold; the gem branch above uses
  // the default texts.
  if (status == Statuses::NotGoldOrPointError) {
    const bool gems = offer.GetCurrency() == PayingCurrency::Gems;
    co_await ShowShortage(plan.messageDialog, offer.GetCurrency(), offer.GetUnitPrice() * counted,
                          GetBalance(plan.status, offer.GetCurrency()),
                          gems ? plan.gemShortage : std::nullopt, plan.earnGold);
    co_return;
  }
  // Looked up after both shortage codes, so an entry of ownDialogs for one of those two is not
  // reached.
  if (const auto own = plan.ownDialogs.find(status); own != plan.ownDialogs.end()) {
    co_await ShowShopMessage(plan.messageDialog, Localize(own->second + "_TITLE"),
                             Localize(own->second + "_MESSAGE"));
    co_return;
  }
  co_await ShowPurchaseError(plan.messageDialog);
}

Task<int> ShowFinish(PurchasePlan plan, int count, UserStatus after, ShopBuyItem reply) {
  std::vector<ValueChange> rows =
      plan.results ? plan.results(count, after) : std::vector<ValueChange>();
  // The paid currency goes last, below the rows of what was bought. `after` must already hold the
  // new balance, as GetPaidChange works back from it.
  rows.push_back(GetPaidChange(plan.offer, after, count, plan.goldTitleKey));
  std::string message = Localize(plan.finishMessageKey);
  const std::string note = plan.finishNote ? plan.finishNote(reply) : "";
  if (!note.empty()) message += "\n" + note;
  const auto dialog = CreateDialog<PurchaseFinishDialogController>(plan.finishDialog);
  dialog->Init(message, rows, plan.wayOutKey, plan.changeDigits);
  const int button = co_await AwaitButton(dialog);
  // The reference is tested again because the dialog may be gone by the time the await ends.
  if (dialog) dialog->Object().Destroy();
  co_return button;
}

}  // namespace

std::string EventGoodsRefusalKeys(bool isLimited) {
  return isLimited ? "ERROR_1402_DIALOG" : "ERROR_1402_EVENT_GOODS_DIALOG";
}

// buy_type is the number behind the enum value, so the values of PayingCurrency are part of the
// request and cannot be renumbered freely.
JsonObject MakeBuyItemParams(const std::string& shopItemCd, int count, PayingCurrency currency) {
  return {
      {"shop_item_cd", shopItemCd}, {"buy_count", count}, {"buy_type", static_cast<int>(currency)}};
}

Task<Option<Response>> RequestBuyItem(Owner owner, JsonObject params, ErrorHandlers handlers) {
  return RequestUser(std::move(owner), {{kBuyItem, std::move(params)}}, std::move(handlers));
}

// The reply holds its data under the same path that the request was sent with.
JsonObject GetBuyItemData(const Response& reply) { return reply.GetObject(kBuyItem); }

// An empty button text hides the button and leaves only the close. Nothing is destroyed here,
// because the dialog closes itself after a click. The template is a reference that the coroutine
// does not copy, so it has to outlive the call.
Task<int> ShowShopMessage(const Template& dialog, std::string title, std::string message,
                          std::string button, Callback<> action) {
  const auto modal = CreateDialog<UniversalDialogController>(dialog);
  modal->Init(title, message, button, std::move(action));
  co_return co_await AwaitButton(modal);
}

Routine ShowPurchaseError(const Template& dialog) {
  co_await ShowShopMessage(dialog, Localize("ERROR_ITEM_PURCHASE_TITLE"),
                           Localize("ERROR_ITEM_PURCHASE_MESSAGE"));
}

Routine ShowShortage(const Template& dialog, PayingCurrency currency, int64_t price,
                     int64_t balance, std::optional<ShortageTexts> texts, Callback<> earnGold) {
  // The texts follow the currency and not the refusal code. A local shortage of a gem offer
  // arrives as NotGoldOrPointError, yet it gets the "ERROR_1412" texts here.
  const std::string prefix = currency == PayingCurrency::Gems ? "ERROR_1412" : "ERROR_1405";
  const ShortageTexts keys =
      texts.value_or(ShortageTexts{.titleKey = prefix + "_DIALOG_TITLE",
                                   .messageKey = prefix + "_DIALOG_MESSAGE",
                                   .buttonKey = prefix + "_DIALOG_BUTTON1_TEXT"});
  Callback<> wayOut = currency == PayingCurrency::Gems
                          ? Callback<>([] { GemShopRootController::ChangeScene(); })
                          : Callback<>([] { MinigameTopEntry::ChangeScene(); });
  // earnGold replaces the mini-game for gold only; a shortage of gems leads to the gem shop even
  // when earnGold is set.
  if (currency == PayingCurrency::Gold && earnGold) wayOut = std::move(earnGold);
  std::string message;
  // The two lines appear only when both labels are given; with just one, the message stands alone.
  if (!keys.requiredLabelKey.empty() && !keys.ownLabelKey.empty()) {
    message = Localize(keys.requiredLabelKey) + formats::Amount(price) + "\n" +
              Localize(keys.ownLabelKey) + formats::Amount(balance) + "\n";
  }
  message += Localize(keys.messageKey, price, balance);
  co_await ShowShopMessage(dialog, Localize(keys.titleKey), message, Localize(keys.buttonKey),
                           wayOut);
}

// The handlers share ownership of the string, so it outlives the request. The caller should pass
// it in empty and read it afterwards: a code left in it goes to ShowNotedRefusal.
ErrorHandlers NoteRefusals(std::shared_ptr<std::string> refused) {
  ErrorHandlers handlers;
  std::vector<std::string> codes{Statuses::NotGoldOrPointError, Statuses::NotGemQuantityError};
  codes.insert(codes.end(), GetUnforeseenRefusals().begin(), GetUnforeseenRefusals().end());
  for (const std::string& code : codes) {
    handlers.try_emplace(code, OnRecoverbleError(Owner::App(), [refused](const auto& error) {
                           *refused = error.Status;
                         }));
  }
  return handlers;
}

Routine ShowNotedRefusal(const Template& dialog, std::string status, PayingCurrency currency,
                         int64_t price, int64_t balance) {
  if (status == Statuses::NotGemQuantityError || status == Statuses::NotGoldOrPointError) {
    const PayingCurrency shortOf =
        status == Statuses::NotGemQuantityError ? PayingCurrency::Gems : currency;
    co_await ShowShortage(dialog, shortOf, price, balance);
    co_return;
  }
  co_await ShowPurchaseError(dialog);
}

Task<PurchaseResult> RunPurchase(Owner owner, PurchasePlan plan) {
  const PurchaseOffer& offer = plan.offer;
  const auto dialog = CreateDialog<PurchaseDialogController>(plan.purchaseDialog);
  dialog->Init(offer, plan.status, CountChoices(offer, plan.status), plan.previews,
               plan.changeDigits);
  if (!plan.picture.empty() && dialog->GetThumbnail()) {
    LoadPicture(dialog->GetThumbnail(), plan.package, plan.picture);
  }
  const int button = co_await AwaitButton(dialog);
  // The count is read before the dialog is destroyed, with 1 as the fallback if the dialog is
  // already gone.
  const int count = dialog ? dialog->PurchaseNum : 1;
  if (dialog) dialog->Object().Destroy();
  if (button != kBuyForGems && button != kBuyForGold) co_return PurchaseResult();

  // Catches what the dialog lets through. With a price of 300, a balance of 200 and a cap of 5,
  // CountChoices gives 0, the dialog still offers 1, and 200 < 300 leads to the shortage dialog
  // without a request.
  if (IsShort(offer, plan.status, count)) {
    co_await ShowRefusal(plan, Statuses::NotGoldOrPointError, count);
    co_return PurchaseResult();
  }
  if (offer.GetCurrency() == PayingCurrency::Gems) AdUtility::TrackUseGem();
  const auto refused = std::make_shared<Refused>();
  JsonObject params = MakeBuyItemParams(offer.shopItemCd, count, offer.GetCurrency());
  for (const auto& [key, value] : plan.extraParams) params.Set(key, value);
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestBuyItem(owner, std::move(params), MakeHandlers(plan, refused));
  // Unlocks before any dialog below is shown, since those wait for a button. Keep this pair
  // together, with no return between the lock and the unlock.
  UIManager::Instance().InputOK();
  if (!reply) {
    // An empty note means that the failure was left to another handler, so no second dialog is
    // shown.
    if (!refused->status.empty()) co_await ShowRefusal(plan, refused->status, count);
    co_return PurchaseResult();
  }

  PurchaseResult result{.bought = true,
                        .count = count,
                        .reply = ShopBuyItem::FromJson(GetBuyItemData(*reply)),
                        .status = plan.status};
  // Has to come before ShowFinish, which shows result.status as the state after the purchase.
  result.status.UpdateUserStatusByShopBuyItem(result.reply);
  const int finishButton = co_await ShowFinish(plan, count, result.status, result.reply);
  if (finishButton == kWayOut && plan.wayOut) {
    result.isLeaving = true;
    plan.wayOut();
  }
  co_return result;
}

}  // namespace meridian::shop
