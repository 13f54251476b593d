/*
 * Fills a list cell by loading a picture, showing it, and only then recording what the cell stands
 * for and setting the check mark. Until the load ends, the getters still give what the cell held
 * before. The loader, user data and scene come from the services held by the base class, and each
 * is tested before use. Graying out turns off the cell's own button and sends taps on the cover to
 * the scene controller.
 */
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"

namespace meridian::avatar {

MERIDIAN_COMPONENT(AvatarThumbnailController);

void AvatarThumbnailController::Describe(Schema<AvatarThumbnailController>& schema) {
  using Self = AvatarThumbnailController;
  schema.Inherit<AvatarController>();
  schema.Field("_thumbnailImg", &Self::_thumbnailImg);
  schema.Field("_isCheck", &Self::_isCheck);
  schema.Optional("_isGrayOut", &Self::_isGrayOut);
}

Ref<Button> AvatarThumbnailController::GetButton() const {
  return _thumbnailImg ? _thumbnailImg->Object().GetComponent<Button>() : Ref<Button>();
}

void AvatarThumbnailController::ShowTexture(const std::shared_ptr<Texture>& texture) {
  // With no texture the cell keeps the picture it had; a missing loader ends here too, as null.
  if (texture) _thumbnailImg->SetTexture(texture);
}

// The item must not be null, as its code is read for the load. The callback runs last, so it can
// read the recorded item and the check mark, and it runs even when no picture came.
Routine AvatarThumbnailController::InitAvatarThumbnail(UserAvatarItemRef avatarItem,
                                                       Callback<> cb) {
  const auto& loader = GetResourceLoadService();
  const auto texture =
      loader ? co_await loader->LoadAvatarThumbnail(avatarItem->AvatarItemCd) : nullptr;
  ShowTexture(texture);
  _userAvatarItem = avatarItem;
  SwitchCheckMark(avatarItem->EquipFlg);
  if (cb) cb();
}

Routine AvatarThumbnailController::InitPartnerThumbnail(std::string charaCd) {
  const auto& loader = GetResourceLoadService();
  const auto texture = loader ? co_await loader->LoadAvatarCharaThumbnail(charaCd) : nullptr;
  ShowTexture(texture);
  _charaCd = charaCd;
  const auto& data = GetAvatarDataManager();
  // Without user data or a user status the mark is off, whatever the code.
  SwitchCheckMark(data && data->GetUserStatus() && data->GetUserStatus()->avatarCharaCd == charaCd);
}

Routine AvatarThumbnailController::InitShopAvatarThumbnail(AvatarItem shopAvatarItem, bool isCheck,
                                                           Callback<> cb) {
  const auto& loader = GetResourceLoadService();
  const auto texture =
      loader ? co_await loader->LoadAvatarThumbnail(shopAvatarItem.AvatarItemCd) : nullptr;
  ShowTexture(texture);
  SwitchCheckMark(isCheck);
  // Moved only now because the load above still needed the item's code, and before the callback so
  // that it can read the item.
  _shopAvatarItem = std::move(shopAvatarItem);
  if (cb) cb();
}

void AvatarThumbnailController::SwitchCheckMark(bool isEquip) {
  _isCheck->Object().SetActive(isEquip);
}

// The mark's own object holds the state; there is no separate flag to keep in step.
bool AvatarThumbnailController::IsChecked() const { return _isCheck->Object().IsActive(); }

void AvatarThumbnailController::GrayOut(std::string avatarCharaCd) {
  if (const Ref<Button> button = GetButton()) button->SetInteractable(false);
  if (!_isGrayOut) return;
  _isGrayOut->Object().SetActive(true);
  // The listener owns its copy of the code, since it runs long after the parameter is gone.
  _isGrayOut->OnClick.AddListener(this,
                                  [this, code = std::move(avatarCharaCd)] { GreyOutTap(code); });
}

void AvatarThumbnailController::GreyOutTap(const std::string& avatarCharaCd) {
  if (const auto& scene = GetSceneBaseController()) scene->OnClickGrayOutButton(avatarCharaCd);
}

}  // namespace meridian::avatar
