/*
 * Checks the arithmetic of a purchase: whether a balance covers a count, how many counts to offer,
 * and which old and new values to show. Two small helpers build the offers and balances, with gems
 * held in the status field point. The last test works one purchase forwards from the old balance
 * and backwards from the new one and expects equal rows.
 */
#include "scenes/shop/purchase/purchase_offer.h"

#include "tests/support/engine_test.h"
#include "ui/localize.h"

namespace meridian::shop {
namespace {

UserStatus Holding(int64_t gems, int64_t gold) {
  UserStatus status;
  status.point = gems;
  status.gold = gold;
  return status;
}

PurchaseOffer Priced(int64_t gems, int64_t gold, int64_t cap = 10) {
  return {.pointPrice = gems, .goldPrice = gold, .countCap = cap};
}

// Only the paying currency counts, whatever the other price says.
TEST(PurchaseOffer, ChecksOnlyThePayingCurrency) {
  // Two at 60 take exactly the 120 gems held, which is enough; the gold price of 5000 plays no
  // part.
  const PurchaseOffer gemOffer = Priced(60, 5000);
  EXPECT_EQ(gemOffer.GetCurrency(), PayingCurrency::Gems);
  EXPECT_FALSE(IsShort(gemOffer, Holding(120, 0), 2));
  EXPECT_TRUE(IsShort(gemOffer, Holding(50, 99999), 1));
  const PurchaseOffer goldOffer = Priced(0, 300);
  EXPECT_FALSE(IsShort(goldOffer, Holding(0, 900), 3));
  EXPECT_TRUE(IsShort(goldOffer, Holding(9999, 899), 3));
  EXPECT_FALSE(IsShort(Priced(0, 0), Holding(0, 0), 1));
}

TEST(PurchaseOffer, OffersTheSmallerOfTheCapAndTheBalance) {
  struct Case {
    PurchaseOffer offer;
    UserStatus status;
    int64_t choices;
  };
  // The division rounds down, so 1000 / 300 gives 3, and a smaller cap wins, so 5000 / 100 = 50
  // gives 30.
  const Case cases[] = {
      {Priced(0, 300, 10), Holding(0, 1000), 3}, {Priced(100, 0, 5), Holding(250, 0), 2},
      {Priced(100, 0, 5), Holding(150, 0), 1},   {Priced(0, 100, 30), Holding(0, 5000), 30},
      {Priced(30, 0, 0), Holding(300, 0), 0},  // At a limit, nothing is left to buy.
      {Priced(0, 0, 5), Holding(0, 0), 0},     // A free row is bought one at a time.
  };
  for (const Case& each : cases) {
    EXPECT_EQ(CountChoices(each.offer, each.status), each.choices)
        << each.offer.pointPrice << " " << each.offer.goldPrice << " " << each.offer.countCap;
  }
}

using PurchaseRowsTest = EngineTest;

TEST_F(PurchaseRowsTest, PreviewsAndFinishRowsAgree) {
  UserStatus before = Holding(100, 0);
  before.minigamePoint = 40;
  const auto previews = RaiseFields({"minigamePoint"}, before, 10, 3);
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].title, Localize("MINIGAME_POINT"));
  EXPECT_EQ(previews[0].before, 40);
  EXPECT_EQ(previews[0].after, 70);

  // The state after buying 3: 40 + 3 * 10 = 70 points and 100 - 3 * 20 = 40 gems. The calls below
  // work back from it.
  UserStatus after = Holding(40, 0);
  after.minigamePoint = 70;
  EXPECT_EQ(RaisedFields({"minigamePoint"}, after, 10, 3), previews);
  const ValueChange paid = GetPaidChange(Priced(20, 0), after, 3);
  EXPECT_EQ(paid.before, 100);
  EXPECT_EQ(paid.after, 40);
}

}  // namespace
}  // namespace meridian::shop
