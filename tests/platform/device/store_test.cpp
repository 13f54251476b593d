/*
 * Buys from the store against a local server that takes the purchases and signs the receipts. A
 * test opens the store with its products, starts a purchase, and answers it on the sheet or sets
 * the answer beforehand; the callbacks then fill the fixture's lists. A purchase stays open, and
 * is delivered again at each start of the store, until it is confirmed. Those two lists are not
 * cleared between calls of Open, so the tests count deliveries over several starts.
 */
#include "platform/device/store.h"

#include "foundation/encoding.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "server/local_server.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

class StoreTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    StartServer({});
    Service<Store>().Reset();
  }

  /// The store's side, which signs the receipts.
  void StartServer(server::ServerOptions options) {
    // The old server goes before the new one is made, as both use the same data folder. The store
    // must then be told the address of the new one.
    server.reset();
    options.contentFolder = Engine::BuildDir() / "content";
    options.dataFolder = config.dataDir / "server";
    options.testControls = true;
    server = std::make_unique<server::LocalServer>(options);
    Service<Store>().SetServer(server->GetAddress());
    // Transfers are waited for within the frame, so that the tests can count steps instead of
    // time.
    Service<HttpClient>().WaitForTransfersEachFrame();
  }

  /// A listener that keeps what it hears.
  void Open(std::vector<StoreListing> products = {{"gems.small", "一小袋寶石", "NT$ 30"},
                                                  {"gems.large", "一大箱寶石", "NT$ 990"}}) {
    // The callbacks are, in order: started, failed to start, bought, purchase failed. Calling this
    // again in a test stands for a new start of the store.
    Service<Store>().Initialize(std::move(products),
                                {{owner, [this] { initialized = true; }},
                                 {owner, [this](auto f) { initFailure = f; }},
                                 {owner, [this](auto& p) { bought.push_back(p); }},
                                 {owner, [this](auto&, auto f) { failures.push_back(f); }}});
    Step();
  }

  void Answer(std::string_view button) {
    // The first step brings up the sheet, the one after the tap delivers the outcome and takes the
    // sheet away.
    Step();
    canvas = World::Get().Find("StoreSheet");
    ASSERT_TRUE(canvas);
    Tap(button);
    Step();
    EXPECT_FALSE(World::Get().Find("StoreSheet"));
  }

  std::unique_ptr<server::LocalServer> server;
  Ref<GameObject> owner = GameObject::Create("Listener");
  bool initialized = false;
  std::optional<StoreInitializationFailure> initFailure;
  std::vector<StoreProduct> bought;
  std::vector<StorePurchaseFailure> failures;
};

TEST_F(StoreTest, AConfirmedPurchaseIsTakenByTheStoresSideAndStaysOpenUntilConfirmed) {
  Open();
  ASSERT_TRUE(initialized);
  Service<Store>().InitiatePurchase("gems.small", "token-1");
  // The sheet names the product as the store knows it, not by its id.
  Step();
  const auto textOf = [](std::string_view name) {
    return World::Get().Find("StoreSheet")->FindDescendant(name)->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(textOf("Product"), "一小袋寶石");
  EXPECT_EQ(textOf("Price"), "NT$ 30");
  Answer("Buy");
  ASSERT_EQ(bought.size(), 1u);
  // The receipt is JSON nested in strings: its Payload is parsed for the signature and a json
  // text, and that text again for the purchase. The same transaction id must stand outside and as
  // the innermost orderId.
  const JsonObject receipt = Json::Parse(bought[0].receipt).Members();
  EXPECT_EQ(receipt.GetAsString("Store"), "GooglePlay");
  EXPECT_EQ(receipt.GetAsString("TransactionID"), bought[0].transactionId);
  const JsonObject payload = Json::Parse(receipt.GetAsString("Payload")).Members();
  EXPECT_EQ(payload.GetAsString("signature").size(), 64u);
  const JsonObject purchase = Json::Parse(payload.GetAsString("json")).Members();
  EXPECT_EQ(purchase.GetAsString("productId"), "gems.small");
  EXPECT_EQ(purchase.GetAsString("developerPayload"), "token-1");
  EXPECT_EQ(purchase.GetAsString("orderId"), bought[0].transactionId);

  // Open, it cannot be bought again, and a new start of the store delivers it again.
  Service<Store>().InitiatePurchase("gems.small", std::nullopt);
  Step();
  EXPECT_EQ(failures, std::vector{StorePurchaseFailure::ExistingPurchasePending});
  // The second delivery carries the very same receipt, not a new one.
  Open();
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[1].receipt, bought[0].receipt);

  Service<Store>().ConfirmPendingPurchase(bought[1]);
  EXPECT_TRUE(Service<Store>().GetOpenPurchases().empty());
  // Confirmed, the purchase is not delivered by a third start, so the count stays at 2.
  Open();
  EXPECT_EQ(bought.size(), 2u);
}

TEST_F(StoreTest, OpenPurchasesOutliveTheProcess) {
  Open();
  // With the answer set beforehand no button needs tapping.
  Service<Store>().SetNextAnswer(Store::Answer::Confirm);
  Service<Store>().InitiatePurchase("gems.large", std::nullopt);
  Step();
  Step();
  ASSERT_EQ(bought.size(), 1u);
  Restart();
  // Read without opening the store again, so the purchase comes from what was saved before the
  // restart.
  const auto open = Service<Store>().GetOpenPurchases();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].receipt, bought[0].receipt);
}

TEST_F(StoreTest, FailuresAreNamed) {
  Open();
  Service<Store>().InitiatePurchase("gems.small", std::nullopt);
  Answer("Cancel");
  Service<Store>().SetNextAnswer(Store::Answer::Fail, StorePurchaseFailure::PurchasingUnavailable);
  Service<Store>().InitiatePurchase("gems.small", std::nullopt);
  Step();
  Step();
  // This id is not among the products given to Open, so it fails without an answer being set.
  Service<Store>().InitiatePurchase("unknown", std::nullopt);
  Step();
  EXPECT_EQ(failures, (std::vector{StorePurchaseFailure::UserCancelled,
                                   StorePurchaseFailure::PurchasingUnavailable,
                                   StorePurchaseFailure::ProductUnavailable}));
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(GetName(failures[0]), "UserCancelled");

  Service<Store>().SetReachable(false);
  Open();
  // The failure is checked rather than `initialized`, which is still true from the first Open.
  EXPECT_EQ(initFailure, StoreInitializationFailure::PurchasingUnavailable);
}

// Nothing is bought when the store's side cannot take the purchase: out of reach, or refusing the
// stand-in store.
TEST_F(StoreTest, APurchaseThatTheStoresSideDoesNotTakeFails) {
  Open();
  // The player confirms both times, so each failure comes from the server's side. The store is not
  // opened again in between; the second round only gives it another server.
  for (int round = 0; round < 2; ++round) {
    if (round == 0) {
      server->Control("server down");
    } else {
      StartServer({.refusesStandInStore = true});
    }
    Service<Store>().SetNextAnswer(Store::Answer::Confirm);
    Service<Store>().InitiatePurchase("gems.small", std::nullopt);
    Step();
    Step();
  }
  EXPECT_EQ(failures, (std::vector{StorePurchaseFailure::PurchasingUnavailable,
                                   StorePurchaseFailure::PurchasingUnavailable}));
  EXPECT_TRUE(bought.empty());
  // Nothing may stay open either, or a later start would deliver a purchase that was never taken.
  EXPECT_TRUE(Service<Store>().GetOpenPurchases().empty());
}

// The shop that asked may close while the sheet is up: the sheet goes with it, and nothing is
// bought.
TEST_F(StoreTest, AReleasedStoreTakesItsSheetAway) {
  Open();
  Service<Store>().InitiatePurchase("gems.small", std::nullopt);
  Step();
  // Makes sure that the sheet was up, as its absence below would otherwise prove nothing.
  ASSERT_TRUE(World::Get().Find("StoreSheet"));
  Service<Store>().Release();
  Step();
  EXPECT_FALSE(World::Get().Find("StoreSheet"));
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(Service<Store>().GetOpenPurchases().empty());
}

TEST_F(StoreTest, TheAppStoreGivesItsOwnReceiptAndRestores) {
  // Set before the store opens, so that the purchase is made under this name.
  Service<Store>().SetStoreName(Store::kAppleAppStore);
  Open();
  Service<Store>().SetNextAnswer(Store::Answer::Confirm);
  Service<Store>().InitiatePurchase("gems.small", "ignored");
  Step();
  Step();
  ASSERT_EQ(bought.size(), 1u);
  const JsonObject receipt = Json::Parse(bought[0].receipt).Members();
  EXPECT_EQ(receipt.GetAsString("Store"), "AppleAppStore");
  const std::string payload = receipt.GetAsString("Payload");
  // Here the payload is Base64 data, a dot and the signature. Base64 has no dot in its alphabet,
  // so the first one is where to split.
  const size_t dot = payload.find('.');
  const std::string data = *Base64Decode(payload.substr(0, dot));
  EXPECT_EQ(payload.substr(dot + 1).size(), 64u);
  const JsonObject purchase = Json::Parse(data).Members();
  EXPECT_EQ(purchase.GetAsString("product_id"), "gems.small");
  EXPECT_EQ(purchase.GetAsString("transaction_id"), bought[0].transactionId);

  bool restored = false;
  Service<Store>().RestoreTransactions({owner, [&](bool ok) { restored = ok; }});
  Step();
  EXPECT_TRUE(restored);
  // The purchase was never confirmed, so restoring delivers it a second time.
  EXPECT_EQ(bought.size(), 2u);
}

}  // namespace
}  // namespace meridian
