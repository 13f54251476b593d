#pragma once

#include <string>
#include <string_view>

#include "foundation/json/json.h"
#include "foundation/option.h"

// The store's side of the desktop's stand-in for the phone's store. As a real store signs its
// receipts on its own servers, out of the reach of any app, this one signs them here, with a key
// that only the server holds: made at random for each data folder and kept in its database. The
// stand-in on the device asks it to take each purchase that the player confirms.
namespace meridian::server {

struct World;

/// After the secret: a POST of {"store", "product_id", "payload"}, answered with {"receipt"}.
constexpr std::string_view kStorePurchasePath = "/store/purchase";

/// Issues a transaction for the purchase and gives its signed receipt, as the device's store
/// hands it to the app: {"Store", "TransactionID", "Payload"}. None for a request that names no
/// store or product, or while the server refuses the stand-in store. Holds the world's mutex.
Option<std::string> TakeStorePurchase(World& world, const JsonObject& request);

/// Whether the stand-in store signed `data` so, and issued its transaction. Never while the
/// server refuses the stand-in store.
bool IsSignedByStore(World& world, std::string_view data, std::string_view signature);
bool HasStoreIssued(World& world, const std::string& transaction);

}  // namespace meridian::server
