#pragma once

#include <string>

#include "server/core/action.h"

// The decks with which the mini-game is played: a partner card and a sub-partner card each, of
// two keepers. Shared by the deck actions and the mini-game.
namespace meridian::server {

enum class DeckType { Normal, Event };

struct Deck {
  std::string partnerCard;
  std::string subPartnerCard;
};

Deck GetDeck(const Call& call, DeckType type);
/// The charm of the deck's cards, "parameter" in "card/mst".
int64_t CountDeckCharm(const MasterCall& call, const Deck& deck);
/// The player's own charm and the deck's.
int64_t CountPlayerCharm(const Call& call);
/// The rival players of "data/minigame_rivals.json", each with the keys of "deck/rival"; never
/// none.
JsonArray ListRivals(const MasterCall& call);
/// The staging of a bonus lesson: the rows of "minigame/effectbonus" of the keeper of the deck's
/// partner card, in turn, `played` being the bonus lessons played before; none if he has none.
std::string ChooseBonusEffect(const Call& call, DeckType type, int64_t played);

}  // namespace meridian::server
