/*
 * Keeps a layer's picture and its two item records, default and worn, as separate state.
 * SetDefault and SetEquip only store codes and ids, and Show only changes the picture, so drawing
 * an item takes both a record and a Show. Clearing the worn item empties the picture too but
 * leaves the default record, from which the layer can be filled again.
 */
#include "scenes/avatar/figure/avatar_status.h"

#include "foundation/engine/game_object_extension.h"

namespace meridian::avatar {

MERIDIAN_COMPONENT(AvatarStatus);

void AvatarStatus::Describe(Schema<AvatarStatus>& schema) {
  using Self = AvatarStatus;
  schema.Field("_spritePath", &Self::_spritePath);
  schema.Optional("_defaultItemCode", &Self::_defaultItemCode);
  schema.Optional("_defaultUserItemId", &Self::_defaultUserItemId);
  schema.Optional("_equipItemCode", &Self::_equipItemCode);
  schema.Optional("_equipUserItemId", &Self::_equipUserItemId);
}

void AvatarStatus::Awake() {
  _avatarImage = Object().GetOrAddComponent<Image>();
  _avatarImage->SetRaycastTarget(false);
  // An image without a sprite would show a plain box.
  if (!_avatarImage->GetSprite()) _avatarImage->SetEnabled(false);
}

void AvatarStatus::SetDefault(const UserAvatarItem& item) {
  _defaultItemCode = item.AvatarItemCd;
  _defaultUserItemId = item.UserItemId;
}

void AvatarStatus::SetEquip(const UserAvatarItem& item) {
  _equipItemCode = item.AvatarItemCd;
  _equipUserItemId = item.UserItemId;
}

bool AvatarStatus::ShowsSprite() const {
  return _avatarImage && _avatarImage->IsEnabled() && _avatarImage->GetSprite();
}

// Needs the image that Awake makes. Only x and y come from the sprite, with y negated: TransX 12
// and TransY 40 put the layer at (12, -40) with its old z.
void AvatarStatus::Show(const AvatarSprite& sprite) {
  GameObject& layer = Object();
  _avatarImage->SetSprite(sprite.Picture);
  _avatarImage->SetEnabled(true);
  layer.SetSizeDelta(sprite.Picture.GetSize());
  layer.SetLocalPosition({sprite.TransX, -sprite.TransY, layer.GetLocalPosition().z});
}

void AvatarStatus::ClearAvatarItem() {
  _equipItemCode.clear();
  _equipUserItemId = 0;
  // The image is null until Awake has run; the records and children are cleared all the same.
  if (_avatarImage) {
    _avatarImage->SetSprite({});
    _avatarImage->SetEnabled(false);
  }
  DestroyAllChildren(Object());
}

void AvatarStatus::ClearDefault() {
  _defaultItemCode.clear();
  _defaultUserItemId = 0;
}

}  // namespace meridian::avatar
