#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "server/core/action.h"
#include "server/core/presents.h"
#include "server/core/stand_in_store.h"
#include "server/core/wallet.h"
#include "server/core/world.h"
#include "server/features/home.h"

// Gems bought with money. Only a receipt that the store signed for a transaction that it issued
// is granted, once; a receipt that comes again is answered as granted.
namespace meridian::server {
namespace {

constexpr char kStarterPack[] = "20";
constexpr char kTokens[] = "payment_tokens";
constexpr char kTransactions[] = "store_transactions";

constexpr int kRetry = 0;
constexpr int kGranted = 1;
/// Granted before: nothing more is given, and no sale is counted again.
constexpr int kGrantedAgain = 2;
constexpr int kNotGranted = 3;

const Refusal kNotOnSale{"1406", "BillingProductNotOnSaleError"};
const Refusal kPackOver{"1410", "New48SaleOverError"};
const Refusal kBadReceipt{"2201", "ReceiptSignatureError"};
const Refusal kOtherProduct{"2202", "ReceiptProductError"};
const Refusal kUsedReceipt{"2203", "ReceiptTransactionError"};

/// Written by content/gem_shop, in the order of the list.
const JsonArray& GetProducts(const Call& call) {
  return call.ReadContent("data/shop/billing_products.json").Elements();
}

Option<JsonObject> FindProduct(const Call& call, const std::string& key, const std::string& value) {
  for (const Json& row : GetProducts(call)) {
    if (row.Members().GetAsString(key) == value) return row.Members();
  }
  return {};
}

JsonObject FindOnSale(const Call& call, const std::string& code) {
  const auto product = FindProduct(call, "billing_product_cd", code);
  if (!product) throw kNotOnSale;
  if (code == kStarterPack && !IsStarterPackOnSale(call)) throw kPackOver;
  return *product;
}

/// The pack's hours start at the first listing, in the shop menu or the gem shop. The whole list
/// goes out, the pack also while it is not on sale ("new48_flg" 0 hides it), so that a purchase of
/// the pack that the store delivers late still finds its row.
void ListProducts(Call& call, JsonObject& data) {
  OfferStarterPack(call);
  data.Set("billingproducts", GetProducts(call));
  data.Set("new48_flg", IsStarterPackOnSale(call) ? 1 : 0);
}

Json PreBuyPoint(Call& call) {
  const std::string code = call.GetText("billing_product_cd");
  FindOnSale(call, code);
  const std::string token = ToHex(RandomBytes(16));
  call.player.Table(kTokens).Set(token, code);
  return JsonObject{{"payment_token", token}};
}

/// What a receipt proves, once its signature holds.
struct Proof {
  std::string transaction;
  std::string productId;
  /// Only from Google Play.
  Option<std::string> paymentToken;
};

Proof CheckGooglePlay(const Call& call) {
  const std::string data = call.GetText("purchase_data");
  if (!IsSignedByStore(call.world, data, call.GetText("signature"))) throw kBadReceipt;
  const auto purchase = Json::TryParseObject(data);
  if (!purchase) throw kBadReceipt;
  const std::string order = purchase->GetAsString("orderId");
  if (order.empty() || order != call.GetText("receipt_order_id")) throw kBadReceipt;
  return {order, purchase->GetAsString("productId"), purchase->GetAsString("developerPayload")};
}

Proof CheckAppStore(const Call& call) {
  const std::string receipt = call.GetText("receipt");
  const size_t dot = receipt.find('.');
  const auto data = Base64Decode(receipt.substr(0, dot));
  if (dot == receipt.npos || !data ||
      !IsSignedByStore(call.world, *data, receipt.substr(dot + 1))) {
    throw kBadReceipt;
  }
  const auto purchase = Json::TryParseObject(*data);
  if (!purchase) throw kBadReceipt;
  const std::string transaction = purchase->GetAsString("transaction_id");
  if (transaction.empty() || transaction != call.GetText("tid")) throw kBadReceipt;
  return {transaction, purchase->GetAsString("product_id"), {}};
}

/// Each transaction is granted to one player, once, world-wide.
std::string TransactionSetting(const std::string& transaction) {
  return "store_transaction/" + transaction;
}

void Grant(Call& call, const JsonObject& product) {
  Earn(call, Currency::PurchasedGems, product.GetAsLong("quantity"));
  Earn(call, Currency::Gems, product.GetAsLong("free_quantity"));
  if (product.GetAsString("billing_product_cd") != kStarterPack) return;
  MarkStarterPackBought(call);
  const JsonObject pack = call.ReadContent("data/shop/new48_pack.json").Members();
  // The product's name is what the shop knows the pack by; the box tells the player its own name.
  const std::string message = pack.GetAsString("name", product.GetAsString("product_name"));
  for (const std::string& present : pack.GetAsArray<std::string>("presents")) {
    SendPresent(call, present, {.message = message, .source = "new48"});
  }
}

Json BuyPoint(Call& call) {
  if (call.IsSwitchOn("buypoint_busy")) return JsonObject{{"result", kRetry}};
  if (call.IsSwitchOn("buypoint_refuse")) return JsonObject{{"result", kNotGranted}};
  const std::string code = std::to_string(call.GetNumber("billing_id"));
  const Proof proof =
      call.params.Contains("purchase_data") ? CheckGooglePlay(call) : CheckAppStore(call);
  // A purchase that the store never took, whoever signed it.
  if (!HasStoreIssued(call.world, proof.transaction)) throw kUsedReceipt;

  const auto product = FindProduct(call, "billing_product_cd", code);
  if (!product || product->GetAsString("inapp") != proof.productId) throw kOtherProduct;

  const int64_t owner = call.world.database.GetSetting(TransactionSetting(proof.transaction));
  if (owner != 0) {
    const JsonObject granted = call.player.Table(kTransactions).GetAsDictionary(proof.transaction);
    if (owner != call.player.GetId() || granted.GetAsString("billing_product_cd") != code) {
      throw kUsedReceipt;
    }
    return JsonObject{{"result", kGrantedAgain}};
  }
  if (proof.paymentToken) {
    JsonObject& tokens = call.player.Table(kTokens);
    if (tokens.GetAsString(*proof.paymentToken) != code) throw kUsedReceipt;
    tokens.Remove(*proof.paymentToken);
  }
  // The pack was on sale when its payment token was handed out; paid for, it is granted even if
  // its hours ran out before the receipt arrived. Only one pack is ever given.
  if (code == kStarterPack && IsStarterPackBought(call)) return JsonObject{{"result", kNotGranted}};
  Grant(call, *product);
  call.player.Table(kTransactions)
      .Set(proof.transaction, JsonObject{{"billing_product_cd", code}, {"granted_at", call.now}});
  call.world.database.SetSetting(TransactionSetting(proof.transaction), call.player.GetId());
  return JsonObject{{"result", kGranted}};
}

const ReplyExtension kList("shop/listbillingproduct", ListProducts);
const UserAction kPreBuyPoint("shop/prebuypoint", PreBuyPoint);
const UserAction kBuyPoint("shop/buypoint", BuyPoint);

}  // namespace
}  // namespace meridian::server
