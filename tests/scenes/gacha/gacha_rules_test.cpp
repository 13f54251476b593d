/*
 * Checks the rules around a draw: the rates shown for prizes, the parsing of masters and medals,
 * how a draw is paid, and what the result screens choose. Rates are given in percent by rarity and
 * are split among the prizes of that rarity after the rates of empty rarities have been carried or
 * dropped. Parsing drops bad rows and logs them, so some tests count log lines as well as results.
 * Payment tests fill Gacha and UserStatus by hand and skip the parsing.
 */
#include <gtest/gtest.h>

#include "scenes/gacha/lottery/gacha_probability.h"
#include "scenes/gacha/lottery/gacha_utility.h"
#include "tests/support/expected_errors.h"

namespace meridian::gacha {
namespace {

/// A gacha whose prizes are given as {type, rarity}; present i is "p<i>".
Gacha MakeGacha(const std::vector<std::pair<std::string, int>>& prizes,
                const std::vector<std::pair<int64_t, int64_t>>& rates,
                const JsonArray& pickups = {}) {
  JsonObject presents;
  std::vector<JsonObject> cards, avatars;
  JsonArray list;
  for (size_t i = 0; i < prizes.size(); ++i) {
    const std::string code = "p" + std::to_string(i);
    const auto& [type, rarity] = prizes[i];
    // The item code is the link: a present names "ip0", and the card or avatar row with the same
    // item_cd supplies its rarity and name.
    presents.Set(code, JsonObject{{"present_cd", code}, {"item_cd", "i" + code}, {"type", type}});
    const JsonObject row{{"item_cd", "i" + code}, {"rarity", rarity}, {"name", code}};
    JsonObject withCode = row;
    // Any type other than "card" lands among the avatars, under the avatars' own code key.
    withCode.Set(type == "card" ? "card_cd" : "avatar_item_cd", "c" + code);
    (type == "card" ? cards : avatars).push_back(withCode);
    list.push_back(JsonObject{{"present_cd", code}, {"order_no", static_cast<int64_t>(i)}});
  }
  JsonArray rateRows;
  for (const auto& [rarity, rate] : rates) {
    rateRows.push_back(JsonObject{{"item_rarity", rarity}, {"probability", rate}});
  }
  return Gacha::FromJson({{"gacha_cd", "g"},
                          {"present_list", list},
                          {"pickup_item_list", pickups},
                          {"rarity_probability", rateRows}},
                         Masters::Read(presents, cards, avatars));
}

using Shown = std::vector<std::pair<int64_t, std::vector<std::string>>>;

// Keeps the rarity and the rate texts and leaves out the names, so that whole tables can be
// compared in one line.
Shown Show(const std::vector<Probability>& table) {
  Shown shown;
  for (const Probability& row : table) shown.emplace_back(row.Rarity, row.Probabilities);
  return shown;
}

TEST(GachaProbability, DerivesEachPrizesRateFromItsRarity) {
  const std::vector<std::pair<int64_t, int64_t>> rates{{1, 60}, {2, 25}, {3, 13}, {4, 2}};
  // Rarity 4 shares its 2% among four prizes, 0.50% each, and the one prize of rarity 1 takes its
  // 60% whole. In the rarity-4 view 60 + 25 + 13 = 98 joins the 2 to make 100, which is 25% for
  // each of the four and 50% for each card once the avatars are gone.
  const Gacha gacha =
      MakeGacha({{"card", 1}, {"card", 4}, {"card", 4}, {"avatar", 4}, {"avatar", 4}}, rates);
  // The empty rarities 2 and 3 lie above the first with prizes, so their rates are dropped.
  EXPECT_EQ(Show(CalcProbability(gacha, 0, false)),
            (Shown{{4, {"0.50%", "0.50%", "0.50%", "0.50%"}}, {1, {"60.00%"}}}));
  // The rarity-4 view carries 98 into rarity 4, and keeps only the cards, doubled.
  EXPECT_EQ(Show(CalcProbability(gacha, 4, true)), (Shown{{4, {"50.00%", "50.00%"}}}));
  // This gives the rate as listed for the rarity, whether or not it has prizes and with nothing
  // carried into it. A rarity that is not listed reads as zero.
  EXPECT_EQ(ProbabirityFormat(gacha, 3), "13.00%");
  EXPECT_EQ(ProbabirityFormat(gacha, 5), "0.00%");
}

TEST(GachaProbability, PickupsKeepTheirRatesAndAreMarked) {
  // The pickup takes its own 1.5% out of the 3% of rarity 5. The remaining 1.5% is split among the
  // other three cards, 0.50% each.
  const Gacha gacha =
      MakeGacha({{"card", 1}, {"card", 5}, {"card", 5}, {"card", 5}, {"card", 5}},
                {{1, 97}, {5, 3}}, {JsonObject{{"present_cd", "p1"}, {"probability", 1.5}}});
  const auto table = CalcProbability(gacha, 0, false);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Probabilities, (std::vector<std::string>{"<color=\"#BF0202\">1.50%</color>",
                                                              "0.50%", "0.50%", "0.50%"}));
  EXPECT_EQ(table[0].Names[0], "<color=\"#BF0202\">p1</color>");
}

TEST(GachaProbability, EmptyRaritiesBelowTheFirstWithPrizesAreCarriedAndAboveDropped) {
  // Rarities 1 and 2 are empty and lie below the first prize, so rarity 3 gets 50 + 20 + 20 = 90.
  // In the rarity-4 view all of 50, 20 and 20 move up to join its 5, which makes 95.
  const Gacha gacha =
      MakeGacha({{"card", 3}, {"avatar", 4}}, {{1, 50}, {2, 20}, {3, 20}, {4, 5}, {5, 5}});
  EXPECT_EQ(Show(CalcProbability(gacha, 0, false)), (Shown{{4, {"5.00%"}}, {3, {"90.00%"}}}));
  // A rarity of 4 or more with avatar items alone keeps them in the card-only view. The rate of
  // the empty rarity 5 above it is dropped there too.
  EXPECT_EQ(Show(CalcProbability(gacha, 4, true)), (Shown{{4, {"95.00%"}}}));
}

TEST(GachaModels, SkipsDoubledAndMissingMasterRows) {
  const auto masters =
      Masters::Read({{"a", JsonObject{{"present_cd", "a"}, {"item_cd", "x"}, {"type", "card"}}}},
                    {JsonObject{{"card_cd", "1"}, {"item_cd", "x"}, {"name", "first"}},
                     JsonObject{{"card_cd", "1"}, {"item_cd", "x"}, {"name", "second"}}},
                    {});
  ASSERT_EQ(masters->Cards.size(), 1u);
  EXPECT_EQ(masters->Cards[0].CardName, "first");
  const auto rate = [](int rarity, int percent) {
    return JsonObject{{"item_rarity", rarity}, {"probability", percent}};
  };
  // Present "b" has no master row, so it is dropped and "a" moves to index 0. Rarity 3 is rated
  // twice, and the first rate, 90, stands.
  const Gacha gacha = Gacha::FromJson(
      {{"present_list",
        JsonArray{JsonObject{{"present_cd", "b"}}, JsonObject{{"present_cd", "a"}}}},
       {"rarity_probability", JsonArray{rate(3, 90), rate(3, 5), rate(4, 10)}}},
      masters);
  EXPECT_EQ(ProbabirityFormat(gacha, 3), "90.00%");
  EXPECT_EQ(CountLogLines("rates rarity 3 twice"), 1);
  ASSERT_EQ(gacha.Presents.size(), 1u);
  EXPECT_EQ(gacha.Presents[0].Code, "a");
  EXPECT_EQ(CountLogLines("gives 1 twice"), 1);
  // Each kind of bad row leaves exactly one log line, so that bad data is noticed although parsing
  // goes on.
  EXPECT_EQ(CountLogLines("does not know"), 1);
}

TEST(GachaModels, CountsDrawsLeftInTheRun) {
  Gacha gacha;
  gacha.countRarity = {10, 4};
  // The count is 10 minus the remainder of the draws by 10: after 7 draws 3 are left, after 19
  // one. At 20 a run has just ended, so the answer is a full 10 and not 0.
  for (const auto& [executed, left] : {std::pair{7, 3}, {20, 10}, {0, 10}, {19, 1}}) {
    gacha.ExecCount = executed;
    EXPECT_EQ(gacha.DrawsLeftToGuarantee(), left) << executed;
  }
  // A run length of 0 means there is no guarantee to announce.
  gacha.countRarity.Count = 0;
  EXPECT_EQ(gacha.CountRarityMessage(), "");
}

TEST(GachaModels, IgnoresLimitedMedalsOfGachasNotOnOffer) {
  // Gacha "b" is not in gacha_list, so its 5 medals count neither for itself nor in the sum. The
  // medals of "a" are of the over-4 kind, which has a sum of its own.
  const UserStatus status = UserStatus::FromJson(
      {}, {{"gacha_list", JsonArray{JsonObject{{"gacha_cd", "a"}}}},
           {"limited_medal", JsonArray{JsonObject{{"gacha_cd", "b"}, {"medal", 5}},
                                       JsonObject{{"gacha_cd", "a"}, {"over4_medal", 2}}}}});
  EXPECT_EQ(status.GetUserLimitedMedalCount("b"), 0);
  EXPECT_EQ(status.GetUserLimitedMedalSum(), 0);
  EXPECT_EQ(status.GetUserLimitedMedalOver4Sum(), 2);
}

// One row holds the wallet, then the expected answer. "before" is the balance of the currency that
// pays, and "cost" is what the draw takes from it.
struct PaymentCase {
  int type;
  int64_t medals, freeGems, purchasedGems, limitedOver4;
  bool isFree;
  bool canPay;
  std::string playType, paidWith;
  int64_t before, cost;
};

TEST(GachaUtility, TellsWhetherAndHowADrawIsPaid) {
  // A free draw comes first. The discount accepts purchased gems alone, so 50 fall short of 60
  // despite 100 free ones. A single draw uses a limited over-4 medal ahead of ordinary medals.
  // Medals must cover the whole draw, so 9 of 10 are passed over and gems are asked for; there,
  // free and purchased gems add up, 100 + 50 = 150. The unknown type 42 cannot be played however
  // many gems there are.
  const PaymentCase cases[] = {
      {kDrawOne, 0, 100, 50, 0, false, true, "one", "GEM", 150, 150},
      {kDrawDiscount, 0, 100, 50, 0, false, false, "discount", "GEM_PURCHASED", 50, 60},
      {kDrawDiscount, 0, 0, 0, 0, true, true, "free", "FREE", 0, 0},
      {kDrawTen, 10, 0, 0, 0, false, true, "ten", "GACHA_MEDAL", 10, 10},
      {kDrawTen, 9, 3000, 0, 0, false, true, "ten", "GEM", 3000, 1500},
      {kDrawTen, 9, 100, 0, 0, false, false, "ten", "GEM", 100, 1500},
      {kDrawOne, 3, 0, 0, 1, false, true, "over4", "GACHA_LIMITED_MEDAL_OVER4", 1, 1},
      {kDrawOne, 2, 0, 0, 0, false, true, "one", "GACHA_MEDAL", 2, 1},
      {42, 0, 9999, 0, 0, false, false, "xxx", "GEM", 9999, 150},
  };
  for (const PaymentCase& c : cases) {
    Gacha gacha;
    gacha.Code = "g";
    gacha.Price = {150, 1500, 60};
    gacha.FreeFlg = c.isFree;
    UserStatus status;
    status.Medal = c.medals;
    status.PointFree = c.freeGems;
    status.PointPurchased = c.purchasedGems;
    // The third value is the over-4 count. The entry is added even when it is 0, so an empty entry
    // must not be taken for a medal.
    status.LimitedMedalList.push_back({"g", 0, c.limitedOver4, 0});
    const Payment paid = GetPayment(c.type, gacha, status);
    EXPECT_EQ(CanPlayGacha(gacha, status, c.type), c.canPay) << c.type << " " << c.playType;
    EXPECT_EQ(PlayCountFormat(c.type, gacha, status), c.playType);
    EXPECT_EQ(paid.textKey, c.paidWith) << c.playType;
    EXPECT_EQ(paid.before, c.before) << c.playType;
    EXPECT_EQ(paid.cost, c.cost) << c.playType;
  }
}

TEST(GachaUtility, AsksForTheOver4ChoiceOnlyWithoutLimitedMedals) {
  Gacha gacha;
  gacha.Code = "g";
  gacha.Price = {150, 1500, 60};
  UserStatus status;
  // The prompt needs an ordinary over-4 medal, a single draw, a gacha that is not an event, and no
  // limited medals. The steps below break one condition at a time and restore the medals before
  // the event flag is tried.
  status.MedalOver4 = 1;
  EXPECT_TRUE(IsOpenSelectOver4Modal(kDrawOne, gacha, status));
  EXPECT_FALSE(IsOpenSelectOver4Modal(kDrawTen, gacha, status));
  status.LimitedMedalList.push_back({"g", 1, 0, 0});
  EXPECT_FALSE(IsOpenSelectOver4Modal(kDrawOne, gacha, status));
  status.LimitedMedalList.clear();
  gacha.EventFlg = true;
  EXPECT_FALSE(IsOpenSelectOver4Modal(kDrawOne, gacha, status));
  // On an event gacha the ordinary over-4 medal does not pay either, and this user has nothing
  // else.
  EXPECT_FALSE(CanPlayGacha(gacha, status, kDrawOne));
}

TEST(GachaUtility, ClassesRaritiesForTheReveal) {
  for (const auto& [rarity, grade] : {std::pair{1, RarityClass::Normal},
                                      {3, RarityClass::Normal},
                                      {4, RarityClass::Rare1},
                                      {7, RarityClass::Rare2}}) {
    EXPECT_EQ(ToRarity({.Rarity = rarity}), grade) << rarity;
  }
  // "item" is neither a card nor an avatar, and a gacha prize of another type is classed as Bad.
  EXPECT_EQ(ToItemType(Present{"x", "i", "item", ""}), ItemType::Bad);
  EXPECT_EQ(RarityLabel(3), "★★★3");
}

TEST(GachaUtility, OpensTheBoxOnTheTabOfMostPrizes) {
  // "p0" is a card and "p1" an avatar. "stamp" is not among the presents, so it counts as
  // something else. The rates are irrelevant here and left empty.
  const Gacha gacha = MakeGacha({{"card", 3}, {"avatar", 3}}, {});
  const auto box = [&](int cards, int avatars, int others) {
    GachaResult result;
    result.gacha = std::make_shared<Gacha>(gacha);
    const auto add = [&](int count, const char* code) {
      for (int i = 0; i < count; ++i) result.Presents.push_back({.GivePresentCode = code});
    };
    add(cards, "p0");
    add(avatars, "p1");
    add(others, "stamp");
    return PresentBoxTabFor(result);
  };
  // Tab 1 is for cards, 2 for avatars and 0 for the rest. On a tie cards win over avatars, as with
  // 4 and 4, and avatars win over the rest, as in the last case.
  EXPECT_EQ(box(3, 5, 2), 2);
  EXPECT_EQ(box(4, 4, 2), 1);
  EXPECT_EQ(box(2, 2, 6), 0);
  EXPECT_EQ(box(2, 4, 4), 2);
}

}  // namespace
}  // namespace meridian::gacha
