/*
 * Turns JSON rows and texture atlases into the avatar value types. Master, shop and voice rows are
 * read field by field into their own types, while an owned item merges the player's record with
 * its master row. Sprites come later and separately: CreateAvatarSprites cuts them from a texture
 * with the help of its atlas and hangs them on the item. An atlas frame that can't be read or
 * doesn't fit is logged and skipped, so the remaining sprites still appear.
 */
#include "scenes/avatar/models/avatar_models.h"

#include "foundation/log.h"

namespace meridian::avatar {
namespace {

// Flags arrive as numbers, and only exactly 1 counts as set; 0 or 2 reads as false.
bool IsFlag(const JsonObject& row, std::string_view key) { return row.GetAsLong(key) == 1; }

/// The name of a sprite is its file's name up to the first dot.
std::string SpriteNameOf(std::string_view key) { return std::string(key.substr(0, key.find('.'))); }

struct PixelBox {
  float x, y, w, h;
};

// All four numbers must be there, since a box with a guessed side would cut or place the picture
// wrongly. An absent box and an incomplete one give the same empty result.
Option<PixelBox> ReadBox(const JsonObject& entry, std::string_view key) {
  const auto box = entry.GetAsDictionaryOption(key);
  if (!box) return std::nullopt;
  const auto x = box->GetAsFloatOption("x");
  const auto y = box->GetAsFloatOption("y");
  const auto w = box->GetAsFloatOption("w");
  const auto h = box->GetAsFloatOption("h");
  if (!x || !y || !w || !h) return std::nullopt;
  return PixelBox{*x, *y, *w, *h};
}

// A frame may touch the edge: x 192 and w 64 fit a texture 256 wide, as the sum is exactly 256. An
// empty frame is refused because it has no pixels to show.
bool IsInside(const PixelBox& frame, const Texture& texture) {
  return frame.x >= 0 && frame.y >= 0 && frame.w > 0 && frame.h > 0 &&
         frame.x + frame.w <= static_cast<float>(texture.GetWidth()) &&
         frame.y + frame.h <= static_cast<float>(texture.GetHeight());
}

}  // namespace

AvatarItem::AvatarItem(const JsonObject& row)
    : ItemName(row.GetAsString("item_name")),
      AvatarItemCd(row.GetAsString("avatar_item_cd")),
      Rarity(row.GetAsInt("rarity")),
      CharmValue(row.GetAsInt("charm_value")),
      Description(row.GetAsString("description")),
      GetSituation(row.GetAsString("get_situation")),
      AvatarType(row.GetAsString("avatar_type")),
      ItemCategoryName(row.GetAsString("item_category_name")),
      ItemCategoryCd(row.GetAsString("item_category_cd")),
      CharaCd(row.GetAsString("chara_cd")),
      InitEquipFlg(IsFlag(row, "init_equip_flg")),
      AnimationFlg(IsFlag(row, "animation_flg")),
      NotcountFlg(IsFlag(row, "notcount_flg")),
      GoldPrice(row.GetAsLong("gold_price")),
      PointPrice(row.GetAsLong("point_price")),
      ShopItemCd(row.GetAsString("shop_item_cd")),
      ShopDescription(row.GetAsString("shop_description")),
      ShowFlg(IsFlag(row, "show_flg")),
      ShopStart(row.GetAsLong("shop_start")),
      ShopEnd(row.GetAsLong("shop_end")) {}

// Sprites follow the order of the atlas, and two keys that shorten to the same name both stay.
// Without a texture the result is an empty list.
std::vector<AvatarSprite> CreateSprites(const std::shared_ptr<Texture>& texture,
                                        const JsonObject& atlas, std::string_view itemCode) {
  std::vector<AvatarSprite> sprites;
  if (!texture) return sprites;
  for (const JsonMember& member : atlas.GetAsDictionary("frames")) {
    // An entry that is not an object becomes an empty one, so it fails in ReadBox and takes the
    // same path as any other bad frame.
    const JsonObject entry = member.value.AsObject().GetOrElse({});
    // The frame tells where the pixels lie in the texture, the source box where they belong in the
    // whole picture. Only the first is measured against the texture.
    const auto frame = ReadBox(entry, "frame");
    const auto source = ReadBox(entry, "spriteSourceSize");
    if (!frame || !source || !IsInside(*frame, *texture)) {
      LogWarning("The atlas of {} has a bad frame {}", itemCode, member.key);
      continue;
    }
    // The key is cut at its first dot: "m_eyes_open.png" gives "m_eyes_open", and a key without a
    // dot is kept whole.
    const std::string name = SpriteNameOf(member.key);
    // TransX and TransY are the middle of the source box, not its corner: x 10 with w 40 gives 30.
    // They are in the atlas's own pixel coordinates.
    sprites.push_back(
        {.SpriteName = name,
         .Picture = Sprite(texture, {frame->x, frame->y, frame->w, frame->h}, 1, {}, name),
         .TransX = source->x + source->w * 0.5f,
         .TransY = source->y + source->h * 0.5f});
  }
  return sprites;
}

// What differs from copy to copy (id, creation time, equipped state, animation, position) comes
// from the player's record, the rest from the master. The master's values are copied, so the item
// does not need the master row afterwards. The caller must pass the row that has the record's item
// code, as the two are not compared here.
UserAvatarItem::UserAvatarItem(const JsonObject& record, const AvatarItem& master)
    : UserItemId(record.GetAsLong("user_item_id")),
      AvatarItemCd(record.GetAsString("avatar_item_cd")),
      CreatedAt(record.GetAsLong("created_at")),
      EquipFlg(IsFlag(record, "equip_flg")),
      AnimationFlg(IsFlag(record, "animation_flg")),
      ItemName(master.ItemName),
      Rarity(master.Rarity),
      CharmValue(master.CharmValue),
      Description(master.Description),
      GetSituation(master.GetSituation),
      AvatarType(master.AvatarType),
      ItemCategoryName(master.ItemCategoryName),
      ItemCategoryCd(master.ItemCategoryCd),
      CharaCd(master.CharaCd),
      InitEquipFlg(master.InitEquipFlg),
      NotcountFlg(master.NotcountFlg),
      GoldPrice(master.GoldPrice),
      PointPrice(master.PointPrice),
      ShopDescription(master.ShopDescription),
      ShowFlg(master.ShowFlg),
      ShopStart(master.ShopStart),
      ShopEnd(master.ShopEnd) {
  // The placement is a nested object of the record, and its reverse flag is read there and not
  // from the record itself.
  const JsonObject coordinate = record.GetAsDictionary("coordinate");
  X = coordinate.GetAsFloat("x");
  Y = coordinate.GetAsFloat("y");
  Z = coordinate.GetAsFloat("z");
  Angle = coordinate.GetAsFloat("angle");
  ReverseFlg = IsFlag(coordinate, "reverse_flg");
}

// Builds an item from the master alone, for something without a record of the player. Animation
// therefore comes from the master here, and members not set below, such as the position, keep
// their defaults.
UserAvatarItem UserAvatarItem::Preview(const AvatarItem& master, bool equipFlag) {
  UserAvatarItem item;
  // Every preview has this same id, so a lookup by UserItemId can't tell two of them apart.
  item.UserItemId = -1;
  item.AvatarItemCd = master.AvatarItemCd;
  item.EquipFlg = equipFlag;
  item.AnimationFlg = master.AnimationFlg;
  item.ItemName = master.ItemName;
  item.Rarity = master.Rarity;
  item.CharmValue = master.CharmValue;
  item.Description = master.Description;
  item.GetSituation = master.GetSituation;
  item.AvatarType = master.AvatarType;
  item.ItemCategoryName = master.ItemCategoryName;
  item.ItemCategoryCd = master.ItemCategoryCd;
  item.CharaCd = master.CharaCd;
  item.GoldPrice = master.GoldPrice;
  item.PointPrice = master.PointPrice;
  return item;
}

// Puts a new list in place of the old one instead of editing it, so whoever still holds the
// earlier pointer keeps the earlier sprites. Without a texture the pointer is set but its list is
// empty.
void UserAvatarItem::CreateAvatarSprites(const std::shared_ptr<Texture>& texture,
                                         const JsonObject& atlas) {
  SpriteList = std::make_shared<const std::vector<AvatarSprite>>(
      CreateSprites(texture, atlas, AvatarItemCd));
}

ShopItem::ShopItem(const JsonObject& row)
    : ShopItemCd(row.GetAsString("shop_item_cd")),
      ShopItemName(row.GetAsString("shop_item_name")),
      ShopItemDescription(row.GetAsString("shop_item_description")),
      ItemCount(row.GetAsLong("item_count")),
      PointPrice(row.GetAsLong("point_price")),
      GoldPrice(row.GetAsLong("gold_price")),
      OneTimeLimitCount(row.GetAsLong("one_time_limit_count")),
      OrderNo(row.GetAsInt("order_no")),
      ShowFlg(IsFlag(row, "show_flg")),
      Start(row.GetAsLong("start")),
      End(row.GetAsLong("end")),
      ItemCd(row.GetAsString("item_cd")),
      ItemTarget(row.GetAsString("item_target")),
      ItemEffect(row.GetAsLong("item_effect")),
      ShopCategoryCd(row.GetAsString("shop_category_cd")),
      ShopCategoryName(row.GetAsString("shop_category_name")),
      ImmediateUseFlg(IsFlag(row, "immediate_use_flg")) {}

// The type is not read from the row; SetVoiceData passes the one under whose codes it found the
// voice, and GetVoiceListByCharaCdAndAvatarType later filters by it.
Voice::Voice(const JsonObject& row, std::string avatarType)
    : VoiceCd(row.GetAsString("voice_cd")),
      Sheet(row.GetAsString("sheet")),
      CharaCd(row.GetAsString("chara_cd")),
      MessageText(row.GetAsString("message_text")),
      AvatarType(std::move(avatarType)) {}

}  // namespace meridian::avatar
