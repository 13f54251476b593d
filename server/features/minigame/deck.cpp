/*
 * Keeps a player's two decks, the normal one and the event's, each a partner card and a sub
 * partner card, and works out the charm they add. Both types share the same code and differ only
 * in the key they are stored under. Reading goes through GetDeck, which falls back to the chosen
 * keeper's card until a deck is saved; saving checks ownership and characters before anything is
 * written. Rivals and bonus effects build on the same decks and card rows.
 */
#include "server/features/minigame/deck.h"

#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/features/avatar.h"
#include "server/features/collection.h"
#include "server/features/home.h"

namespace meridian::server {
namespace {

constexpr char kSameCharacter[] = "1805";
constexpr char kNotOwned[] = "1801";

const char* GetStoreKey(DeckType type) { return type == DeckType::Normal ? "deck" : "event_deck"; }

// An empty slot has the empty character, which Save relies on. A card that the master data lacks
// is refused, while CountDeckCharm merely skips it.
std::string GetCharacter(const MasterCall& call, const std::string& card) {
  if (card.empty()) return {};
  const auto row = call.FindRow("card/mst", "card_cd", card);
  if (!row) throw Refusal("1804", "CardMstError", "card/mst has no row " + card);
  return row->GetAsString("chara_cd");
}

/// What a player who has never saved a deck plays with, the normal one or the event's: the first
/// card of the chosen keeper.
Deck GetFirstDeck(const Call& call) {
  const auto card = FindKeeperCard(call, call.player.GetText("chara_cd"));
  if (!card) return {};
  const std::string code = card->GetAsString("card_cd");
  // The keeper's card counts only if the player owns it; otherwise both slots stay empty.
  return {CountOwned(call, Goods::Card, code) > 0 ? code : "", ""};
}

void SaveDeck(Call& call, DeckType type, const Deck& deck) {
  call.player.Set(GetStoreKey(type), JsonObject{{"partner_card_cd", deck.partnerCard},
                                                {"sub_partner_card_cd", deck.subPartnerCard}});
}

/// The keys of "deck/get", none of which "user/status" has.
Json DescribeDeck(Call& call, DeckType type) {
  const Deck deck = GetDeck(call, type);
  return JsonObject{{"partner_card_cd", deck.partnerCard},
                    {"sub_partner_card_cd", deck.subPartnerCard},
                    {"gain_card_list", JsonArray()},
                    {"deck_p", CountDeckCharm(call, deck)},
                    {"avatar_p", CountCharm(call, call.player)},
                    {"minigame_p", call.player.GetNumber("minigame_point")}};
}

// An empty slot passes, since there is nothing to own.
void RequireOwned(const Call& call, const std::string& card) {
  if (card.empty() || CountOwned(call, Goods::Card, card) > 0) return;
  throw Refusal(kNotOwned, "NotHaveCard", "the player has no card " + card);
}

/// Either slot may be empty, but not both, and no keeper may stand in both.
Json Save(Call& call, DeckType type) {
  const Deck deck{call.GetText("partner_card_cd"), call.params.GetAsString("sub_partner_card_cd")};
  RequireOwned(call, deck.partnerCard);
  RequireOwned(call, deck.subPartnerCard);
  // This one comparison keeps both rules: two empty slots both give the empty character and are
  // refused like two cards of one keeper, even when the cards differ. One empty slot beside a card
  // passes, because the characters are not the same.
  if (GetCharacter(call, deck.partnerCard) == GetCharacter(call, deck.subPartnerCard)) {
    throw Refusal(kSameCharacter, "NotContaintsSameChara", "one keeper in both slots");
  }
  SaveDeck(call, type, deck);
  return JsonObject();
}

Json ListCards(Call& call) {
  JsonArray cards;
  for (const JsonMember& owned : GetOwned(call, Goods::Card)) {
    const JsonObject& entry = owned.value.Members();
    cards.push_back(JsonObject{{"card_cd", owned.key},
                               {"count", entry.GetAsLong("count")},
                               {"opened_at", entry.GetAsLong("opened_at")},
                               {"read_flg", HasReadCard(call, owned.key) ? 1 : 0}});
  }
  return JsonObject{{"cards", cards}};
}

/// A rival for a server without any: the tower's practice dummy, which anyone can beat.
JsonObject GetPracticeRival() {
  return {{"friend_search_code", "000000000"},
          {"nickname", "練習用的發條人偶"},
          {"avatar_point", 0},
          {"minigame_point", 0},
          {"partner_card_cd", ""},
          {"sub_partner_card_cd", ""}};
}

const UserAction kGet("deck/get", [](Call& call) { return DescribeDeck(call, DeckType::Normal); });
const UserAction kSave("deck/save", [](Call& call) { return Save(call, DeckType::Normal); });
const UserAction kEventGet("event/deck/get",
                           [](Call& call) { return DescribeDeck(call, DeckType::Event); });
const UserAction kEventSave("event/deck/save",
                            [](Call& call) { return Save(call, DeckType::Event); });
const UserAction kRival("deck/rival", [](Call& call) -> Json {
  return JsonObject{{"rivals", ListRivals(call)}};
});
const UserAction kCardList("card/list", ListCards);

}  // namespace

// The first deck is worked out on each read and not stored, so it follows the chosen keeper until
// the first save. An event deck never saved falls back to that card too, not to the saved normal
// deck.
Deck GetDeck(const Call& call, DeckType type) {
  const Json& stored = call.player.Get(GetStoreKey(type));
  if (stored.IsNull()) return GetFirstDeck(call);
  const JsonObject& deck = stored.Members();
  return {deck.GetAsString("partner_card_cd"), deck.GetAsString("sub_partner_card_cd")};
}

// Adds up the "parameter" of the cards in the deck; an empty slot or a card without a row adds
// nothing. It needs no player, which lets ListRivals use it for decks from content.
int64_t CountDeckCharm(const MasterCall& call, const Deck& deck) {
  int64_t charm = 0;
  for (const std::string& card : {deck.partnerCard, deck.subPartnerCard}) {
    if (card.empty()) continue;
    if (const auto row = call.FindRow("card/mst", "card_cd", card)) {
      charm += row->GetAsLong("parameter");
    }
  }
  return charm;
}

// Avatar and deck together, with the normal deck even while an event deck exists.
int64_t CountPlayerCharm(const Call& call) {
  return CountCharm(call, call.player) + CountDeckCharm(call, GetDeck(call, DeckType::Normal));
}

JsonArray ListRivals(const MasterCall& call) {
  JsonArray rivals;
  for (const Json& stored : call.ReadContent("data/minigame_rivals.json").Elements()) {
    JsonObject rival = stored.Members();
    const Deck deck{rival.GetAsString("partner_card_cd"), rival.GetAsString("sub_partner_card_cd")};
    // Worked out from the card rows here, so a "deck_p" written in the content would be replaced.
    rival.Set("deck_p", CountDeckCharm(call, deck));
    rival.Set("gain_card_list", JsonArray());
    rivals.push_back(std::move(rival));
  }
  // Keeps the list from ever being empty.
  if (rivals.empty()) rivals.push_back(GetPracticeRival());
  return rivals;
}

// Takes turns through the effects of the partner card's keeper, in the order of the master data:
// with three effects, a played of 4 gives index 1, the second. played must not be negative, as the
// remainder would then be a negative index. The sub partner has no say.
std::string ChooseBonusEffect(const Call& call, DeckType type, int64_t played) {
  const auto card = call.FindRow("card/mst", "card_cd", GetDeck(call, type).partnerCard);
  // Without a partner card row the keeper is empty, and only effects with an empty "chara_cd"
  // match.
  const std::string keeper = card ? card->GetAsString("chara_cd") : "";
  std::vector<std::string> codes;
  for (const JsonMember& effect : call.Master("minigame/effectbonus").Members()) {
    if (effect.value.Members().GetAsString("chara_cd") == keeper) codes.push_back(effect.key);
  }
  // Has to come before the remainder, which cannot be taken by zero; the caller gets an empty
  // code.
  if (codes.empty()) return {};
  return codes[played % std::ssize(codes)];
}

}  // namespace meridian::server
