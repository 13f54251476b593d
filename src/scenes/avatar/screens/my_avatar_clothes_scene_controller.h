#pragma once

#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"

namespace meridian::avatar {

/// The player dresses her own avatar in what she owns, resets it, and saves it with its
/// photographs; a keeper then says what he thinks of it. The partner's dress-up is this screen
/// on his figure, with what it adds.
class MyAvatarClothesSceneController : public AvatarSceneBaseController {
 public:
  static void Describe(Schema<MyAvatarClothesSceneController>& schema);

  void OnClickInitAvatarButton();
  virtual void OnClickBackButton();
  void OnClickFinishButton();

 protected:
  /// The kind that this screen dresses, "mav" or "pav".
  virtual const char* ClothesType() const { return AvatarConfig::MyAvatarType; }
  /// The figure that this screen dresses.
  virtual Ref<AvatarController> Figure() const { return _myAvatar; }
  /// Runs once the data is in, before the figures are drawn.
  virtual void BeforeLoad() {}
  /// Runs once the screen has its footer, before the cover lifts.
  virtual void OnLoaded();
  /// Runs before an item that is not worn is put on.
  virtual void BeforeEquip() {}
  virtual Routine ResetAvatar();
  /// Runs when the finished display shows.
  virtual void OnFinished();

  virtual void ButtonAddListener(AvatarThumbnailController& thumbnail);
  Routine DestroyObject(Callback<> callback);
  void RefreshCheckMarks();
  void updateCategoryButtonIntractability();
  void MarkChanged();

 private:
  Routine Start() override;
  Routine OnClickThumbnail(Ref<AvatarThumbnailController> thumbnail);
  Routine FinishChangeAvatar();
};

}  // namespace meridian::avatar
