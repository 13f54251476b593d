#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

namespace meridian {

class Image;

/// The small animation that shows while a request runs.
class ConnectingDisplayControl : public Component {
 public:
  static void Describe(Schema<ConnectingDisplayControl>& schema);

  void Show(bool showBG = false);
  void Close();
  void ChangeImage();

 private:
  void OnEnable() override;
  void OnDisable() override { _turning.Reset(); }

  std::vector<Sprite> _connectingImage;
  Ref<Image> _img;
  Ref<Image> _backGround;
  /// Milliseconds for each picture.
  float _animeTime = 100;
  std::size_t _page = 0;
  /// The turning of the pictures, only while it is shown.
  Lifetime _turning;
};

}  // namespace meridian
