/*
 * Copies JSON rows into plain structs, with one constructor per kind of row that reads each column
 * by name. The values are not checked against each other or against a range; what a missing column
 * yields is up to the getters of JsonObject. A model made without arguments takes the same path
 * with an empty row.
 */
#include "core/document_models.h"

namespace meridian::document {

// The columns "start" and "end" fill StartAt and EndAt. AnimationFlg is true for any nonzero
// number, whereas the flags of Chara and Letter demand exactly 1: a 2 counts as set here and as
// unset there.
Card::Card(const JsonObject& row)
    : CardCode(row.GetAsString("card_cd")),
      CardName(row.GetAsString("name")),
      GetSituation(row.GetAsString("get_situation")),
      FilterType(row.GetAsString("filter_type")),
      Rarity(row.GetAsLong("rarity")),
      Parameter(row.GetAsLong("parameter")),
      CharaCode(row.GetAsString("chara_cd")),
      StartAt(row.GetAsLong("start")),
      EndAt(row.GetAsLong("end")),
      ItemCode(row.GetAsString("item_cd")),
      StillCode(row.GetAsString("still_cd")),
      AnimationFlg(row.GetAsLong("animation_flg") != 0) {}

// TextureThumbnail has no column here, so it starts as a default Sprite.
Chara::Chara(const JsonObject& row)
    : CharaCode(row.GetAsString("chara_cd")),
      CharaName(row.GetAsString("chara_name")),
      CharaFullName(row.GetAsString("chara_fullname")),
      Description(row.GetAsString("description")),
      Attribute(row.GetAsString("attribute")),
      IntroductionOrder(row.GetAsLong("introduction_order")),
      Start(row.GetAsLong("start")),
      End(row.GetAsLong("end")),
      StoryStart(row.GetAsLong("story_start")),
      SelectableFlg(row.GetAsInt("selectable_flg") == 1),
      AdToken(row.GetAsString("ad_token")) {}

Letter::Letter(const JsonObject& row)
    : UserLetterID(row.GetAsLong("user_letter_id")),
      LetterCode(row.GetAsString("letter_cd")),
      ReadFlag(row.GetAsInt("read_flg") == 1),
      ReceiptDate(row.GetAsLong("receipt_date")) {}

Sound::Sound(const JsonObject& row)
    : SoundCode(row.GetAsString("sound_cd")),
      Sheet(row.GetAsString("sheet")),
      SoundType(row.GetAsString("sound_type")),
      LoopCount(row.GetAsLong("loop_count")),
      Volume(row.GetAsFloat("volume")),
      Start(row.GetAsLong("start")),
      End(row.GetAsLong("end")) {}

// Point, PointFree and PointPurchased come from three separate columns; none is computed from the
// others. Birthday stays text, just as the row has it.
UserStatusMin::UserStatusMin(const JsonObject& row)
    : CharaCode(row.GetAsString("chara_cd")),
      Gold(row.GetAsLong("gold")),
      Point(row.GetAsLong("point")),
      PointFree(row.GetAsLong("point_free")),
      PointPurchased(row.GetAsLong("point_purchased")),
      MiniGamePoint(row.GetAsLong("minigame_point")),
      MissionMiniGameParameterBase(row.GetAsLong("mission_minigame_p_base")),
      AvatarPoint(row.GetAsLong("avatar_point")),
      StaminaPoint(row.GetAsLong("stamina_point")),
      RemainTickets(row.GetAsLong("remain_tickets")),
      CardCode(row.GetAsString("card_cd")),
      FriendSearchCode(row.GetAsString("friend_search_code")),
      NickName(row.GetAsString("nickname")),
      Birthday(row.GetAsString("birthday")),
      TutorialId(row.GetAsLong("tutorial_id")) {}

Voice::Voice(const JsonObject& row)
    : VoiceCode(row.GetAsString("voice_cd")),
      Sheet(row.GetAsString("sheet")),
      CharaCode(row.GetAsString("chara_cd")),
      MessageText(row.GetAsString("message_text")) {}

}  // namespace meridian::document
