/*
 * Turns the store service's callbacks into one status and calls to one listener, and reads the
 * receipts that the store hands out. InitializePurchasing has to succeed before BuyConsumable or
 * RestorePurchases can reach the store; their outcome arrives later through the callbacks
 * registered there. A delivered purchase leaves the status as it was until ConsumeProduct, or the
 * listener's owner, sets it back to PreparedPurchase.
 */
#include "scenes/shop/gem_shop/purchaser.h"

#include "foundation/log.h"
#include "net/client_conf.h"
#include "platform/scene/engine.h"

namespace meridian {

KilnProductReceipt KilnProductReceipt::FromJson(const JsonObject& receipt) {
  KilnProductReceipt read{receipt.GetAsString("Store"), receipt.GetAsString("TransactionID"),
                          receipt.GetAsString("Payload")};
  // Before "::" the name Store means the platform's type, not the string member of the same name.
  // For Google Play the payload is JSON whose "json" entry is again JSON in a string, so the
  // caller has to parse that part once more. A payload that cannot be parsed is read as an empty
  // object.
  if (read.Store == Store::kGooglePlay) {
    const JsonObject payload = Json::TryParseObject(read.Payload).GetOrElse(JsonObject());
    read.Json = payload.GetAsString("json");
    read.Signature = payload.GetAsString("signature");
  }
  return read;
}

AndroidPurchaseData AndroidPurchaseData::FromJson(const JsonObject& data) {
  // The values fill the struct by position. All fields are strings, so a changed order in the
  // struct would still compile and mix them up.
  return {data.GetAsString("orderId"),       data.GetAsString("packageName"),
          data.GetAsString("productId"),     data.GetAsString("purchaseTime"),
          data.GetAsString("purchaseState"), data.GetAsString("developerPayload"),
          data.GetAsString("purchaseToken")};
}

// StorePurchaseFlow puts these names into its error dialogs, so their spelling reaches the player.
// A value outside the enum ends in "Unknown".
std::string_view GetName(Purchaser::PurchaseStatus status) {
  using S = Purchaser::PurchaseStatus;
  switch (status) {
    case S::None:
      return "None";
    case S::InisializeingPurchase:
      return "InisializeingPurchase";
    case S::PreparedPurchase:
      return "PreparedPurchase";
    case S::RequestedPurchase:
      return "RequestedPurchase";
    case S::RestoreRequestedPurchase:
      return "RestoreRequestedPurchase";
    case S::ErrorNotPurchasingProduct:
      return "ErrorNotPurchasingProduct";
    case S::ErrorNotInitialized:
      return "ErrorNotInitialized";
    case S::ErrorNotSupportedPlatform:
      return "ErrorNotSupportedPlatform";
    case S::ErrorOnInitializeFailed:
      return "ErrorOnInitializeFailed";
    case S::ErrorOnPurchaseFailed:
      return "ErrorOnPurchaseFailed";
    case S::ErrorNoProducts:
      return "ErrorNoProducts";
  }
  return "Unknown";
}

bool Purchaser::IsAndroid() { return Service<Store>().GetStoreName() == Store::kGooglePlay; }

bool Purchaser::IsInitialized() { return Service<Store>().IsInitialized(); }

void Purchaser::InitializePurchasing(const std::vector<StoreListing>& products,
                                     IPurchaseListener* listener, Owner owner) {
  // A connection that nobody released keeps its products and its listener.
  if (IsInitialized()) {
    MPurchaseStatus = PurchaseStatus::PreparedPurchase;
    return;
  }
  if (!listener) {
    MPurchaseStatus = PurchaseStatus::ErrorNotInitialized;
    return;
  }
  if (products.empty()) {
    // This code, 15005, lies just above the range that StorePurchaseFlow reports at the start, so
    // an empty list raises no dialog there.
    MPurchaseStatus = PurchaseStatus::ErrorNoProducts;
    return;
  }
  // Status, listener and owner are set before the store is started, so that a callback finds them
  // in place and its result is not overwritten.
  MPurchaseStatus = PurchaseStatus::InisializeingPurchase;
  _listener = listener;
  _owner = owner;
  // The store's side of the game's server signs the receipts.
  if (const WWWClientConf* conf = WWWClientConf::Instance())
    Service<Store>().SetServer(conf->apiUrl);
  // The store lives on after this screen, so what it calls must check that the screen is there.
  Service<Store>().Initialize(
      products, {{owner,
                  [this] {
                    MPurchaseStatus = PurchaseStatus::PreparedPurchase;
                    if (auto* heard = Listener()) heard->OnInitialized();
                  }},
                 {owner,
                  [this](StoreInitializationFailure failure) {
                    LogWarning("The store did not start: {}", GetName(failure));
                    MPurchaseStatus = PurchaseStatus::ErrorOnInitializeFailed;
                    if (auto* heard = Listener()) heard->OnInitializeFailed(failure);
                  }},
                 {owner,
                  [this](const StoreProduct& product) {
                    // The status is read at the moment of delivery, and "|=" keeps the mark when
                    // several purchases arrive in one restore.
                    _hasRestored |= MPurchaseStatus == PurchaseStatus::RestoreRequestedPurchase;
                    if (auto* heard = Listener()) heard->ProcessPurchase(product);
                  }},
                 {owner, [this](const StoreProduct& product, StorePurchaseFailure reason) {
                    MPurchaseStatus = PurchaseStatus::ErrorOnPurchaseFailed;
                    if (auto* heard = Listener()) heard->OnPurchaseFailed(product, reason);
                  }}});
}

// Either guard ends in OnBuyProductFailed, with 15001 before the store is ready and 15000 for a
// product it does not know or cannot sell. Otherwise the method only starts the purchase.
void Purchaser::BuyConsumable(const std::string& productId,
                              std::optional<std::string> developerPayload) {
  if (!IsInitialized()) {
    MPurchaseStatus = PurchaseStatus::ErrorNotInitialized;
    if (auto* heard = Listener()) heard->OnBuyProductFailed(MPurchaseStatus);
    return;
  }
  const auto product = Service<Store>().FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    MPurchaseStatus = PurchaseStatus::ErrorNotPurchasingProduct;
    if (auto* heard = Listener()) heard->OnBuyProductFailed(MPurchaseStatus);
    return;
  }
  MPurchaseStatus = PurchaseStatus::RequestedPurchase;
  Service<Store>().InitiatePurchase(productId, std::move(developerPayload));
}

void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    MPurchaseStatus = PurchaseStatus::ErrorNotInitialized;
    if (auto* heard = Listener()) heard->OnRestoreProductFailed(MPurchaseStatus);
    return;
  }
  if (IsAndroid()) {
    MPurchaseStatus = PurchaseStatus::ErrorNotSupportedPlatform;
    if (auto* heard = Listener()) heard->OnRestoreProductFailed(MPurchaseStatus);
    return;
  }
  MPurchaseStatus = PurchaseStatus::RestoreRequestedPurchase;
  _hasRestored = false;
  // A restored purchase is finished by its grant; with none, the shop must not stay busy.
  Service<Store>().RestoreTransactions(
      {_owner, [this](bool done) {
         LogInfo("The store's restore ended: {}", done);
         // With one restored purchase _hasRestored is true and the status waits for
         // ConsumeProduct. With none, nothing else would end the request, and StorePurchaseFlow
         // would refuse each later press.
         if (MPurchaseStatus == PurchaseStatus::RestoreRequestedPurchase && !_hasRestored) {
           MPurchaseStatus = PurchaseStatus::PreparedPurchase;
         }
       }});
}

// Call this only after the server's grant: a confirmed purchase is closed in the store and is not
// delivered again.
void Purchaser::ConsumeProduct(const StoreProduct& product) {
  Service<Store>().ConfirmPendingPurchase(product);
  MPurchaseStatus = PurchaseStatus::PreparedPurchase;
}

void Purchaser::Dispose() {
  Service<Store>().Release();
  MPurchaseStatus = PurchaseStatus::None;
  // With the listener cleared, Listener() returns null whatever the owner says.
  _listener = nullptr;
  _owner = {};
}

}  // namespace meridian
