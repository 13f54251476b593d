/*
 * Builds a still from its master row and looks up the player's row by the same still code. Finding
 * that row is what makes the still held.
 */
#include "scenes/collection/stills/still.h"

#include "foundation/json/json_rows.h"

namespace meridian::collection {

Still::Still(const JsonObject& masterStill, const std::vector<JsonObject>& userStills)
    : StillCode(masterStill.GetAsString("still_cd")),
      CharaCode(masterStill.GetAsString("chara_cd")),
      CardCode(masterStill.GetAsString("card_cd")),
      StillName(masterStill.GetAsString("still_name")),
      StillImage1(masterStill.GetAsString("still_image_1")),
      GetSituation(masterStill.GetAsString("get_situation")),
      Description(masterStill.GetAsString("description")),
      EventFlag(masterStill.GetAsLong("event_flg") == 1),
      StartAt(masterStill.GetAsLong("started_at")),
      EndAt(masterStill.GetAsLong("ended_at")),
      DeadlineAt(masterStill.GetAsLong("deadline_at")) {
  // An empty result means not held, and such a still is not marked unread either. A held row with
  // read_flg 0 is unread, with 1 it is read.
  const JsonObject held = FindRow(userStills, "still_cd", StillCode);
  ShowStillFlag = !held.empty();
  UnreadFlag = ShowStillFlag && held.GetAsLong("read_flg") == 0;
}

void Still::SetTextureThumbnail(Sprite thumbnail) {
  _textureThumbnail = std::move(thumbnail);
  // Set for whatever sprite is passed, even an empty one.
  ThumbnailLoadFlag = true;
}

}  // namespace meridian::collection
