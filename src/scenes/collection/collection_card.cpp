#include "scenes/collection/collection_card.h"

#include "foundation/json/json_rows.h"

namespace meridian::collection {

CollectionCard::CollectionCard(const JsonObject& masterCard,
                               const std::vector<JsonObject>& userCards)
    : CardCode(masterCard.GetAsString("card_cd")),
      CardName(masterCard.GetAsString("name")),
      GetSituation(masterCard.GetAsString("get_situation")),
      FilterType(masterCard.GetAsString("filter_type")),
      Rarity(masterCard.GetAsLong("rarity")),
      Parameter(masterCard.GetAsLong("parameter")),
      CharaCode(masterCard.GetAsString("chara_cd")),
      StartAt(masterCard.GetAsLong("start")),
      EndAt(masterCard.GetAsLong("end")),
      DeadlineAt(masterCard.GetAsLong("deadline_at")),
      AnimationFlg(masterCard.GetAsLong("animation_flg") != 0) {
  const JsonObject held = FindRow(userCards, "card_cd", CardCode);
  ShowCardFlag = held.GetAsInt("count") > 0;
  UnreadFlag = ShowCardFlag && held.GetAsLong("read_flg") == 0;
}

void CollectionCard::SetTextureThumbnail(Sprite thumbnail) {
  _textureThumbnail = std::move(thumbnail);
  ThumbnailLoadFlag = true;
}

}  // namespace meridian::collection
