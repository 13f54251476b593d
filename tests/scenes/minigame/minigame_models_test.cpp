/*
 * Checks the rules behind stamina offers, cut-in staging and card lists, with JSON master rows
 * built in memory and the time passed in as a number where it matters. The stamina test runs a
 * table of shop lists and gem counts through one chooser; the staging test looks rows up by the
 * pairing of two players; the rest index cards and sort a deck's list. Small builders fill in
 * valid rows, so a test names only the values it is about.
 */
#include <gtest/gtest.h>

#include "scenes/minigame/deck/deck_models.h"
#include "scenes/minigame/lesson/minigame_models.h"

namespace meridian {
namespace {

using minigame::ChooseStaminaOffer;
using Kind = minigame::StaminaOffer::Kind;

constexpr int64_t kNow = 1'000'000;

// The defaults describe a full refill of 100 points, on sale at kNow and without an end. A price
// of 0 gems turns the row into one sold for 300 gold, and a limit of 0 puts no cap on purchases.
JsonObject Product(const char* code, int price, int effect = 100, int limit = 0) {
  return {{"shop_item_cd", code},          {"item_cd", code},
          {"item_target", "stamina_p"},    {"item_effect", effect},
          {"point_price", price},          {"gold_price", price == 0 ? 300 : 0},
          {"purchase_limit_count", limit}, {"limit_count", 0},
          {"start", kNow - 100},           {"end", 0}};
}

JsonObject OnSale(JsonObject row, int64_t start, int64_t end) {
  row.Set("start", start);
  row.Set("end", end);
  return row;
}

JsonObject Tonic(int effect = 100) {
  return {{"item_cd", "tonic"}, {"item_target", "stamina_p"}, {"item_effect", effect}};
}

TEST(StaminaOfferTest, AHeldRefillWinsThenTheFirstAffordableProductByGemsPerStaminaThenTheShop) {
  const std::vector<JsonObject> held{{{"item_cd", "tonic"}, {"item_count", 2}}};
  const std::vector<JsonObject> none{{{"item_cd", "tonic"}, {"item_count", 0}}};
  // Three of these are never offered below: "gold" has no gem price, "limited" has a purchase
  // limit with a limit_count of 0, and "half" restores only 50. Their low prices would put them
  // ahead if they were let in.
  const std::vector<JsonObject> products{Product("p150", 150), Product("p120", 120),
                                         Product("gold", 0), Product("limited", 10, 100, 1),
                                         Product("half", 5, 50)};
  // An event's own product listed before the hub's cheaper one, both below a gem per point.
  const std::vector<JsonObject> eventFirst{Product("event60", 60), Product("hub50", 50)};
  // Products rank by whole gems per stamina point: 250 / 100 gives 2 and 120 / 100 gives 1, so the
  // second row moves ahead. In the first list 150 and 120 both give 1 and keep their order.
  const std::vector<JsonObject> bands{Product("p250", 250), Product("p120", 120)};
  // An event's product after its end, or before its start, is not sold: the next one is offered.
  const std::vector<JsonObject> ended{
      OnSale(Product("event60", 60), kNow - 100, kNow), OnSale(Product("later", 60), kNow + 1, 0),
      OnSale(Product("lastSecond", 70), 0, kNow + 1), Product("hub50", 50)};
  struct Case {
    const char* name;
    // A reference to one of the vectors above, which must outlive the table; items and held are
    // copies.
    const std::vector<JsonObject>& products;
    std::vector<JsonObject> items, held;
    int64_t gems;
    Kind kind;
    std::string product;
    int64_t shortage;
  };
  // The shortage is counted from the first product in the ranking, not from the cheapest: with 100
  // gems it is 150 - 100 = 50, although p120 lacks only 20.
  const Case cases[] = {
      {"held", products, {Tonic()}, held, 9999, Kind::UseItem, "", 0},
      {"held but not a full refill", products, {Tonic(50)}, held, 9999, Kind::BuyItem, "p150", 0},
      {"count 0 is not held", products, {Tonic()}, none, 130, Kind::BuyItem, "p120", 0},
      {"equal keys keep the master's order", products, {}, {}, 150, Kind::BuyItem, "p150", 0},
      {"gems equal to the price", products, {}, {}, 120, Kind::BuyItem, "p120", 0},
      {"short of the first in the order", products, {}, {}, 100, Kind::PointShop, "", 50},
      {"the event's product first", eventFirst, {}, {}, 100, Kind::BuyItem, "event60", 0},
      {"then what the gems cover", eventFirst, {}, {}, 55, Kind::BuyItem, "hub50", 0},
      {"short of the event's product", eventFirst, {}, {}, 30, Kind::PointShop, "", 30},
      {"a lower band comes first", bands, {}, {}, 300, Kind::BuyItem, "p120", 0},
      {"on sale only between start and end", ended, {}, {}, 100, Kind::BuyItem, "lastSecond", 0},
      {"what lacks for a product on sale", ended, {}, {}, 20, Kind::PointShop, "", 50},
  };
  for (const Case& c : cases) {
    const auto offer = ChooseStaminaOffer(c.items, c.held, c.products, c.gems, kNow);
    EXPECT_EQ(offer.kind, c.kind) << c.name;
    EXPECT_EQ(offer.product ? offer.product->ShopItemCode : "", c.product) << c.name;
    EXPECT_EQ(offer.shortage, c.shortage) << c.name;
  }
  // With nothing priced in gems there is no shortage to make up, so the answer is None and not the
  // point shop.
  EXPECT_EQ(ChooseStaminaOffer({}, {}, {Product("gold", 0)}, 0, kNow).kind, Kind::None);
}

// The card code is the character's code plus "01", while staging is looked up by the character
// alone. An empty sub leaves SubPartnerCard as the constructor set it.
minigame::Player MakePlayer(const std::string& main, const std::string& sub) {
  minigame::Player player({});
  player.PartnerCard = std::make_shared<minigame::Card>(
      JsonObject{{"card_cd", main + "01"}, {"chara_cd", main}}, JsonObject());
  if (!sub.empty()) {
    player.SubPartnerCard = std::make_shared<minigame::Card>(
        JsonObject{{"card_cd", sub + "01"}, {"chara_cd", sub}}, JsonObject());
  }
  return player;
}

// The voice doubles as the row's identity, so a test can tell from the cut-in voice which row was
// picked. A start and end of 0 leave the period open.
JsonObject Row(const char* voice, int64_t start = 0, int64_t end = 0, const char* background = "") {
  return {{"voice_cd1", voice}, {"voice_cd2", std::string(voice) + "_2"}, {"start", start},
          {"end", end},         {"background_img", background},           {"win_text", voice}};
}

TEST(MinigameEffectTest, PairingsComeFirstAndAnEmptyBackgroundHasNothingToWaitFor) {
  // The outer key is the player's main character. Below it, "friend" is keyed by the sub partner,
  // "rival" by the opponent, and "none" serves when neither pairing has a running row.
  const JsonObject master{
      {"12", JsonObject{{"friend", JsonObject{{"1", JsonArray{Row("friend", 0, 100)}}}},
                        {"rival", JsonObject{{"5", JsonArray{Row("rival")}}}},
                        {"none", JsonArray{Row("late", 500), Row("plain", 0, 0, "bg.jpg")}}}},
      {"5", JsonObject{{"none", JsonArray{Row("corin")}}}},
      {"6", JsonObject{{"none", JsonArray{Row("aurel")}}}}};
  // The picker gets a range and returns an index; a constant 0 takes the first candidate and makes
  // the choice repeatable.
  const auto first = [](int, int) { return 0; };
  const auto effect = [&](const char* sub, const char* rival, int64_t now) {
    return minigame::Effect(master, MakePlayer("12", sub), MakePlayer(rival, ""), now, first);
  };
  EXPECT_EQ(effect("1", "5", 50).MainCutinVoicename, "friend");
  EXPECT_EQ(effect("1", "5", 100).MainCutinVoicename, "rival");  // "end" is not included.
  // No pairing matches here and "late" starts at 500, so at 50 "plain" is the only candidate.
  const auto plain = effect("", "3", 50);
  EXPECT_EQ(plain.MainCutinVoicename, "plain");
  EXPECT_EQ(plain.BackgroundImageName, "bg.jpg");
  EXPECT_FALSE(plain.IsLoadedBg);
  // None valid yet: any row; the rival keeper has no entry, so the sub cut-in has no line.
  const auto early = minigame::Effect(master, MakePlayer("12", ""), MakePlayer("3", ""), 0,
                                      [](int, int high) { return high - 1; });
  EXPECT_EQ(early.SubCutinVoicename, "");
  EXPECT_TRUE(early.IsLoadedSubCutinVoice);
  // At 600 both "none" rows are running and index 0 takes "late". The opponent's line comes from
  // its own entry, 6.
  const auto unpaired = effect("", "6", 600);
  EXPECT_EQ(unpaired.MainCutinVoicename, "late");
  EXPECT_EQ(unpaired.SubCutinVoicename, "aurel");
  // A staging row without a background counts as loaded, so the scene never waits for one.
  const auto missing = minigame::Effect(master, MakePlayer("7", ""), MakePlayer("5", ""), 0, first);
  // Character 7 has no entry in the master, so there is neither a background nor a main voice to
  // load.
  EXPECT_TRUE(missing.IsLoadedBg);
  EXPECT_TRUE(missing.IsLoadedMainCutinVoice);
}

TEST(MinigameModelsTest, MissingOrDoubledCardsBecomeEmptyOrKeepTheFirst) {
  const auto cards = minigame::IndexCards(
      {{{"card_cd", "101"}, {"parameter", 1}}, {{"card_cd", "101"}, {"parameter", 2}}});
  EXPECT_EQ(cards.at("101").GetAsLong("parameter"), 1);
  // An unknown code still yields a card object; it reports itself empty and its thumbnail as
  // loaded.
  EXPECT_TRUE(minigame::MakeCard(cards, "999", {})->IsEmptyCard());
  EXPECT_TRUE(minigame::MakeCard(cards, "999", {})->IsLoadedThumbnail);
}

deck::CardPtr Card(const char* code, const char* chara, int64_t charm, int64_t openedAt,
                   int64_t count = 1) {
  return std::make_shared<deck::Card>(
      JsonObject{{"card_cd", code}, {"chara_cd", chara}, {"parameter", charm}},
      JsonObject{{"count", count}, {"opened_at", openedAt}}, JsonObject(), JsonObject());
}

TEST(DeckModelsTest, TheListLeavesOutTheDecksCardsFiltersAndSortsStably) {
  // "none" has the highest parameter but a count of 0, so it would lead a list that let in cards
  // not held. Cards a and c tie at 300 to show whether sorting is stable.
  deck::User user({{"avatar_point", 100}},
                  {Card("a", "1", 300, 1), Card("b", "2", 200, 3), Card("c", "1", 300, 2),
                   Card("d", "3", 50, 4), Card("none", "4", 999, 5, 0)});
  user.SetPartnerCard(deck::DeckType::Normal, user.FindCard("d"));
  user.SetPartnerCard(deck::DeckType::Event, user.FindCard("a"));
  const auto codes = [](const std::vector<deck::CardPtr>& cards) {
    std::string joined;
    for (const auto& card : cards) joined += card->CardCode;
    return joined;
  };
  using deck::DeckType;
  // Filter "0" admits every character. Sort 2 goes by parameter downwards (300, 300, 200), sort 0
  // by opened_at with the newest first (3, 2, 1), and -1 keeps the collection's order. Card d is
  // absent as the Normal deck's partner.
  EXPECT_EQ(codes(user.FilterAndSortCardList(DeckType::Normal, "0", 2)), "acb");
  EXPECT_EQ(codes(user.FilterAndSortCardList(DeckType::Normal, "0", 0)), "bca");
  EXPECT_EQ(codes(user.FilterAndSortCardList(DeckType::Event, "1", 1)), "c");
  EXPECT_EQ(codes(user.FilterAndSortCardList(DeckType::Normal, "0", -1)), "abc");
  // Avatar points are added to the partner's own: 100 + 50 for d, 100 + 300 for a.
  EXPECT_EQ(user.TotalParameter(DeckType::Normal), 150);
  EXPECT_EQ(user.TotalParameter(DeckType::Event), 400);
  EXPECT_EQ(deck::DeckOrganizeConfig::DeckVoice("12"), "12129");
  EXPECT_EQ(deck::DeckOrganizeConfig::DeckVoice("13"), "");
}

}  // namespace
}  // namespace meridian
