/*
 * Sets from a script how the store behaves, and checks how many purchases it holds open. The
 * command and the condition share the one Store service: the command only writes settings to it,
 * and the condition only reads from it.
 */
#include <map>

#include "platform/device/store.h"
#include "platform/scene/engine.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

/// `store confirm|cancel|wait`, `store fail REASON`, `store google|apple`, `store offline|online`,
/// `store forge signature|product`: what the store's next sheet, or the store, does.
void SetStore(Journey&, const Arguments& words) {
  Store& store = Service<Store>();
  static const std::map<std::string, StorePurchaseFailure> kReasons{
      {"network", StorePurchaseFailure::PurchasingUnavailable},
      {"owned", StorePurchaseFailure::ExistingPurchasePending},
      {"declined", StorePurchaseFailure::PaymentDeclined},
      {"unknown", StorePurchaseFailure::Unknown}};
  // Each match returns, so a line changes one setting, and only an unknown word reaches the throw
  // at the end. The second word is read just for "fail" and "forge".
  const std::string& word = words[0];
  if (word == "confirm") return store.SetNextAnswer(Store::Answer::Confirm);
  if (word == "cancel") return store.SetNextAnswer(Store::Answer::Cancel);
  if (word == "wait") return store.SetNextAnswer(Store::Answer::Wait);
  if (word == "google") return store.SetStoreName(Store::kGooglePlay);
  if (word == "apple") return store.SetStoreName(Store::kAppleAppStore);
  // The comparison gives the value itself: true for "online", false for "offline".
  if (word == "offline" || word == "online") return store.SetReachable(word == "online");
  if (word == "fail") {
    // Looked up with `find`, so that an unknown reason is answered with the four that exist.
    const auto reason = kReasons.find(words[1]);
    if (reason == kReasons.end())
      throw Failure("a store fails by network, owned, declined or unknown");
    return store.SetNextAnswer(Store::Answer::Fail, reason->second);
  }
  if (word == "forge") {
    if (words[1] == "signature") return store.SetNextForgery(Store::Forgery::Signature);
    if (words[1] == "product") return store.SetNextForgery(Store::Forgery::Product);
    throw Failure("a receipt is forged by its signature or its product");
  }
  throw Failure("no such store line: " + word);
}

Verdict OpenPurchases(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  const auto count = Service<Store>().GetOpenPurchases().size();
  // The count found is reported whatever was asked: `store-open 1` with two open does not hold,
  // and says that the store holds 2.
  return {count == static_cast<size_t>(words.GetNumber(0)),
          fmt::format("the store holds {} open purchases", count)};
}

const Command kStore("store", SetStore);
const Condition kOpenPurchases("store-open", OpenPurchases);

}  // namespace
}  // namespace meridian::drive
