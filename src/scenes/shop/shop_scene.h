#pragma once

#include "core/screen.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Image;
class RawImage;

/// The menu of shops: one picture button for each, with a mark while the card shop has news.
class ShopScene : public Component {
 public:
  struct SceneParam {
    /// Kept with the scene; the menu does not call it.
    Callback<> cb;
  };

  static void Describe(Schema<ShopScene>& schema);

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("ShopScene", SceneParam{std::move(cb)}, {SandTimerOption::Disable});
  }

 private:
  Routine Start() override;
  std::vector<Ref<RawImage>> GetPictures() const;

  Ref<RawImage> _imageDiamondShop;
  Ref<RawImage> _imageSetShop;
  Ref<RawImage> _imageItemShop;
  Ref<RawImage> _imageCardShop;
  Ref<RawImage> _imageMyAvatarShop;
  Ref<RawImage> _imagePartnerAvatarShop;
  Ref<Image> _imageCardNewMark;
};

}  // namespace meridian
