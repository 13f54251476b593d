#pragma once

#include "platform/scene/templates/template.h"
#include "scenes/avatar/screens/my_avatar_clothes_scene_controller.h"

namespace meridian::avatar {

/// The player picks which keeper stands beside her avatar and dresses him in what she owns. On
/// the first visit she must pick one before anything else; changing keeper puts on the new one's
/// own defaults, and dressing him brings him back into the room if he was sent out of it.
class PartnerAvatarClothesSceneController : public MyAvatarClothesSceneController {
 public:
  static void Describe(Schema<PartnerAvatarClothesSceneController>& schema);

  void OnSelectCategory(const std::string& itemCategoryCd) override;
  void OnSelectChangePartner();
  void OnClickBackButton() override;

  /// Dresses and saves the first keeper that the player picks, then calls back.
  Routine SaveFirstPartner(std::string charaCd, Callback<> callback);
  Routine OnClickPartnerThumbnail(Ref<AvatarThumbnailController> thumbnail);

 protected:
  const char* ClothesType() const override { return AvatarConfig::PartnerAvatarType; }
  Ref<AvatarController> Figure() const override { return _partnerAvatar; }
  void OnLoaded() override;
  void BeforeEquip() override { ReDispPartnerAvatar(); }
  Routine ResetAvatar() override;
  void OnFinished() override;

 private:
  void StartTutorial();
  Routine DisplayPartnerThumbnailList();
  void ReDispPartnerAvatar();
  /// Puts the equipped body where he first stands, and renumbers the room's depths.
  void PlaceBodyAtDefault(UserAvatarItem& body);

  Template _tutorial;
  Ref<GameObject> _AvatarDrawPanel;
};

}  // namespace meridian::avatar
