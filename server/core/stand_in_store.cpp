/*
 * Issues signed receipts for purchases and later tells whether a receipt is one of its own.
 * TakeStorePurchase signs the purchase's data with a key from the database and leaves a mark there
 * for the transaction. IsSignedByStore and HasStoreIssued answer from those two records alone and
 * write nothing, so what was issued still holds as long as the database does.
 */
#include "server/core/stand_in_store.h"

#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

constexpr char kKeySetting[] = "stand_in_store_key";
constexpr char kIssuedSetting[] = "stand_in_store_issued/";
constexpr char kGooglePlay[] = "GooglePlay";
constexpr char kAppleAppStore[] = "AppleAppStore";
constexpr char kPackageName[] = "meridian.desktop";

/// Made at the first purchase of the data folder.
std::string GetKey(World& world) {
  // An empty text means that no key has been made yet. The new key is stored before it signs
  // anything, so that IsSignedByStore later reads the same one.
  std::string key = world.database.GetText(kKeySetting);
  if (key.empty()) {
    key = ToHex(RandomBytes(32));
    world.database.SetText(kKeySetting, key);
  }
  return key;
}

/// The store's time, which is the device's, as the server's clock has it before a test moved it.
std::string NowMilliseconds(const World& world) {
  // The clock counts in seconds: 1700000000 becomes "1700000000000".
  return std::to_string(world.clock.GetSystemTime() * 1000);
}

}  // namespace

Option<std::string> TakeStorePurchase(World& world, const JsonObject& request) {
  const std::string store = request.GetAsString("store");
  const std::string product = request.GetAsString("product_id");
  if (world.refusesStandInStore || product.empty() ||
      (store != kGooglePlay && store != kAppleAppStore)) {
    return {};
  }
  const std::lock_guard lock(world.mutex);
  world.RequireDatabase();
  const std::string key = GetKey(world);
  const std::string transaction = "GPA." + MakeUuid();
  std::string payload;
  if (store == kGooglePlay) {
    // Serialised once: the signature covers these exact bytes, and the payload carries them as a
    // text within its JSON, not as a nested object that could be written out differently.
    const std::string data = JsonObject{{"orderId", transaction},
                                        {"packageName", kPackageName},
                                        {"productId", product},
                                        {"purchaseTime", NowMilliseconds(world)},
                                        {"purchaseState", "0"},
                                        {"developerPayload", request.GetAsString("payload")},
                                        {"purchaseToken", Base64Encode(RandomBytes(24))}}
                                 .Serialize();
    payload =
        JsonObject{{"json", data}, {"signature", Hash::MakeHmacSHA256(data, key)}}.Serialize();
  } else {
    const std::string data = JsonObject{
        {"transaction_id", transaction},
        {"product_id", product},
        {"purchase_date",
         NowMilliseconds(world)}}.Serialize();
    // The signature covers the JSON and not its Base64 form, so the part before the dot must be
    // decoded before it is checked.
    payload = Base64Encode(data) + "." + Hash::MakeHmacSHA256(data, key);
  }
  // HasStoreIssued looks for this same name and takes any value but 0 as issued.
  world.database.SetSetting(kIssuedSetting + transaction, 1);
  return JsonObject{{"Store", store}, {"TransactionID", transaction}, {"Payload", payload}}
      .Serialize();
}

bool IsSignedByStore(World& world, std::string_view data, std::string_view signature) {
  if (world.refusesStandInStore) return false;
  const std::string key = world.database.GetText(kKeySetting);
  // With no key stored, no purchase has been signed yet, so the answer is no; unlike GetKey, the
  // check does not make one.
  return !key.empty() && Hash::MakeHmacSHA256(data, key) == signature;
}

bool HasStoreIssued(World& world, const std::string& transaction) {
  return !world.refusesStandInStore && world.database.GetSetting(kIssuedSetting + transaction) != 0;
}

}  // namespace meridian::server
