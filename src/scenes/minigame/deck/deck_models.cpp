/*
 * Joins master rows and the player's rows into immutable cards and answers questions about the two
 * decks. MakeCards builds the list, User takes it over, and the slots are then filled with
 * pointers that FindCard takes from that list. An unset slot holds a shared empty card instead of
 * null, so callers can read a slot's fields without a test. The filtering and sorting work on
 * copies and leave the owned list in its order.
 */
#include "scenes/minigame/deck/deck_models.h"

#include <algorithm>

#include "foundation/log.h"

namespace meridian::deck {
namespace {

bool Lists(const JsonObject& deck, const std::string& code) {
  const auto rows = deck.GetAsArray<JsonObject>("gain_card_list");
  return std::ranges::any_of(
      rows, [&](const JsonObject& row) { return row.GetAsString("card_cd") == code; });
}

// One instance serves every unset slot and failed search; sharing it is harmless because CardPtr
// points to a const Card.
const CardPtr& EmptyCard() {
  static const CardPtr empty = std::make_shared<Card>();
  return empty;
}

}  // namespace

std::string DeckOrganizeConfig::DeckVoice(const std::string& charaCode) {
  // Codes are compared as text: "3" gives "3129", while "03" or "13" gives an empty string, which
  // callers take as no voice.
  for (int keeper = 1; keeper <= 12; ++keeper) {
    if (charaCode == std::to_string(keeper)) return charaCode + "129";
  }
  return {};
}

// The event deck's gain list sets the scenario flag and the normal deck's list sets the collect
// flag. A card without a code gets neither, even if a gain row lacks its code too.
Card::Card(const JsonObject& masterCard, const JsonObject& userCard, const JsonObject& userDeck,
           const JsonObject& eventUserDeck)
    : document::Card(masterCard),
      Count(userCard.GetAsLong("count")),
      OpenedAt(userCard.GetAsLong("opened_at")),
      IsGainScenarioEvent(!CardCode.empty() && Lists(eventUserDeck, CardCode)),
      IsGainCollectEvent(!CardCode.empty() && Lists(userDeck, CardCode)) {}

User::User(const JsonObject& status, std::vector<CardPtr> cards)
    : _haveCardList(std::move(cards)),
      _avatarPoint(status.GetAsLong("avatar_point")),
      _partners{EmptyCard(), EmptyCard()},
      _subPartners{EmptyCard(), EmptyCard()} {}

int64_t User::TotalParameter(DeckType type) const {
  return _avatarPoint + GetPartnerCard(type)->Parameter + GetSubPartnerCard(type)->Parameter;
}

std::vector<CardPtr> User::GetUnsetCardList(DeckType type) const {
  std::vector<CardPtr> unset;
  for (const CardPtr& card : _haveCardList) {
    // A card with a count of 0 can't be picked, though FindCard still returns it.
    if (card->Count > 0 && card->CardCode != GetPartnerCard(type)->CardCode &&
        card->CardCode != GetSubPartnerCard(type)->CardCode) {
      unset.push_back(card);
    }
  }
  return unset;
}

std::vector<CardPtr> User::FilterAndSortCardList(DeckType type, const std::string& charaCode,
                                                 int sortMode) const {
  std::vector<CardPtr> cards = GetUnsetCardList(type);
  if (charaCode != "0") {
    std::erase_if(cards, [&](const CardPtr& card) { return card->CharaCode != charaCode; });
  }
  // An unknown mode yields an empty function, which tests false and skips the sort. Ties keep the
  // list order.
  if (const auto order = GetSortOrder(sortMode)) std::ranges::stable_sort(cards, order);
  return cards;
}

CardPtr User::FindCard(const std::string& code) const {
  if (code.empty()) return EmptyCard();
  for (const CardPtr& card : _haveCardList) {
    if (card->CardCode == code) return card;
  }
  return EmptyCard();
}

std::function<bool(const CardPtr&, const CardPtr&)> GetSortOrder(int sortMode) {
  switch (sortMode) {
    case 0:
      // The comparisons are strict, as the sort requires: two equal cards must both answer false.
      return [](const CardPtr& a, const CardPtr& b) { return a->OpenedAt > b->OpenedAt; };
    case 1:
      return [](const CardPtr& a, const CardPtr& b) { return a->OpenedAt < b->OpenedAt; };
    case 2:
      return [](const CardPtr& a, const CardPtr& b) { return a->Parameter > b->Parameter; };
    case 3:
      return [](const CardPtr& a, const CardPtr& b) { return a->Parameter < b->Parameter; };
    default:
      return {};
  }
}

std::vector<CardPtr> MakeCards(const std::vector<JsonObject>& owned,
                               const std::map<std::string, JsonObject>& masters,
                               const std::vector<std::string>& deckCodes, const JsonObject& deck,
                               const JsonObject& eventDeck) {
  std::vector<JsonObject> rows = owned;
  // Both groups keep their own order: owned A, B, C, D with C in a deck becomes C, A, B, D.
  std::ranges::stable_partition(rows, [&](const JsonObject& row) {
    return std::ranges::count(deckCodes, row.GetAsString("card_cd")) > 0;
  });
  std::vector<CardPtr> cards;
  for (const JsonObject& row : rows) {
    const std::string code = row.GetAsString("card_cd");
    const auto master = masters.find(code);
    if (master == masters.end()) LogWarning("card/mst has no card {}", code);
    cards.push_back(std::make_shared<Card>(master == masters.end() ? JsonObject() : master->second,
                                           row, deck, eventDeck));
  }
  return cards;
}

}  // namespace meridian::deck
