#pragma once

#include "scenes/avatar/screens/avatar_scene_base_controller.h"

namespace meridian::avatar {

/// The player dresses her own avatar in what she owns, resets it, and saves it with its
/// photographs; a keeper then says what he thinks of it.
class MyAvatarClothesSceneController : public AvatarSceneBaseController {
 public:
  static void Describe(Schema<MyAvatarClothesSceneController>& schema);

  void OnClickInitAvatarButton();
  void OnClickBackButton();
  void OnClickFinishButton();

 private:
  Routine Start() override;
  void ButtonAddListener(AvatarThumbnailController& thumbnail);
  Routine OnClickThumbnail(Ref<AvatarThumbnailController> thumbnail);
  Routine ResetAvatar();
  Routine DestroyObject(Callback<> callback);
  Routine FinishChangeAvatar();
  void RefreshCheckMarks();
  void EnableCategoryButtons();
  void MarkChanged();
};

}  // namespace meridian::avatar
