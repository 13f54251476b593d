#pragma once

#include <optional>
#include <string>

#include "scenes/avatar/figure/avatar_controller.h"

namespace meridian {
class RawImage;
}  // namespace meridian

namespace meridian::avatar {

/// A cell of an avatar item list: the item's thumbnail, a check mark and, for what cannot be
/// chosen, a grey cover. It remembers the item or keeper that it stands for once it has loaded.
class AvatarThumbnailController : public AvatarController {
 public:
  static void Describe(Schema<AvatarThumbnailController>& schema);

  Routine InitAvatarThumbnail(UserAvatarItemRef avatarItem, Callback<> cb = {});
  Routine InitPartnerThumbnail(std::string charaCd);
  Routine InitShopAvatarThumbnail(AvatarItem shopAvatarItem, bool isCheck, Callback<> cb = {});
  void SwitchCheckMark(bool isEquip);
  bool IsChecked() const;
  void GrayOut(std::string avatarCharaCd);
  void GreyOutTap(const std::string& avatarCharaCd);

  const UserAvatarItemRef& UserAvatarItem() const { return _userAvatarItem; }
  const std::string& CharaCd() const { return _charaCd; }
  const std::optional<AvatarItem>& ShopAvatarItem() const { return _shopAvatarItem; }
  /// The button of the cell, which the screen listens to.
  Ref<Button> GetButton() const;

 private:
  void ShowTexture(const std::shared_ptr<Texture>& texture);

  Ref<RawImage> _thumbnailImg;
  Ref<Image> _isCheck;
  Ref<Button> _isGrayOut;
  UserAvatarItemRef _userAvatarItem;
  std::string _charaCd;
  std::optional<AvatarItem> _shopAvatarItem;
};

}  // namespace meridian::avatar
