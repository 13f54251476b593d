/*
 * Turns JSON rows into the data of a play and makes its two larger choices: which staging to show,
 * and how to offer a refill of stamina. The constructors copy the fields they need, with
 * MinigameKeys naming those that differ between kinds of play. The time and the random source are
 * passed in, so the choices depend on their arguments alone. The loaded marks set here tell later
 * waits which pictures need no load.
 */
#include "scenes/minigame/lesson/minigame_models.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "ui/localize.h"

namespace meridian::minigame {
namespace {

constexpr char kStaminaTarget[] = "stamina_p";
constexpr int64_t kFullRefill = 100;

bool HoldsCard(const JsonObject& deck, const std::string& code) {
  const auto rows = deck.GetAsArray<JsonObject>("gain_card_list");
  return std::ranges::any_of(
      rows, [&](const JsonObject& row) { return row.GetAsString("card_cd") == code; });
}

// The start belongs to the period and the end does not: with start 100 and end 200, a row is valid
// at 100 and 199 but not at 200. An end of 0 means no end.
bool IsValidAt(const JsonObject& row, int64_t now) {
  const int64_t end = row.GetAsLong("end");
  return row.GetAsLong("start") <= now && (end == 0 || now < end);
}

/// A row of `rows` valid at `now`, or of all of them when `orAny` and none is; empty for none.
JsonObject ChooseRow(const std::vector<JsonObject>& rows, int64_t now, const RandomRange& random,
                     bool orAny) {
  std::vector<JsonObject> valid;
  std::ranges::copy_if(rows, std::back_inserter(valid),
                       [&](const JsonObject& row) { return IsValidAt(row, now); });
  // Lets a row outside its period stand in when the caller would rather have that than nothing.
  if (valid.empty() && orAny) valid = rows;
  if (valid.empty()) return {};
  // For three rows this asks for random(0, 3), so the source must leave out its upper bound. The
  // test above keeps an empty list from being indexed.
  return valid[random(0, static_cast<int>(valid.size()))];
}

/// The rows of a pairing in a keeper's entry: `kind` is "friend" or "rival".
std::vector<JsonObject> GetPairRows(const JsonObject& entry, const char* kind,
                                    const std::string& other) {
  // An empty sub-partner has no keeper code, so it can form no pairing.
  if (other.empty()) return {};
  return entry.GetAsDictionary(kind).GetAsArray<JsonObject>(other);
}

// Only an effect of exactly 100 counts; an item that restores 50 is not offered.
bool IsStaminaRefill(const JsonObject& row) {
  return row.GetAsString("item_target") == kStaminaTarget &&
         row.GetAsLong("item_effect") == kFullRefill;
}

}  // namespace

// An empty code has no picture to load, so its mark starts as true. The thumbnail and the card
// picture go by the card's code, the keeper's picture by the keeper's.
Card::Card(const JsonObject& master, const JsonObject& deck)
    : document::Card(master),
      IsGainCollectEvent(!CardCode.empty() && HoldsCard(deck, CardCode)),
      IsLoadedThumbnail(CardCode.empty()),
      IsLoadedCard(CardCode.empty()),
      IsLoadedChara(CharaCode.empty()) {}

Player::Player(const JsonObject& player, const MinigameKeys& keys)
    : FriendSearchCode(player.GetAsString("friend_search_code")),
      Nickname(player.GetAsString("nickname")),
      AvatarPoint(player.GetAsLong(keys.avatarPoint)),
      MinigamePoint(player.GetAsLong(keys.minigamePoint)),
      DeckPoint(player.GetAsLong("deck_p")) {}

User::User(const JsonObject& user, bool isParameterMissionClear)
    : ExcellentCount(user.GetAsLong("excellent_count")),
      StaminaPoint(user.GetAsLong("stamina_point")),
      Point(user.GetAsLong("point")),
      IsParameterMissionClear(isParameterMissionClear),
      FeverCd(user.GetAsString("fever_cd")) {}

void User::UpdateByBuyItemResponse(const JsonObject& data) {
  // The two replies name the same value differently: "stamina_p" after buying, "stamina_point"
  // after using an item. Using an item leaves Point as it was, since only a purchase spends it.
  StaminaPoint = data.GetAsLong("stamina_p");
  Point = data.GetAsLong("point");
}

void User::UpdateByUseItemResponse(const JsonObject& data) {
  StaminaPoint = data.GetAsLong("stamina_point");
}

Result::Result(const JsonObject& exec, const MinigameKeys& keys)
    : ResultStatus(exec.GetAsLong("result_status")),
      ExcellentCount(exec.GetAsLong("excellent_count")),
      AddGold(exec.GetAsLong("add_gold")),
      AfterGold(exec.GetAsLong("after_gold")),
      AddMinigamePoint(exec.GetAsLong(keys.addPoint)),
      AfterMinigamePoint(exec.GetAsLong(keys.afterPoint)),
      StaminaPoint(exec.GetAsLong("stamina_p")) {}

// Looks for a staging in three stages: the player's two partners as friends, then the two main
// partners as rivals, then each main partner alone. The first stage with a valid row wins, so a
// friend row hides a rival row.
Effect::Effect(const JsonObject& master, const Player& player, const Player& rival, int64_t now,
               const RandomRange& random) {
  // The card pointers are followed without a test, so a slot without a card needs an empty Card
  // and not a null pointer.
  const std::string& main = player.PartnerCard->CharaCode;
  const std::string& sub = player.SubPartnerCard->CharaCode;
  const std::string& rivalMain = rival.PartnerCard->CharaCode;
  const auto mainData = master.GetAsDictionaryOption(main);
  if (!mainData) LogWarning("The staging master has no keeper {}", main);
  // An unknown keeper gets an empty entry, so the lookups below find no rows for it and the
  // rival's part can still be filled.
  const JsonObject entry = mainData.GetOrElse(JsonObject());
  MainCutinFilename = main;

  if (auto friendRow = ChooseRow(GetPairRows(entry, "friend", sub), now, random, false);
      !friendRow.empty()) {
    // In a pairing both lines come from one row: "voice_cd2" here and "voice_cd1" in SetNames, so
    // that they answer each other.
    _row = std::move(friendRow);
    SubCutinFilename = sub;
    SubCutinVoicename = _row.GetAsString("voice_cd2");
  } else if (auto rivalRow = ChooseRow(GetPairRows(entry, "rival", rivalMain), now, random, false);
             !rivalRow.empty()) {
    _row = std::move(rivalRow);
    SubCutinFilename = rivalMain;
    SubCutinVoicename = _row.GetAsString("voice_cd2");
  } else {
    // With no pairing each keeper speaks the first line of a row of their own, hence "voice_cd1"
    // for the rival too. Rows out of their period are accepted here, as no later choice remains.
    // _row stays the player's, and the result's text and voice are read from it.
    _row = ChooseRow(entry.GetAsArray<JsonObject>("none"), now, random, true);
    const JsonObject rivalEntry = master.GetAsDictionary(rivalMain);
    const JsonObject second =
        ChooseRow(rivalEntry.GetAsArray<JsonObject>("none"), now, random, true);
    SubCutinFilename = rivalMain;
    SubCutinVoicename = second.GetAsString("voice_cd1");
  }
  if (_row.empty()) LogWarning("No staging for keeper {}", main);
  SetNames();
}

// Has to run after the row and the sub cut-in's names are chosen, because the marks are worked out
// from them.
void Effect::SetNames() {
  MainCutinVoicename = _row.GetAsString("voice_cd1");
  BackgroundImageName = _row.GetAsString("background_img");
  // An empty name has nothing to load, so it counts as loaded.
  IsLoadedBg = BackgroundImageName.empty();
  IsLoadedMainCutin = MainCutinFilename.empty();
  IsLoadedSubCutin = SubCutinFilename.empty();
  IsLoadedMainCutinVoice = MainCutinVoicename.empty();
  IsLoadedSubCutinVoice = SubCutinVoicename.empty();
}

// Knows two cases only: whatever is not a draw reads the win fields. The two methods below follow
// the same rule, so text and voice match.
std::string Effect::ResultText(bool isDraw) const {
  return _row.GetAsString(isDraw ? "draw_text" : "win_text");
}

std::string Effect::ResultVoiceSheet(bool isDraw) const {
  return _row.GetAsString(isDraw ? "draw_voice_sheet" : "win_voice_sheet");
}

std::string Effect::ResultVoiceCode(bool isDraw) const {
  return _row.GetAsString(isDraw ? "draw_voice_cd" : "win_voice_cd");
}

ShopItem::ShopItem(const JsonObject& row)
    : ShopItemCode(row.GetAsString("shop_item_cd")),
      ItemCode(row.GetAsString("item_cd")),
      PointPrice(row.GetAsLong("point_price")),
      ItemEffect(row.GetAsLong("item_effect")) {}

Item::Item(const JsonObject& row)
    : ItemCode(row.GetAsString("item_cd")),
      Name(row.GetAsString("item_name")),
      ItemEffect(row.GetAsLong("item_effect")) {}

History::History(const JsonObject& row, const MinigameKeys& keys)
    : Timestamp(row.GetAsLong("timestamp")),
      ResultCategory(row.GetAsString("result_category")),
      ResultStatus(row.GetAsString("result_status")),
      AddGold(row.GetAsLong("add_gold")),
      AfterGold(row.GetAsLong("after_gold")),
      AddMinigameP(row.GetAsLong(keys.addPoint)),
      AfterMinigameP(row.GetAsLong(keys.afterPoint)),
      AfterStaminaP(row.GetAsLong("after_stamina_p")),
      ConsumedStaminaP(row.GetAsLong("consumed_stamina_p")),
      FriendAddP(row.GetAsLong("friend_add_parameter")),
      GainAddP(row.GetAsLong("gain_add_parameter")) {}

std::string History::DispDateTime() const {
  const DateTime time = UnixTime::FromUnixTime(Timestamp);
  // Only the hour and the minute are padded: five past nine gives 09 and 05, while the month and
  // the day go in as plain numbers.
  return Localize("MINIGAME_HISTORY_DATE_TIME", time.Year(), time.Month(), time.Day(),
                  fmt::format("{:02}", time.Hour()), fmt::format("{:02}", time.Minute()));
}

// Prefers a refill the player already holds, then one the gems can pay for, then the point shop
// with the number of gems lacking. If nothing is held and nothing suitable is on sale, the offer
// keeps its defaults.
StaminaOffer ChooseStaminaOffer(const std::vector<JsonObject>& itemMasters,
                                const std::vector<JsonObject>& heldItems,
                                const std::vector<JsonObject>& shopItems, int64_t gems,
                                int64_t now) {
  const auto countHeld = [&](const std::string& code) -> int64_t {
    for (const JsonObject& held : heldItems) {
      // The first row with the code decides; counts in further rows are not added.
      if (held.GetAsString("item_cd") == code) return held.GetAsLong("item_count");
    }
    return 0;
  };
  for (const JsonObject& row : itemMasters) {
    if (!IsStaminaRefill(row)) continue;
    const int64_t count = countHeld(row.GetAsString("item_cd"));
    if (count > 0) return {StaminaOffer::Kind::UseItem, Item(row), count};
  }

  std::vector<JsonObject> products;
  // Takes products on sale now, with a price above 0 and both limits at 0. Passing IsStaminaRefill
  // also fixes the effect at 100, so the division in the sort can't be by zero.
  std::ranges::copy_if(shopItems, std::back_inserter(products), [now](const JsonObject& row) {
    const int64_t end = row.GetAsLong("end");
    const bool isOnSale = row.GetAsLong("start") <= now && (end == 0 || now < end);
    return isOnSale && IsStaminaRefill(row) && row.GetAsLong("point_price") > 0 &&
           row.GetAsLong("purchase_limit_count") == 0 && row.GetAsLong("limit_count") == 0;
  });
  if (products.empty()) return {};
  // By gems per point of stamina, in whole gems: the master's order stands among equals, so that
  // its first product in each band is the one offered.
  std::ranges::stable_sort(products, {}, [](const JsonObject& row) {
    return row.GetAsLong("point_price") / row.GetAsLong("item_effect");
  });
  for (const JsonObject& row : products) {
    if (row.GetAsLong("point_price") <= gems) {
      return {.kind = StaminaOffer::Kind::BuyItem, .product = ShopItem(row)};
    }
  }
  // Reached only when each product costs more than the gems held, so the shortage is above 0. It
  // is measured against the first product after sorting: 250 with 100 gems gives 150.
  return {.kind = StaminaOffer::Kind::PointShop,
          .shortage = products.front().GetAsLong("point_price") - gems};
}

std::map<std::string, JsonObject> IndexCards(const std::vector<JsonObject>& rows) {
  std::map<std::string, JsonObject> cards;
  for (const JsonObject& row : rows) {
    const std::string code = row.GetAsString("card_cd");
    // try_emplace leaves an existing entry alone, so the first row of a repeated code is the one
    // kept.
    if (!cards.try_emplace(code, row).second) LogWarning("card/mst repeats the card {}", code);
  }
  return cards;
}

// Each path returns a card, not null, so callers can follow the pointer at once and ask the card
// whether it is empty. `deck` serves only to tell whether the card is in the deck's gain list.
CardPtr MakeCard(const std::map<std::string, JsonObject>& cards, const std::string& code,
                 const JsonObject& deck) {
  if (code.empty()) return std::make_shared<Card>();
  const auto row = cards.find(code);
  if (row == cards.end()) {
    LogWarning("card/mst has no card {}; its slot shows as empty", code);
    return std::make_shared<Card>();
  }
  return std::make_shared<Card>(row->second, deck);
}

}  // namespace meridian::minigame
