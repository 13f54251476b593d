/*
 * Takes a purchase from the button to the server's grant and answers the failures on the way. The
 * purchaser's status is the gate: a purchase or restore starts only from PreparedPurchase, and the
 * paths that end one set that status again. The store answers through ProcessPurchase and the
 * failure callbacks, and RequestBuyPoint then sends the receipt to the server and acts on its
 * result. The connecting display opened by a press must be closed on each way out, and errors
 * share a single dialog.
 */
#include "scenes/shop/gem_shop/store_purchase_flow.h"

#include "core/ad_utility.h"
#include "core/screen.h"
#include "core/title/required_data.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/io/http_message.h"
#include "scenes/shop/purchase/purchase_dialogs.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using Status = Purchaser::PurchaseStatus;
using Code = StorePurchaseFlow::GemShopErrorCode;

// Used in both directions: sent as the "result" of a request, and read from the reply as the wish
// for another attempt.
constexpr int kRetry = 0;
constexpr int kGranted = 1;
// Confirmed with the store like kGranted, but not reported to AdUtility::TrackSale.
constexpr int kGrantedUncounted = 2;

/// The shown price is in New Taiwan dollars.
constexpr char kCurrency[] = "TWD";

IUIManager& Ui() { return UIManager::Instance(); }

std::string CodeNumber(Code code) { return std::to_string(static_cast<int>(code)); }

// A purchase that arrives in another status, such as PreparedPurchase, was left open earlier and
// is being delivered again by the store.
bool IsStartedHere(Status status) {
  return status == Status::RequestedPurchase || status == Status::RestoreRequestedPurchase;
}

/// The receipt's fields, by its store. Neither the receipt nor the payload is ever logged.
void AddReceipt(JsonObject& params, const StoreProduct& product) {
  const auto receipt = Json::TryParseObject(product.receipt);
  if (!receipt) return LogError("The store's receipt of a purchase is no JSON");
  const KilnProductReceipt kiln = KilnProductReceipt::FromJson(*receipt);
  if (kiln.Store == Store::kGooglePlay) {
    const auto data = AndroidPurchaseData::FromJson(
        Json::TryParseObject(kiln.Json.value_or("")).GetOrElse(JsonObject()));
    // This is the token that BuyItem gave to the store as developer payload, now coming back
    // inside the receipt.
    params.Set("payment_token", data.developerPayload);
    params.Set("receipt_order_id", data.orderId);
    params.Set("receipt", data.purchaseToken);
    // The text goes out exactly as the store wrote it, because Google Play's signature covers that
    // text and would not match a rebuilt copy.
    params.Set("purchase_data", kiln.Json.value_or(""));
    params.Set("signature", kiln.Signature.value_or(""));
  } else if (kiln.Store == Store::kAppleAppStore) {
    params.Set("tid", kiln.TransactionID);
    params.Set("receipt", kiln.Payload);
  }
}

}  // namespace

Routine StorePurchaseFlow::InitializePurchase() {
  _kProductIDsConsumable.clear();
  std::vector<StoreListing> listings;
  for (const BillingProduct& product : _billingProducts) {
    _kProductIDsConsumable.push_back(product.Inapp);
    listings.push_back({product.Inapp, product.Title(), Localize("GEM_SHOP_01", product.Price)});
  }
  _purchaser.InitializePurchasing(listings, this, this);
  // The purchaser's callbacks move the status on. If it returned early, the status is already
  // another one and the wait ends at once.
  co_await While([this] { return GetStatus() == Status::InisializeingPurchase; });
  const int status = static_cast<int>(GetStatus());
  // Covers the purchaser's error codes except ErrorNoProducts (15005), which passes without a
  // dialog.
  if (status >= 15000 && status <= 15004) {
    co_await ShowErrorDialog(Localize("GEM_SHOP_ERROR_06", GetName(GetStatus())),
                             Localize("ERROR_TITLE"), _host.leave);
  }
}

// Two messages tell the cases apart: the store has not started yet (None, InisializeingPurchase),
// or it is in any other status, be it a purchase under way or an error.
bool StorePurchaseFlow::CanStart(bool showDialog) {
  const Status status = GetStatus();
  if (status == Status::PreparedPurchase) return true;
  if (!showDialog) return false;
  const bool notReady = status == Status::None || status == Status::InisializeingPurchase;
  StartRoutine(this, ShowErrorDialog(
                         Localize(notReady ? "GEM_SHOP_ERROR_13" : "GEM_SHOP_ERROR_11"),
                         Localize(notReady ? "GEM_SHOP_ERROR_TITLE_02" : "GEM_SHOP_ERROR_TITLE_01"),
                         nullptr));
  return false;
}

// On Android the server's token has to be fetched before the store's sheet opens; elsewhere the
// purchase goes to the store directly, without a payload.
void StorePurchaseFlow::OnClickBilllingButton(const GemShopData& entry) {
  if (!CanStart(true)) return;
  Ui().ShowConnectingDisplay(true);
  if (Purchaser::IsAndroid()) {
    StartRoutine(this, RequestPreBuyPoint(entry));
  } else {
    BuyItem(entry, std::nullopt);
  }
}

void StorePurchaseFlow::OnClickRestoreButton() {
  if (CanStart(true)) _purchaser.RestorePurchases();
}

Routine StorePurchaseFlow::RequestPreBuyPoint(GemShopData entry) {
  // These two statuses go to OnRecoverbleError; other refusals are left to OnError.
  const ErrorHandlers handlers{{"1406", {this, &StorePurchaseFlow::OnRecoverbleError}},
                               {"1410", {this, &StorePurchaseFlow::OnRecoverbleError}}};
  const auto reply = co_await Request(
      {{"shop/prebuypoint", {{"billing_product_cd", entry.Billing.BillingProductCd}}}}, handlers);
  Ui().InputOK();
  if (!reply) {
    Ui().CloseConnectingDisplay();
    co_return;
  }
  // The token links the store's receipt to this purchase: without it no money may be taken.
  const Option<std::string> token =
      reply->GetObject("shop/prebuypoint").GetAsStringOption("payment_token");
  // An absent and an empty token are treated alike, and BuyItem is not reached. The host's
  // answersRefusals chooses between the shop's own dialog and the general report.
  if (!token || token->empty()) {
    Ui().CloseConnectingDisplay();
    if (_host.answersRefusals) {
      LogError("The reply of shop/prebuypoint carries no payment token");
      ShowCommunicationError();
    } else {
      ReportMissingData("shop/prebuypoint");
    }
    co_return;
  }
  BuyItem(entry, *token);
}

void StorePurchaseFlow::BuyItem(const GemShopData& entry,
                                std::optional<std::string> developerPayload) {
  if (_billingProducts.empty()) return Ui().CloseConnectingDisplay();
  _purchaser.BuyConsumable(entry.Billing.Inapp, std::move(developerPayload));
}

void StorePurchaseFlow::ProcessPurchase(const StoreProduct& product) {
  Ui().CloseConnectingDisplay();
  // The purchase is not confirmed on this path, so it stays open in the store. The dialog shows
  // code 16000 and then leaves the screen.
  if (!FindByInapp(_billingProducts, product.id)) {
    LogWarning("The store delivered a product that the list does not hold: {}", product.id);
    return Fail(Localize("GEM_SHOP_ERROR_03", static_cast<int>(Code::ErrorProcessPurchase)),
                Localize("ERROR_ITEM_PURCHASE_TITLE"), true);
  }
  Ui().ShowConnectingDisplay(true);
  // Read before the request starts, since its outcome changes the status. For a purchase delivered
  // again at the start this is false: its grant brings no complete dialog, and its refusal is only
  // logged.
  const bool startedHere = IsStartedHere(GetStatus());
  StartRoutine(this, RequestBuyPoint(product, kRetry, startedHere && _host.showsCompleteDialog,
                                     startedHere));
  // Pending: the purchase is confirmed with the store only once the server has granted it.
}

Routine StorePurchaseFlow::RequestBuyPoint(StoreProduct product, int resultCode,
                                           bool showCompleteDialog, bool startedHere) {
  JsonObject params{{"result", resultCode}};
  if (resultCode == kRetry) {
    if (const BillingProduct* row = FindByInapp(_billingProducts, product.id)) {
      // The leading zero keeps std::stoll from throwing on an empty code: "" becomes "0" and gives
      // 0, while "20" becomes "020" and still gives 20, as the base is ten.
      params.Set("billing_id", std::stoll("0" + row->BillingProductCd));
    }
    AddReceipt(params, product);
  }
  const ErrorHandlers handlers{{"2201", {this, &StorePurchaseFlow::OnRecoverbleError}},
                               {"2202", {this, &StorePurchaseFlow::OnRecoverbleError}},
                               {"2203", {this, &StorePurchaseFlow::OnRecoverbleError}}};
  const auto reply = co_await Request({{"shop/buypoint", params}}, handlers);
  Ui().InputOK();
  if (!reply) {
    Ui().CloseConnectingDisplay();
    co_return;
  }
  // A result that cannot be read as a number becomes 0, which is kRetry, so an unclear reply leads
  // to another attempt and not to a confirmation.
  const double read = reply->GetData("shop/buypoint").Members()["result"].AsDouble().GetOrElse(0);
  const int result = static_cast<int>(read);
  if (result == kRetry) {
    Ui().CloseConnectingDisplay();
    co_await ShowErrorDialog(
        Localize("GEM_SHOP_ERROR_04", CodeNumber(Code::ErrorRetryBuyPoint)),
        Localize("ERROR_ITEM_PURCHASE_TITLE"), [this, product, resultCode, startedHere] {
          Ui().ShowConnectingDisplay(true);
          StartRoutine(this, RequestBuyPoint(product, resultCode, false, startedHere));
        });
    co_return;
  }
  if (result == kGranted || result == kGrantedUncounted) {
    // Confirming comes before the host is told, and it also sets the status back to
    // PreparedPurchase, so the shop is usable again when onGranted runs.
    _purchaser.ConsumeProduct(product);
    if (result == kGranted) {
      if (const BillingProduct* row = FindByInapp(_billingProducts, product.id)) {
        AdUtility::TrackSale(row->Price, kCurrency);
      }
    }
    Ui().CloseConnectingDisplay();
    _host.onGranted(showCompleteDialog);
    co_return;
  }
  // Refused: the purchase stays open in the store, and the shop may be used again.
  LogWarning("The server did not grant a purchase: result {}", result);
  // ConsumeProduct, which otherwise resets the status, must not run here, so the status is set by
  // hand.
  _purchaser.MPurchaseStatus = Status::PreparedPurchase;
  Ui().CloseConnectingDisplay();
  if (startedHere) {
    co_await ShowErrorDialog(Localize("GEM_SHOP_ERROR_05", CodeNumber(Code::ErrorBuyPoint)),
                             Localize("ERROR_ITEM_PURCHASE_TITLE"), _host.leave);
  }
}

Task<Option<Response>> StorePurchaseFlow::Request(RequestParams actions, ErrorHandlers handlers) {
  // Cleared for each request, so that an answer to an earlier refusal cannot silence this one.
  _isAnswered = false;
  return RequestUserHearingRefusals(this, std::move(actions), std::move(handlers),
                                    {this, &StorePurchaseFlow::OnError});
}

/// Heard after every refusal, also one that a status handler has answered.
void StorePurchaseFlow::OnError(const HttpResponse&) {
  // The exchange stands first so that the flag is cleared even when the host wants no dialog. If
  // it was set, OnRecoverbleError has already shown one.
  if (std::exchange(_isAnswered, false) || !_host.answersRefusals) return;
  ShowCommunicationError();
}

void StorePurchaseFlow::ShowCommunicationError() {
  Ui().CloseConnectingDisplay();
  StartRoutine(this,
               ShowErrorDialog(Localize("GEM_SHOP_ERROR_01", CodeNumber(Code::ErrorCommunication)),
                               Localize("ERROR_TITLE"), [] { ReturnToTitle(); }));
}

void StorePurchaseFlow::OnRecoverbleError(const WWWRecoverbleError& error) {
  // OnError is heard after this handler and would otherwise open a second dialog in place of this
  // one.
  _isAnswered = true;
  _purchaser.MPurchaseStatus = Status::PreparedPurchase;
  Fail(Localize("GEM_SHOP_ERROR_03", error.Status), Localize("ERROR_TITLE"), true);
}

void StorePurchaseFlow::OnPurchaseFailed(const StoreProduct&, StorePurchaseFailure reason) {
  if (reason == StorePurchaseFailure::UserCancelled) {
    Fail(Localize("GEM_SHOP_ERROR_07"), Localize("ERROR_ITEM_PURCHASE_TITLE"), false);
  } else {
    // The name is built before the status is reset below, so it holds the purchaser's error, as in
    // "ErrorOnPurchaseFailed-" followed by the store's reason. A cancelled purchase gets a plain
    // message and keeps the player on the screen.
    const std::string name = std::string(GetName(GetStatus())) + "-" + std::string(GetName(reason));
    Fail(Localize("GEM_SHOP_ERROR_06", name), Localize("ERROR_TITLE"), true);
  }
  _purchaser.MPurchaseStatus = Status::PreparedPurchase;
}

void StorePurchaseFlow::OnBuyProductFailed(Status error) {
  Fail(Localize("GEM_SHOP_ERROR_03", static_cast<int>(error)),
       Localize("ERROR_ITEM_PURCHASE_TITLE"), true);
  // Without this the status would stay at the error and CanStart would refuse the next press.
  _purchaser.MPurchaseStatus = Status::PreparedPurchase;
}

// Both causes, a store that is not ready and one without restore, get the same message, and the
// player stays on the screen.
void StorePurchaseFlow::OnRestoreProductFailed(Status) {
  Fail(Localize("GEM_SHOP_ERROR_10"), Localize("ERROR_ITEM_PURCHASE_TITLE"), false);
  _purchaser.MPurchaseStatus = Status::PreparedPurchase;
}

// The dialog is started, not awaited, so callers go on to reset the status while it is still open.
// An empty function means that nothing follows the dismissal.
void StorePurchaseFlow::Fail(std::string message, std::string title, bool leaves) {
  Ui().CloseConnectingDisplay();
  StartRoutine(this, ShowErrorDialog(std::move(message), std::move(title),
                                     leaves ? _host.leave : std::function<void()>()));
}

Routine StorePurchaseFlow::ShowErrorDialog(std::string message, std::string title,
                                           std::function<void()> action) {
  Ui().InputOK();
  // One dialog at a time: a later failure takes its place, and only its action runs.
  if (_shownError) _shownError->Object().Destroy();
  // Each showing takes a number. If a second error arrives while the first is open, the count goes
  // from 1 to 2, and the first routine, still holding 1, ends without running its action or
  // touching the new dialog.
  const int showing = ++_errorShowings;
  const auto dialog = CreateDialog<shop::UniversalDialogController>(_errorDialog);
  dialog->Init(title, message, Localize("OK"), {});
  _shownError = dialog;
  co_await AwaitButton(dialog);
  if (showing != _errorShowings) co_return;
  if (dialog) dialog->Object().Destroy();
  // The action runs last, when the dialog is gone, because it may leave the scene.
  if (action) action();
}

}  // namespace meridian
