#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "platform/io/http.h"
#include "server/core/database.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

/// The key that signed every receipt of the desktop's store when the game itself held it.
constexpr char kOldBuiltInKey[] = "meridian-desktop-store-receipts-2026";

class GemShopServerTest : public ServerTest {
 protected:
  GemShopServerTest() { server->Control("player after_tutorial"); }

  // Gives -1 when the reply has no such number, so a missing field is not read as an empty purse.
  int64_t Gems() { return CallUser("user/statusmin")["point"].AsLong().GetOrElse(-1); }

  // Opens a purchase of the product. The token goes to the store with the order and comes back
  // inside the signed receipt, which ties the two together.
  std::string Token(const std::string& code) {
    return CallUser("shop/prebuypoint", {{"billing_product_cd", code}})["payment_token"]
        .AsString()
        .GetOrElse("");
  }

  // Goes to the server's store address directly and not through CallUser, so the caller sees the
  // plain HTTP status, such as the 403 of a store that is turned off.
  HttpResponse AskStore(const std::string& store, const std::string& productId,
                        const std::string& payload) {
    return Await(Fetch(
        {server->GetAddress() + "store/purchase",
         JsonObject{{"store", store}, {"product_id", productId}, {"payload", payload}}.Serialize(),
         {{"Content-Type", "application/json"}}}));
  }

  /// The fields of "shop/buypoint" for a purchase that the store's side took and signed, as the
  /// game sends them.
  JsonObject Google(int billingId, const std::string& productId, const std::string& token) {
    // The answer is nested: the receipt holds a "Payload" string that is JSON, whose "json" string
    // is the purchase itself. That innermost text is passed on untouched, because the signature
    // covers its exact characters and writing it out again could change them.
    const JsonObject receipt = ReceiptOf(AskStore("GooglePlay", productId, token));
    const JsonObject payload = Json::Parse(receipt.GetAsString("Payload")).Members();
    const std::string data = payload.GetAsString("json");
    const JsonObject purchase = Json::Parse(data).Members();
    return {{"result", 0},
            {"billing_id", billingId},
            {"payment_token", purchase.GetAsString("developerPayload")},
            {"receipt_order_id", purchase.GetAsString("orderId")},
            {"receipt", purchase.GetAsString("purchaseToken")},
            {"purchase_data", data},
            {"signature", payload.GetAsString("signature")}};
  }

  // The order carries an empty payload, so nothing here refers to a token from the shop.
  JsonObject Apple(int billingId, const std::string& productId) {
    const JsonObject receipt = ReceiptOf(AskStore("AppleAppStore", productId, ""));
    return {{"result", 0},
            {"billing_id", billingId},
            {"tid", receipt.GetAsString("TransactionID")},
            {"receipt", receipt.GetAsString("Payload")}};
  }

  static JsonObject ReceiptOf(const HttpResponse& answer) {
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. An answer
    // without a readable receipt then gives an empty object.
    EXPECT_EQ(answer.status, 200);
    return Json::TryParseObject(Json::Parse(answer.body)["receipt"].AsString().GetOrElse(""))
        .GetOrElse(JsonObject());
  }

  /// A receipt whose purchase data says `change` and is signed with `key`.
  static JsonObject Forge(JsonObject params, std::string_view key, const JsonObject& change = {}) {
    // Purchase data is found in the Google form alone, so its presence tells the two kinds of
    // receipt apart.
    if (params.Contains("purchase_data")) {
      JsonObject data = Json::Parse(params.GetAsString("purchase_data")).Members();
      for (const JsonMember& member : change) data.Set(member.key, member.value);
      const std::string text = data.Serialize();
      // The order id outside the data follows the one inside, so a changed id is not refused
      // merely because the two disagree.
      params.Set("receipt_order_id", data.GetAsString("orderId"));
      params.Set("purchase_data", text);
      params.Set("signature", Hash::MakeHmacSHA256(text, key));
    } else {
      const std::string payload = params.GetAsString("receipt");
      // This form is the Base64 of the data, a dot, and the signature. Base64 has no dot of its
      // own, so the first one ends the data.
      JsonObject data = Json::Parse(*Base64Decode(payload.substr(0, payload.find('.')))).Members();
      for (const JsonMember& member : change) data.Set(member.key, member.value);
      const std::string text = data.Serialize();
      params.Set("tid", data.GetAsString("transaction_id"));
      params.Set("receipt", Base64Encode(text) + "." + Hash::MakeHmacSHA256(text, key));
    }
    return params;
  }

  // Works on a copy, so one genuine receipt can serve as the base of several cases.
  static JsonObject With(JsonObject params, const std::string& key, const Json& value) {
    params.Set(key, value);
    return params;
  }

  /// The store's own key, which only the server holds.
  std::string StoreKey() {
    // Reads the database in the folder that the server runs on, the same one that the restarts
    // below use again.
    return Database(config.dataDir / "server").GetText("stand_in_store_key");
  }

  // The result is 1 for a receipt granted now, 2 for one granted before and 3 for a pack that is
  // not granted a second time.
  int Buy(const JsonObject& params) {
    return CallUser("shop/buypoint", params)["result"].AsInt().GetOrElse(-1);
  }
};

TEST_F(GemShopServerTest, ListsTheProductsAndOffersThePackFor48Hours) {
  const Json list = CallUser("shop/listbillingproduct");
  const auto& rows = list["billingproducts"].Elements();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0]["billing_product_cd"], "1");
  EXPECT_EQ(rows[6]["product_name"], "ravuviz");
  EXPECT_EQ(list["new48_flg"], 1);
  // The two calls fall in one second of the engine's clock, which the server keeps.
  EXPECT_EQ(CallUser("kelpa/new48")["remaining_time"], 48 * 3600);

  // One minute before the end the pack is still offered; two minutes more make 48h1m, one minute
  // past it.
  server->Control("server clock advance 47h59m");
  EXPECT_EQ(CallUser("shop/listbillingproduct")["new48_flg"], 1);
  server->Control("server clock advance 2m");
  const Json later = CallUser("shop/listbillingproduct");
  EXPECT_EQ(later["new48_flg"], 0);
  // The pack's row stays, for a purchase of it that the store delivers late.
  EXPECT_EQ(later["billingproducts"].Elements().size(), 7u);
  // The time left goes below zero, to about -60 seconds. A missing field would count as 0 and
  // fail.
  EXPECT_LT(CallUser("kelpa/new48")["remaining_time"].AsLong().GetOrElse(0), 0);
  // A product whose time is over gets 1410, one that does not exist gets 1406.
  EXPECT_EQ(GetRefusal("shop/prebuypoint", {{"billing_product_cd", "20"}}), "1410");
  EXPECT_EQ(GetRefusal("shop/prebuypoint", {{"billing_product_cd", "99"}}), "1406");
}

TEST_F(GemShopServerTest, AReceiptIsGrantedOnceAndAnsweredAsGrantedWhenItComesAgain) {
  const int64_t before = Gems();
  const JsonObject receipt = Google(2, "meridian.gems.300", Token("2"));
  EXPECT_EQ(Buy(receipt), 1);
  // The product named for 300 gems brings 320.
  EXPECT_EQ(Gems(), before + 320);
  // Sending it again is no refusal, so a client that lost the first reply can still finish the
  // purchase; the gems stay as they were.
  EXPECT_EQ(Buy(receipt), 2);
  EXPECT_EQ(Gems(), before + 320);

  // The App Store's receipt carries no token.
  const JsonObject apple = Apple(1, "meridian.gems.60");
  EXPECT_EQ(Buy(apple), 1);
  EXPECT_EQ(Buy(apple), 2);
  EXPECT_EQ(Gems(), before + 380);
}

TEST_F(GemShopServerTest, AForgedReceiptGrantsNothing) {
  const int64_t before = Gems();
  const std::string token = Token("1");
  const JsonObject google = Google(1, "meridian.gems.60", token);
  const JsonObject apple = Apple(1, "meridian.gems.60");
  const std::string key = StoreKey();
  // Without the real key the forgeries meant to carry a good signature would be refused for a bad
  // one, and their cases would test nothing new.
  ASSERT_EQ(key.size(), 64u);
  struct Case {
    const char* what;
    JsonObject params;
    const char* refusal;
  };
  // The codes show which check stopped the receipt: 2201 for a signature or ids that do not fit,
  // 2202 for a product other than the one billed, 2203 for a purchase or token that the server
  // does not know.
  const Case cases[] = {
      {"the key once built into the game", Forge(google, kOldBuiltInKey), "2201"},
      {"the key once built into the game, for a new transaction",
       Forge(apple, kOldBuiltInKey, {{"transaction_id", "GPA.fresh"}}), "2201"},
      {"a key of the device's own", Forge(google, "not the store's key"), "2201"},
      {"a mismatched transaction", With(google, "receipt_order_id", "GPA.other"), "2201"},
      {"the store's key, for a purchase it never took",
       Forge(google, key, {{"orderId", "GPA.never-taken"}}), "2203"},
      {"the store's key, for an App Store purchase it never took",
       Forge(apple, key, {{"transaction_id", "GPA.never-taken"}}), "2203"},
      {"another product", Google(1, "meridian.gems.7840", token), "2202"},
      {"a token never given", Google(1, "meridian.gems.60", "made-up"), "2203"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetRefusal("shop/buypoint", c.params), c.refusal) << c.what;

  // The genuine receipt still works after all these refusals, so none of them used up its token or
  // its transaction.
  EXPECT_EQ(Buy(google), 1);
  // The same transaction for another product, and the spent token with a new transaction.
  EXPECT_EQ(
      GetRefusal("shop/buypoint",
                 With(Forge(google, key, {{"productId", "meridian.gems.300"}}), "billing_id", 2)),
      "2203");
  EXPECT_EQ(GetRefusal("shop/buypoint", Google(1, "meridian.gems.60", token)), "2203");
  EXPECT_EQ(Gems(), before + 60);
}

// For a server that others share: its store's side takes no purchase, and no receipt of the
// stand-in store is granted, not even one that it signed before.
TEST_F(GemShopServerTest, AServerThatRefusesTheStandInStoreGrantsNoneOfItsReceipts) {
  // Must be bought before the restart, since the store's side takes no purchases afterwards.
  const JsonObject signedBefore = Apple(1, "meridian.gems.60");
  // The old server is closed first. Assigning straight away would build the new one while the old
  // still held the same data folder.
  server.reset();
  server =
      std::make_unique<LocalServer>(ServerOptions{.contentFolder = Engine::BuildDir() / "content",
                                                  .dataFolder = config.dataDir / "server",
                                                  .testControls = true,
                                                  .refusesStandInStore = true});
  EXPECT_EQ(AskStore("AppleAppStore", "meridian.gems.60", "").status, 403);
  EXPECT_EQ(GetRefusal("shop/buypoint", signedBefore), "2201");
  // Signed afresh with the right key it is refused all the same, so the setting decides here and
  // not the signature.
  EXPECT_EQ(GetRefusal("shop/buypoint", Forge(signedBefore, StoreKey())), "2201");
  server.reset();
  server =
      std::make_unique<LocalServer>(ServerOptions{.contentFolder = Engine::BuildDir() / "content",
                                                  .dataFolder = config.dataDir / "server",
                                                  .testControls = true});
  // An empty code means no refusal. With the setting gone the same receipt is granted, so the
  // earlier refusals did not spend it.
  EXPECT_EQ(GetRefusal("shop/buypoint", signedBefore), "");
}

TEST_F(GemShopServerTest, ThePackIsBoughtOnceAndItsPresentsWaitInTheBox) {
  CallUser("shop/listbillingproduct");
  // Paid for in its last minute, it is granted although its hours ran out before the receipt came.
  const JsonObject pack = Google(20, "meridian.pack.new48", Token("20"));
  server->Control("server clock advance 48h1m");
  EXPECT_EQ(Buy(pack), 1);
  EXPECT_EQ(CallUser("kelpa/new48")["new48_is_purchase_flg"], 1);
  EXPECT_EQ(CallUser("shop/listbillingproduct")["new48_flg"], 0);
  EXPECT_EQ(GetRefusal("shop/prebuypoint", {{"billing_product_cd", "20"}}), "1410");
  // A second pack, from a store that asks for no token, is not granted.
  EXPECT_EQ(Buy(Apple(20, "meridian.pack.new48")), 3);
  int fromPack = 0;
  const Json rows = CallUser("present/list")["present_list"];
  for (const Json& row : rows.Elements()) {
    // The box may hold presents from elsewhere, so the count takes in just the pack's. Three in
    // total also shows that the second pack added none.
    if (row["source"] != "new48") continue;
    ++fromPack;
    EXPECT_EQ(row["message"], "新來的旅人禮包");
  }
  EXPECT_EQ(fromPack, 3);
}

}  // namespace
}  // namespace meridian::server
