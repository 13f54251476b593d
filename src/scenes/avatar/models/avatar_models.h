#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

// The models of the avatars, read from the server's rows. A key that is missing or of the wrong
// type gives the default; a flag is set only by the value 1.
namespace meridian::avatar {

/// A row of "avatar/mst".
struct AvatarItem {
  AvatarItem() = default;
  explicit AvatarItem(const JsonObject& row);

  std::string ItemName;
  std::string AvatarItemCd;
  int Rarity = 0;
  int CharmValue = 0;
  std::string Description;
  std::string GetSituation;
  std::string AvatarType;
  std::string ItemCategoryName;
  std::string ItemCategoryCd;
  /// Empty for an item that any keeper may wear.
  std::string CharaCd;
  /// A default: it fills the layers that nothing chosen covers.
  bool InitEquipFlg = false;
  bool AnimationFlg = false;
  bool NotcountFlg = false;
  int64_t GoldPrice = 0;
  int64_t PointPrice = 0;
  std::string ShopItemCd;
  std::string ShopDescription;
  bool ShowFlg = false;
  int64_t ShopStart = 0;
  int64_t ShopEnd = 0;
};

/// One picture of an item's atlas, for the layer that it names.
struct AvatarSprite {
  std::string SpriteName;
  Sprite Picture;
  /// The centre of the picture, from the top left of the item's canvas, y down.
  float TransX = 0;
  float TransY = 0;
};

using AvatarSprites = std::shared_ptr<const std::vector<AvatarSprite>>;

/// Cuts an atlas into its sprites, in the order of its "frames". An entry without "frame" or
/// "spriteSourceSize", or with a frame outside the picture, is logged and skipped.
std::vector<AvatarSprite> CreateSprites(const std::shared_ptr<Texture>& texture,
                                        const JsonObject& atlas, std::string_view itemCode = {});

/// An item that the player owns (or tries on, with the id -1), joined with its master row. Copies
/// share their sprites until either is given new ones.
struct UserAvatarItem {
  UserAvatarItem() = default;
  /// `master` is the row of the record's "avatar_item_cd".
  UserAvatarItem(const JsonObject& record, const AvatarItem& master);
  /// A preview of an item that is not owned.
  static UserAvatarItem Preview(const AvatarItem& master, bool equipFlag);

  std::shared_ptr<UserAvatarItem> Clone() const { return std::make_shared<UserAvatarItem>(*this); }
  /// Replaces the sprites with those of the atlas.
  void CreateAvatarSprites(const std::shared_ptr<Texture>& texture, const JsonObject& atlas);
  bool HasSprites() const { return SpriteList && !SpriteList->empty(); }

  int64_t UserItemId = 0;
  std::string AvatarItemCd;
  int64_t CreatedAt = 0;
  bool EquipFlg = false;
  /// The owned record's, not the master's.
  bool AnimationFlg = false;
  /// In the room's 750 x 1334 panel: x from its middle, y up from its bottom; a smaller z is in
  /// front; the angle is the negated turn of the figure.
  float X = 0;
  float Y = 0;
  float Z = 0;
  float Angle = 0;
  bool ReverseFlg = false;

  std::string ItemName;
  int Rarity = 0;
  int CharmValue = 0;
  std::string Description;
  std::string GetSituation;
  std::string AvatarType;
  std::string ItemCategoryName;
  std::string ItemCategoryCd;
  std::string CharaCd;
  bool InitEquipFlg = false;
  bool NotcountFlg = false;
  int64_t GoldPrice = 0;
  int64_t PointPrice = 0;
  std::string ShopDescription;
  bool ShowFlg = false;
  int64_t ShopStart = 0;
  int64_t ShopEnd = 0;

  AvatarSprites SpriteList;
  bool IsSelectSell = false;
};

using UserAvatarItemRef = std::shared_ptr<UserAvatarItem>;
using UserAvatarList = std::vector<UserAvatarItemRef>;

/// A row of "shop/item".
struct ShopItem {
  ShopItem() = default;
  explicit ShopItem(const JsonObject& row);

  std::string ShopItemCd;
  std::string ShopItemName;
  std::string ShopItemDescription;
  int64_t ItemCount = 0;
  int64_t PointPrice = 0;
  int64_t GoldPrice = 0;
  int64_t OneTimeLimitCount = 0;
  int OrderNo = 0;
  bool ShowFlg = false;
  int64_t Start = 0;
  int64_t End = 0;
  std::string ItemCd;
  std::string ItemTarget;
  int64_t ItemEffect = 0;
  std::string ShopCategoryCd;
  std::string ShopCategoryName;
  bool ImmediateUseFlg = false;
};

/// A voice of the avatar screens, played from the sheet "VOICE_AVATAR".
struct Voice {
  Voice() = default;
  Voice(const JsonObject& row, std::string avatarType);

  std::string VoiceCd;
  std::string Sheet;
  std::string CharaCd;
  std::string MessageText;
  std::string AvatarType;
};

}  // namespace meridian::avatar
