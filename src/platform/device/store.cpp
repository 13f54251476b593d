/*
 * Plays an in-app store whose purchases stay open until the game confirms them. `InitiatePurchase`
 * starts a routine that gets the player's or a preset answer, has the server take the purchase,
 * records it in `_open` and on disk, and only then delivers it to the listener.
 * `ConfirmPendingPurchase` removes it again; until then `Initialize` redelivers it, in this run or
 * a later one. `_open` mirrors the saved file, so `Load` has to come before the first `Save`,
 * which rewrites the whole list.
 */
#include "platform/device/store.h"

#include <algorithm>

#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/input.h"
#include "platform/io/http.h"
#include "platform/reactive/observable.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/template.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

/// What a device could sign with, which the store's side knows nothing of.
constexpr std::string_view kForgedKey = "not the store's key";
// Has no leading slash because it is appended directly to the server address, which therefore must
// end in one.
constexpr char kPurchasePath[] = "store/purchase";

void NextFrameRun(Owner owner, std::function<void()> work) {
  EveryUpdate().First().Subscribe(std::move(owner), std::move(work));
}

// Ties the sheet object to a scope. Copying is deleted because two copies would each destroy the
// same object.
struct SheetOnScreen {
  explicit SheetOnScreen(Ref<GameObject> shown) : sheet(std::move(shown)) {}
  SheetOnScreen(const SheetOnScreen&) = delete;
  SheetOnScreen& operator=(const SheetOnScreen&) = delete;
  ~SheetOnScreen() {
    if (sheet) sheet->Destroy();
  }
  Ref<GameObject> sheet;
};

bool WasPressed(const GameObject& object) {
  return Input::WasPointerPressed() && GetScreenRect(object).Contains(Input::GetPointerPosition());
}

/// The receipt with its payload signed again with `key`.
std::string SignAgain(const std::string& receipt, std::string_view key) {
  JsonObject fields = Json::TryParseObject(receipt).GetOrElse(JsonObject());
  const std::string payload = fields.GetAsString("Payload");
  // The payload's own form tells the two kinds of receipt apart. A JSON object carries the signed
  // text in "json" and its signature beside it; anything else is read as Base64 data, a dot and a
  // signature.
  if (auto google = Json::TryParseObject(payload)) {
    google->Set("signature", Hash::MakeHmacSHA256(google->GetAsString("json"), key));
    fields.Set("Payload", google->Serialize());
  } else {
    // The signature covers the decoded data, not its Base64 text. For "eA==.abc" the dot is at 4,
    // the data is "x", and the result is "eA==." followed by the new signature of "x". Without a
    // dot the whole payload is taken as data.
    const size_t dot = payload.find('.');
    const std::string data = Base64Decode(payload.substr(0, dot)).GetOrElse("");
    fields.Set("Payload", payload.substr(0, dot) + "." + Hash::MakeHmacSHA256(data, key));
  }
  return fields.Serialize();
}

}  // namespace

// Leaving out a default lets compilers that check enum switches point at a value added later; the
// return after the switch serves numbers outside the enum. The overload below works the same way.
std::string_view GetName(StoreInitializationFailure failure) {
  switch (failure) {
    case StoreInitializationFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case StoreInitializationFailure::NoProductsAvailable:
      return "NoProductsAvailable";
    case StoreInitializationFailure::AppNotKnown:
      return "AppNotKnown";
  }
  return "Unknown";
}

std::string_view GetName(StorePurchaseFailure failure) {
  switch (failure) {
    case StorePurchaseFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case StorePurchaseFailure::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case StorePurchaseFailure::ProductUnavailable:
      return "ProductUnavailable";
    case StorePurchaseFailure::SignatureInvalid:
      return "SignatureInvalid";
    case StorePurchaseFailure::UserCancelled:
      return "UserCancelled";
    case StorePurchaseFailure::PaymentDeclined:
      return "PaymentDeclined";
    case StorePurchaseFailure::DuplicateTransaction:
      return "DuplicateTransaction";
    case StorePurchaseFailure::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

void Store::Initialize(std::vector<StoreListing> products, StoreListener listener) {
  Load();
  _products = std::move(products);
  _listener = std::move(listener);
  NextFrameRun(this, [this] {
    // Being out of reach takes precedence: an empty product list is reported as such only when the
    // store is reachable.
    if (!_isReachable || _products.empty()) {
      _isInitialized = false;
      return _listener.onInitializeFailed(_isReachable
                                              ? StoreInitializationFailure::NoProductsAvailable
                                              : StoreInitializationFailure::PurchasingUnavailable);
    }
    _isInitialized = true;
    _listener.onInitialized();
    // A purchase that nobody confirmed comes back, as a phone's store delivers it at each start.
    for (const Purchase& purchase : std::vector<Purchase>(_open)) Deliver(purchase);
  });
}

// Stopping the routine ends a purchase sheet that is still up without telling anyone. `_open` and
// its file are left alone, so the next `Initialize` delivers those purchases again.
void Store::Release() {
  _isInitialized = false;
  _listener = {};
  _sheet.Stop();
}

std::optional<StoreProduct> Store::FindProduct(std::string_view id) const {
  // An id outside the list given to `Initialize` is not found, even if a purchase of it is still
  // open from an earlier run.
  if (!_isInitialized || std::ranges::find(_products, id, &StoreListing::id) == _products.end()) {
    return {};
  }
  const auto open = std::ranges::find(_open, id, &Purchase::productId);
  return open == _open.end() ? StoreProduct{std::string(id)} : AsProduct(*open);
}

StoreProduct Store::AsProduct(const Purchase& purchase) const {
  return {purchase.productId, true, purchase.receipt, purchase.transactionId};
}

// Refusals are postponed by a frame, so the listener is never called from inside this method. The
// product travels by value because the caller's string may be gone by then.
void Store::InitiatePurchase(const std::string& productId, std::optional<std::string> payload) {
  const StoreProduct product{productId};
  const auto listing = std::ranges::find(_products, productId, &StoreListing::id);
  if (!_isInitialized || listing == _products.end()) {
    return NextFrameRun(this, [this, product] {
      _listener.onPurchaseFailed(product, StorePurchaseFailure::ProductUnavailable);
    });
  }
  // A consumable is bought again only once its last purchase has been confirmed.
  if (std::ranges::find(_open, productId, &Purchase::productId) != _open.end()) {
    return NextFrameRun(this, [this, product] {
      _listener.onPurchaseFailed(product, StorePurchaseFailure::ExistingPurchasePending);
    });
  }
  _sheet = StartRoutine(this, RunSheet(*listing, std::move(payload)));
}

// The parameters are values because the routine outlives the call that starts it: a reference to
// the listing would point into `_products`, which another `Initialize` replaces.
Routine Store::RunSheet(StoreListing listing, std::optional<std::string> payload) {
  const std::string productId = listing.id;
  const StoreProduct product{productId};
  // Taking the answer resets it to `Wait`, so a preset answer serves one purchase. The failure is
  // read at the same moment, so presetting the next purchase cannot alter this one.
  const Answer answer = std::exchange(_nextAnswer, Answer::Wait);
  const StorePurchaseFailure failure = _nextFailure;
  bool confirmed = answer == Answer::Confirm;
  if (answer == Answer::Wait) {
    // Goes however the routine ends, also when the store is released while the sheet is up.
    const SheetOnScreen shown{Instantiate("Prefabs/StoreSheet")};
    const Ref<GameObject>& sheet = shown.sheet;
    sheet->KeepAcrossScenes();
    sheet->FindDescendant("Product")->GetComponent<Text>()->SetText(listing.title);
    sheet->FindDescendant("Price")->GetComponent<Text>()->SetText(listing.price);
    const Ref<GameObject> buy = sheet->FindDescendant("Buy");
    const Ref<GameObject> cancel = sheet->FindDescendant("Cancel");
    for (;;) {
      // The wait comes first so that the press that began the purchase is not also tested against
      // "Buy".
      co_await NextFrame();
      if (WasPressed(*buy)) {
        confirmed = true;
        break;
      }
      if (WasPressed(*cancel) || Input::WasKeyPressed(Key::Escape)) break;
    }
    // A finger that is still down must not press what lies beneath.
    co_await While(Input::IsPointerHeld);
  } else {
    co_await NextFrame();
  }
  if (!confirmed) {
    _listener.onPurchaseFailed(
        product, answer == Answer::Fail ? failure : StorePurchaseFailure::UserCancelled);
    co_return;
  }
  const Option<Purchase> purchase = co_await TakePurchase(productId, std::move(payload));
  if (!purchase) {
    _listener.onPurchaseFailed(product, StorePurchaseFailure::PurchasingUnavailable);
    co_return;
  }
  // The purchase joins `_open` before delivery because the listener may confirm it at once, and
  // confirming looks it up there. A failed save is logged but does not hold back the delivery.
  _open.push_back(*purchase);
  // The money is gone once the store has taken it, so the purchase must outlive a crash from here
  // on.
  if (!Save()) LogError("The store could not keep its open purchase");
  Deliver(*purchase);
}

Task<Option<Store::Purchase>> Store::TakePurchase(std::string productId,
                                                  std::optional<std::string> payload) {
  // Like the preset answer, a forgery is used up by one purchase. With `Product`, buying "gems"
  // asks the server for "gems.other", while the purchase returned below still says "gems".
  const Forgery forgery = std::exchange(_forgery, Forgery::None);
  const std::string named = forgery == Forgery::Product ? productId + ".other" : productId;
  JsonObject request{{"store", _storeName}, {"product_id", named}};
  if (payload) request.Set("payload", *payload);
  const HttpResponse answer = co_await Fetch({_server + kPurchasePath, request.Serialize(),
                                              HttpHeaders{{"Content-Type", "application/json"}}});
  // The receipt is JSON text inside the JSON reply, so it takes a second parse to reach the
  // transaction id. Anything missing or unreadable on the way ends as an empty id.
  const Option<std::string> receipt =
      Json::TryParseObject(answer.body).GetOrElse(JsonObject()).GetAsStringOption("receipt");
  const std::string transactionId = Json::TryParseObject(receipt.GetOrElse(""))
                                        .GetOrElse(JsonObject())
                                        .GetAsString("TransactionID");
  // A successful status is not enough: without a transaction id the purchase could not be
  // confirmed later. A non-empty id also proves that `receipt` holds a value, which the
  // dereferences below rely on.
  if (!answer.IsOk() || transactionId.empty()) {
    LogWarning("The store did not take the purchase: {}", answer.Describe());
    co_return Option<Purchase>();
  }
  co_return Purchase{productId, transactionId,
                     forgery == Forgery::Signature ? SignAgain(*receipt, kForgedKey) : *receipt};
}

void Store::Deliver(const Purchase& purchase) { _listener.onPurchase(AsProduct(purchase)); }

void Store::ConfirmPendingPurchase(const StoreProduct& product) {
  // Matched by transaction rather than product, so an old `StoreProduct` cannot confirm a newer
  // purchase of the same item. Confirming twice, or with an unknown id, changes nothing and is not
  // counted.
  const auto open = std::ranges::find(_open, product.transactionId, &Purchase::transactionId);
  if (open == _open.end()) return;
  _open.erase(open);
  ++_confirmedCount;
  if (!Save()) LogError("The store could not forget a confirmed purchase");
}

void Store::RestoreTransactions(Callback<bool> onDone) {
  // Decided at the time of the call, not when the work runs. `onDone` comes after the deliveries
  // and hears true even when nothing was open.
  const bool restores = _isInitialized && _storeName == kAppleAppStore;
  NextFrameRun(this, [this, restores, onDone] {
    if (restores) {
      for (const Purchase& purchase : std::vector<Purchase>(_open)) Deliver(purchase);
    }
    onDone(restores);
  });
}

void Store::SetNextAnswer(Answer answer, StorePurchaseFailure failure) {
  _nextAnswer = answer;
  _nextFailure = failure;
}

std::vector<StoreProduct> Store::GetOpenPurchases() const {
  // Loading here lets the open purchases be listed before `Initialize`; that is why `Load` is
  // const and fills mutable members.
  Load();
  std::vector<StoreProduct> products;
  for (const Purchase& purchase : _open) products.push_back(AsProduct(purchase));
  return products;
}

void Store::Reset() {
  // Releasing first stops a running purchase, which could otherwise add to the list after it is
  // cleared.
  Release();
  _open.clear();
  // Counts as loaded so that a later `Load` does not bring back purchases from the file, even if
  // the save below fails.
  _isLoaded = true;
  _confirmedCount = 0;
  _nextAnswer = Answer::Wait;
  _forgery = Forgery::None;
  _storeName = std::string(kGooglePlay);
  _isReachable = true;
  if (!Save()) LogError("The store could not be emptied");
}

void Store::Load() const {
  if (_isLoaded) return;
  // Set before reading, so a missing or damaged file is tried only once. Loading appends to
  // `_open`, so a second pass would list each purchase twice.
  _isLoaded = true;
  const auto text = ReadFile(Engine::Get().GetDataDir() / kFileName);
  // No readable file simply means no open purchases, as on a first start.
  if (!text) return;
  const auto saved = Json::TryParseObject(*text);
  if (!saved) return LogError("The store's file is damaged; its open purchases are lost");
  for (const JsonObject& row : saved->GetAsArray("open")) {
    _open.push_back({row.GetAsString("product_id"), row.GetAsString("transaction_id"),
                     row.GetAsString("receipt")});
  }
}

// Writes the full list each time, an empty one included. The keys must match those that `Load`
// reads.
bool Store::Save() const {
  JsonArray open;
  for (const Purchase& purchase : _open) {
    open.push_back(JsonObject{{"product_id", purchase.productId},
                              {"transaction_id", purchase.transactionId},
                              {"receipt", purchase.receipt}});
  }
  return WriteFileDurably(Engine::Get().GetDataDir() / kFileName,
                          JsonObject{{"open", open}}.Serialize());
}

}  // namespace meridian
