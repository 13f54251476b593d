#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"
#include "platform/device/store.h"

// The one wrapper of the phone's store. It knows only consumables, and a purchase that it delivers
// stays open until the screen confirms it, which it does once the server has granted the receipt.
namespace meridian {

/// A store receipt: {"Store", "TransactionID", "Payload"}; for Google Play the payload holds the
/// purchase data ("json") and its "signature".
struct KilnProductReceipt {
  static KilnProductReceipt FromJson(const JsonObject& receipt);

  std::string Store;
  std::string TransactionID;
  std::string Payload;
  /// Only for "GooglePlay".
  std::optional<std::string> Json;
  std::optional<std::string> Signature;
};

/// The purchase data inside a Google Play receipt.
struct AndroidPurchaseData {
  static AndroidPurchaseData FromJson(const JsonObject& data);

  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string purchaseTime;
  std::string purchaseState;
  std::string developerPayload;
  std::string purchaseToken;
};

class Purchaser {
 public:
  enum class PurchaseStatus {
    None = 0,
    InisializeingPurchase = 1,
    PreparedPurchase = 2,
    RequestedPurchase = 3,
    RestoreRequestedPurchase = 4,
    ErrorNotPurchasingProduct = 15000,
    ErrorNotInitialized = 15001,
    ErrorNotSupportedPlatform = 15002,
    ErrorOnInitializeFailed = 15003,
    ErrorOnPurchaseFailed = 15004,
    ErrorNoProducts = 15005,
  };

  /// A screen that sells through the store. It answers every delivery as pending.
  class IPurchaseListener {
   public:
    virtual ~IPurchaseListener() = default;
    virtual void OnInitialized() {}
    virtual void OnInitializeFailed(StoreInitializationFailure) {}
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) = 0;
    virtual void OnBuyProductFailed(PurchaseStatus error) = 0;
    virtual void OnRestoreProductFailed(PurchaseStatus error) = 0;
  };

  /// `owner` is the listener's object: nothing reaches the listener once it has gone. The
  /// products are the store's own catalogue, by which its payment sheet names each one.
  void InitializePurchasing(const std::vector<StoreListing>& products, IPurchaseListener* listener,
                            Owner owner);
  static bool IsInitialized();
  void BuyConsumable(const std::string& productId, std::optional<std::string> developerPayload);
  void RestorePurchases();
  void ConsumeProduct(const StoreProduct& product);
  void Dispose();

  /// Android's store, which wants the server's payment token with each purchase.
  static bool IsAndroid();

  PurchaseStatus MPurchaseStatus = PurchaseStatus::None;

 private:
  IPurchaseListener* Listener() const { return _owner.IsAlive() ? _listener : nullptr; }

  IPurchaseListener* _listener = nullptr;
  Owner _owner;
  /// The restore under way has delivered a purchase.
  bool _hasRestored = false;
};

std::string_view GetName(Purchaser::PurchaseStatus status);

}  // namespace meridian
