/*
 * Builds a collection card from its master row and the player's matching row.
 */
#include "scenes/collection/collection_card.h"

#include "foundation/json/json_rows.h"

namespace meridian::collection {

Card::Card(const JsonObject& masterCard, const std::vector<JsonObject>& userCards)
    : document::Card(masterCard), DeadlineAt(masterCard.GetAsLong("deadline_at")) {
  const JsonObject held = FindRow(userCards, "card_cd", CardCode);
  ShowCardFlag = held.GetAsInt("count") > 0;
  // An unheld card is never unread, even though its missing read_flg also reads as 0.
  UnreadFlag = ShowCardFlag && held.GetAsLong("read_flg") == 0;
}

void Card::SetTextureThumbnail(Sprite thumbnail) {
  _textureThumbnail = std::move(thumbnail);
  ThumbnailLoadFlag = true;
}

}  // namespace meridian::collection
