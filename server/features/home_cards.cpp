/*
 * Puts a card that the player owns into one slot of "card_list", the table that ShowPartnerAtHome
 * fills too, and leaves the other slots alone. The position becomes a key of that table, so other
 * names are refused first.
 */
#include "server/core/wallet.h"

// The three cards that the home screen shows.
namespace meridian::server {
namespace {

bool IsSlot(const std::string& position) {
  return position == "left" || position == "center" || position == "right";
}

Json SaveCard(Call& call) {
  const std::string card = call.GetText("card_cd");
  const std::string position = call.GetText("position");
  if (!IsSlot(position)) throw Refusal::BadParameters("no slot " + position);
  if (CountOwned(call, Goods::Card, card) == 0) {
    throw Refusal::BadParameters("the player has no card " + card);
  }
  call.player.Table("card_list").Set(position, card);
  return JsonObject();
}

const UserAction kSave("card/save", SaveCard);

}  // namespace
}  // namespace meridian::server
