/*
 * Tests how the card shop turns master rows and the player's state into offers, then how offers
 * are sorted, paged, filtered and priced. The model tests run on fixed data: Card makes a master
 * row, Build runs it through ReadCardMasters and BuildOffers at kNow, and Codes joins the
 * resulting card codes so that content and order are compared at once. The server tests check that
 * the notice list and the badge agree, and that the collector player has enough stills to fill
 * more than one page.
 */
#include "scenes/shop/card_shop/card_shop_models.h"
#include "tests/support/server_test.h"
#include "ui/views/paging_view.h"

namespace meridian::card_shop {
namespace {

constexpr int64_t kNow = 1000;

// Makes a visible row with no end, then lets offer replace single shopinfo fields. The character
// code is the first character of the card code, so card 301 belongs to character 3.
JsonObject Card(const std::string& code, const std::string& still, JsonObject offer = {}) {
  JsonObject shopinfo{{"visible", 1}, {"order_no", 1}, {"start", 0}, {"end", 0}};
  for (const auto& [key, value] : offer) shopinfo.Set(key, value);
  return {{"card_cd", code},
          {"still_cd", still},
          {"chara_cd", code.substr(0, 1)},
          {"shopinfo", shopinfo}};
}

std::string Codes(const std::vector<StillList>& offers) {
  std::string codes;
  for (const StillList& offer : offers) codes += (codes.empty() ? "" : " ") + offer.cardCd;
  return codes;
}

std::vector<StillList> Build(std::vector<JsonObject> cards, std::vector<std::string> stills,
                             std::set<std::string> owned = {}) {
  const ShopState state{.stillCodes = std::move(stills), .ownedCards = std::move(owned)};
  return BuildOffers(state, ReadCardMasters(cards), kNow);
}

TEST(CardShop, OffersTheCardsOfSeenStillsThatRunAndAreNotOwned) {
  struct Case {
    const char* what;
    JsonObject offer;
    bool offered;
  };
  // A sale includes its start and excludes its end, so start 1000 with end 1001 runs for exactly
  // one second. An end of 0 means the sale stays open, and of the visible values used here only 1
  // shows the card.
  const Case cases[] = {
      {"no end", {{"start", kNow}}, true},
      {"its first second", {{"start", kNow}, {"end", kNow + 1}}, true},
      {"its end", {{"end", kNow}}, false},
      {"not begun", {{"start", kNow + 1}}, false},
      {"hidden", {{"visible", 2}}, false},
      {"no shop info", {{"visible", 0}}, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Build({Card("101", "s1", each.offer)}, {"s1"}).size(), each.offered ? 1u : 0u)
        << each.what;
  }
}

TEST(CardShop, LeavesOutOwnedCardsAndStillsWithoutACard) {
  // story_still belongs to no card and is passed over without stopping the stills after it.
  const auto offers = Build({Card("101", "s1"), Card("102", "s2"), Card("103", "s3")},
                            {"story_still", "s1", "s2", "s3"}, {"102"});
  EXPECT_EQ(Codes(offers), "101 103");
}

TEST(CardShop, TheFirstRowStandsAndAStillSeenTwiceGivesItsCardTwice) {
  // Cards 101 and 109 share a still, and the first row is the one that answers for it. Each
  // sighting of the still then makes its own offer, so the two entries give 101 twice.
  EXPECT_EQ(Codes(Build({Card("101", "s1"), Card("109", "s1")}, {"s1", "s1"})), "101 101");
  // Of a card given twice, the second row is left out: its still offers nothing.
  EXPECT_EQ(Codes(Build({Card("101", "s1"), Card("101", "s2"), Card("102", "")}, {"s2", "s1"})),
            "101");
  // A row without a card code is dropped when the masters are read.
  EXPECT_EQ(ReadCardMasters({Card("", "s1"), Card("101", "s1")}).size(), 1u);
}

TEST(CardShop, ReadsWhatThePlayerHasAndWhatIsNew) {
  // The state comes from three replies: cards held, stills seen and cards to announce. Card 102 is
  // held and drops out, and 101 is marked as new because the notice list names it.
  const ShopState state = ShopState::Read(
      {{"cards", JsonArray{JsonObject{{"card_cd", "102"}, {"count", 0}}}}},
      {{"still_list", JsonArray{JsonObject{{"still_cd", "s1"}}, JsonObject{{"still_cd", "s2"}}}}},
      {{"cardshop_notice_list", JsonArray{JsonObject{{"card_cd", "101"}}}}});
  const auto offers =
      BuildOffers(state, ReadCardMasters({Card("101", "s1"), Card("102", "s2")}), kNow);
  ASSERT_EQ(Codes(offers), "101");  // A count of 0 is owned all the same.
  EXPECT_TRUE(offers[0].isNewCard);
}

TEST(CardShop, SortsByOrderKeepingTiesAndPricesByTheGemPrice) {
  auto offers = Build({Card("101", "s1", {{"order_no", 2}}), Card("102", "s2", {{"order_no", 1}}),
                       Card("103", "s3", {{"order_no", 2}, {"point_price", 50}}),
                       Card("104", "s4", {{"order_no", 1}, {"gold_price", 300}})},
                      {"s1", "s2", "s3", "s4"});
  SortOffers(offers);
  // Order 1 gives 102 and 104, order 2 gives 101 and 103, and within each pair the earlier
  // sequence stays. An unstable sort could swap them.
  EXPECT_EQ(Codes(offers), "102 104 101 103");
  EXPECT_FALSE(offers[2].IsPointItem());  // Both prices 0: sold for gold, at 0.
  EXPECT_EQ(offers[2].GetPrice(), 0);
  EXPECT_TRUE(offers[3].IsPointItem());
  EXPECT_EQ(offers[3].GetPrice(), 50);
}

TEST(CardShop, PagesHoldTwentyOffers) {
  // One card is enough for 40 offers, since a still listed 40 times gives its card 40 times.
  const auto offers = Build({Card("101", "s1")}, std::vector<std::string>(40, "s1"));
  // No offers still make one page, an empty one. A full page does not open another: 20 fit on one,
  // and the 21st starts the second.
  for (const auto& [count, sizes] : std::vector<std::pair<size_t, std::vector<size_t>>>{
           {0, {0}}, {20, {20}}, {21, {20, 1}}, {40, {20, 20}}}) {
    const std::vector<StillList> shown(offers.begin(), offers.begin() + count);
    std::vector<size_t> pages;
    for (const auto& page : SplitIntoPages(shown, CardShopConfig::ListMaxCountPerPage)) {
      pages.push_back(page.GetData().size());
    }
    EXPECT_EQ(pages, sizes) << count << " offers";
  }
}

TEST(CardShop, FiltersByKeeperAndOffersTheKeepersInTheirOrder) {
  const auto offers =
      Build({Card("301", "s1"), Card("101", "s2"), Card("302", "s3")}, {"s1", "s2", "s3"});
  EXPECT_EQ(Codes(FilterByChara(offers, "3")), "301 302");
  // Code 0 stands for every character. Among the choices it comes last, after the characters in
  // the order in which their offers first appear.
  EXPECT_EQ(Codes(FilterByChara(offers, "0")), "301 101 302");
  EXPECT_EQ(ListFilterChoices(offers), (std::vector<std::string>{"3", "1", "0"}));
}

using CardShopServerTest = ServerTest;

TEST_F(CardShopServerTest, ANewOfferIsAnnouncedUntilItIsReadOrBought) {
  // Puts the test server's player into the state these checks count on, with one card waiting to
  // be announced.
  server->Control("player card_collector");
  const auto notices = [&] {
    return CallUser("cardshop/get")["cardshop_notice_list"].Elements().size();
  };
  ASSERT_EQ(notices(), 1u);
  EXPECT_EQ(CallUser("user/badge")["cardshop"], 1);
  const std::string card = CallUser("cardshop/get")["cardshop_notice_list"]
                               .Elements()
                               .at(0)["card_cd"]
                               .AsString()
                               .GetOrElse("");
  EXPECT_EQ(GetRefusal("cardshop/read", {{"card_cd", card}}), "");
  EXPECT_EQ(GetRefusal("cardshop/read", {{"card_cd", card}}), "");  // As after a lost reply.
  EXPECT_EQ(notices(), 0u);
  EXPECT_EQ(CallUser("user/badge")["cardshop"], 0);
  EXPECT_NE(GetRefusal("cardshop/read", {{"card_cd", "no_such_card"}}), "");
}

TEST_F(CardShopServerTest, TheCollectorHasSeenTheStillsOfMoreThanAPageOfCards) {
  server->Control("player card_collector");
  const auto stills = CallUser("still/list")["still_list"].Elements();
  // More stills than one page holds, so this player's shop can be used to try paging.
  EXPECT_GT(stills.size(), size_t{CardShopConfig::ListMaxCountPerPage});
  EXPECT_EQ(CallUser("shop/listbillingproduct")["sale_flg"], 0);
}

}  // namespace
}  // namespace meridian::card_shop
