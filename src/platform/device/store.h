#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/callback.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

// The desktop's stand-in for the phone's in-app purchase store, used as `Service<Store>()`. The
// player confirms or cancels in a sheet of its own ("Prefabs/StoreSheet"). As a phone's store
// has its receipts signed on its own servers, this one has the store's side of the game's server
// take each confirmed purchase and sign its receipt: the device holds no key that could sign one.
namespace meridian {

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

std::string_view GetName(StoreInitializationFailure failure);
std::string_view GetName(StorePurchaseFailure failure);

/// A product as the store knows it, with the receipt of its open purchase when it has one.
struct StoreProduct {
  std::string id;
  bool availableToPurchase = true;
  /// JSON text {"Store", "TransactionID", "Payload"}; empty without an open purchase.
  std::string receipt;
  std::string transactionId;
};

/// A product as the store's own catalogue describes it: its payment sheet names it so.
struct StoreListing {
  std::string id;
  std::string title;
  /// As the sheet shows it, currency included.
  std::string price;
};

/// Who hears the store. A delivered purchase stays open until `ConfirmPendingPurchase`.
struct StoreListener {
  Callback<> onInitialized;
  Callback<StoreInitializationFailure> onInitializeFailed;
  Callback<const StoreProduct&> onPurchase;
  Callback<const StoreProduct&, StorePurchaseFailure> onPurchaseFailed;
};

class Store : public Tracked {
 public:
  static constexpr char kFileName[] = "store.json";
  static constexpr std::string_view kGooglePlay = "GooglePlay";
  static constexpr std::string_view kAppleAppStore = "AppleAppStore";

  /// What the sheet does when it opens. `Wait` waits for a tap on "Buy" or "Cancel".
  enum class Answer { Wait, Confirm, Cancel, Fail };

  /// Answers a frame later; then delivers every purchase still open, from this run or earlier ones.
  void Initialize(std::vector<StoreListing> products, StoreListener listener);
  bool IsInitialized() const { return _isInitialized; }
  /// Forgets the listener; open purchases stay.
  void Release();
  std::optional<StoreProduct> FindProduct(std::string_view id) const;
  /// Opens the sheet. The payload returns inside a Google Play receipt.
  void InitiatePurchase(const std::string& productId, std::optional<std::string> payload);
  void ConfirmPendingPurchase(const StoreProduct& product);
  /// Delivers again the purchases still open. Only the App Store restores.
  void RestoreTransactions(Callback<bool> onDone);

  /// "GooglePlay" or "AppleAppStore": which store this device stands in for, and so which receipt.
  std::string_view GetStoreName() const { return _storeName; }
  /// The address of the server whose store's side takes the purchases, "http://HOST/.../".
  void SetServer(std::string address) { _server = std::move(address); }

  // For tests and journeys.
  void SetStoreName(std::string_view name) { _storeName = std::string(name); }
  void SetNextAnswer(Answer answer, StorePurchaseFailure failure = StorePurchaseFailure::Unknown);
  /// While false, initialisation fails as the store being out of reach.
  void SetReachable(bool reachable) { _isReachable = reachable; }
  /// The next receipt is signed again with a key of the device's own, or the store is asked to
  /// sign another product than was bought.
  enum class Forgery { None, Signature, Product };
  void SetNextForgery(Forgery forgery) { _forgery = forgery; }
  std::vector<StoreProduct> GetOpenPurchases() const;
  int CountConfirmed() const { return _confirmedCount; }
  /// Forgets everything, as a store on a new device.
  void Reset();

 private:
  struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
  };

  Routine RunSheet(StoreListing listing, std::optional<std::string> payload);
  /// The store's side takes the purchase: its receipt, or none when it could not be reached or
  /// refused it.
  Task<Option<Purchase>> TakePurchase(std::string productId, std::optional<std::string> payload);
  void Deliver(const Purchase& purchase);
  void Load() const;
  bool Save() const;
  StoreProduct AsProduct(const Purchase& purchase) const;

  mutable bool _isLoaded = false;
  bool _isInitialized = false;
  bool _isReachable = true;
  std::string _storeName{kGooglePlay};
  std::string _server;
  std::vector<StoreListing> _products;
  StoreListener _listener;
  mutable std::vector<Purchase> _open;
  Answer _nextAnswer = Answer::Wait;
  StorePurchaseFailure _nextFailure = StorePurchaseFailure::Unknown;
  Forgery _forgery = Forgery::None;
  int _confirmedCount = 0;
  RoutineHandle _sheet;
};

}  // namespace meridian
