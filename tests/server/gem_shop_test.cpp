#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

constexpr char kKey[] = "meridian-desktop-store-receipts-2026";

class GemShopServerTest : public ServerTest {
 protected:
  GemShopServerTest() { server->Control("player after_tutorial"); }

  int64_t Gems() { return CallUser("user/statusmin")["point"].AsLong().GetOrElse(-1); }

  std::string Token(const std::string& code) {
    return CallUser("shop/prebuypoint", {{"billing_product_cd", code}})["payment_token"]
        .AsString()
        .GetOrElse("");
  }

  /// The fields of "shop/buypoint" for a Google Play receipt, as the store signs it.
  JsonObject Google(int billingId, const std::string& productId, const std::string& order,
                    const std::string& token, std::string_view key = kKey) {
    const std::string data = JsonObject{{"orderId", order},
                                        {"productId", productId},
                                        {"developerPayload", token},
                                        {"purchaseToken", "pt"}}
                                 .Serialize();
    return {{"result", 0},
            {"billing_id", billingId},
            {"payment_token", token},
            {"receipt_order_id", order},
            {"receipt", "pt"},
            {"purchase_data", data},
            {"signature", Hash::MakeHmacSHA256(data, key)}};
  }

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
  // The clock runs between the two calls, so the second may fall a second later.
  const int64_t remaining = CallUser("kelpa/new48")["remaining_time"].AsLong().GetOrElse(0);
  EXPECT_LE(remaining, 48 * 3600);
  EXPECT_GE(remaining, 48 * 3600 - 2);

  server->Control("server clock advance 47h59m");
  EXPECT_EQ(CallUser("shop/listbillingproduct")["new48_flg"], 1);
  server->Control("server clock advance 2m");
  const Json later = CallUser("shop/listbillingproduct");
  EXPECT_EQ(later["new48_flg"], 0);
  // The pack's row stays, for a purchase of it that the store delivers late.
  EXPECT_EQ(later["billingproducts"].Elements().size(), 7u);
  EXPECT_LT(CallUser("kelpa/new48")["remaining_time"].AsLong().GetOrElse(0), 0);
  EXPECT_EQ(GetRefusal("shop/prebuypoint", {{"billing_product_cd", "20"}}), "1410");
  EXPECT_EQ(GetRefusal("shop/prebuypoint", {{"billing_product_cd", "99"}}), "1406");
}

TEST_F(GemShopServerTest, AReceiptIsGrantedOnceAndAnsweredAsGrantedWhenItComesAgain) {
  const int64_t before = Gems();
  const JsonObject receipt = Google(2, "meridian.gems.300", "GPA.1", Token("2"));
  EXPECT_EQ(Buy(receipt), 1);
  EXPECT_EQ(Gems(), before + 320);
  EXPECT_EQ(Buy(receipt), 2);
  EXPECT_EQ(Gems(), before + 320);

  // The App Store's receipt carries no token.
  const std::string data =
      JsonObject{{"transaction_id", "T-1"}, {"product_id", "meridian.gems.60"}}.Serialize();
  const std::string payload = Base64Encode(data) + "." + Hash::MakeHmacSHA256(data, kKey);
  EXPECT_EQ(Buy({{"result", 0}, {"billing_id", 1}, {"tid", "T-1"}, {"receipt", payload}}), 1);
  EXPECT_EQ(Gems(), before + 380);
}

TEST_F(GemShopServerTest, AForgedReceiptGrantsNothing) {
  const int64_t before = Gems();
  struct Case {
    const char* what;
    JsonObject params;
    const char* refusal;
  };
  const std::string token = Token("1");
  const Case cases[] = {
      {"another key", Google(1, "meridian.gems.60", "GPA.2", token, "forged"), "2201"},
      {"another product", Google(1, "meridian.gems.7840", "GPA.3", token), "2202"},
      {"a token never given", Google(1, "meridian.gems.60", "GPA.4", "made-up"), "2203"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetRefusal("shop/buypoint", c.params), c.refusal) << c.what;

  EXPECT_EQ(Buy(Google(1, "meridian.gems.60", "GPA.5", token)), 1);
  // The same transaction for another product, and the spent token with a new transaction.
  EXPECT_EQ(GetRefusal("shop/buypoint", Google(2, "meridian.gems.300", "GPA.5", Token("2"))),
            "2203");
  EXPECT_EQ(GetRefusal("shop/buypoint", Google(1, "meridian.gems.60", "GPA.6", token)), "2203");
  EXPECT_EQ(Gems(), before + 60);
}

TEST_F(GemShopServerTest, ThePackIsBoughtOnceAndItsPresentsWaitInTheBox) {
  CallUser("shop/listbillingproduct");
  // Paid for in its last minute, it is granted although its hours ran out before the receipt came.
  const std::string token = Token("20");
  server->Control("server clock advance 48h1m");
  EXPECT_EQ(Buy(Google(20, "meridian.pack.new48", "GPA.7", token)), 1);
  EXPECT_EQ(CallUser("kelpa/new48")["new48_is_purchase_flg"], 1);
  EXPECT_EQ(CallUser("shop/listbillingproduct")["new48_flg"], 0);
  EXPECT_EQ(GetRefusal("shop/prebuypoint", {{"billing_product_cd", "20"}}), "1410");
  // A second pack, from a store that asks for no token, is not granted.
  const std::string data =
      JsonObject{{"transaction_id", "T-2"}, {"product_id", "meridian.pack.new48"}}.Serialize();
  const std::string payload = Base64Encode(data) + "." + Hash::MakeHmacSHA256(data, kKey);
  EXPECT_EQ(Buy({{"result", 0}, {"billing_id", 20}, {"tid", "T-2"}, {"receipt", payload}}), 3);
  int fromPack = 0;
  for (const Json& row : CallUser("present/list")["present_list"].Elements()) {
    if (row["source"] != "new48") continue;
    ++fromPack;
    EXPECT_EQ(row["message"], "新來的旅人禮包");
  }
  EXPECT_EQ(fromPack, 3);
}

}  // namespace
}  // namespace meridian::server
