#pragma once

#include <string_view>

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace meridian {

class CanvasGroup;
class Image;

/// The panel that shows one page of the download screen: a keeper and his introduction.
class DownLoadPartnerImageControl : public Component {
 public:
  enum class FadeMode { None, FadeIn, FadeOut };

  static void Describe(Schema<DownLoadPartnerImageControl>& schema);

  void SetFadeMode(FadeMode mode);
  /// Shrinks the keeper while the panel is pressed.
  void SetPushed(bool isPushed);
  /// An empty picture hides its part.
  void SetCharaTexture(const Sprite& picture);
  void SetCharaIntroduce(const Sprite& picture, std::string_view colorCode);

 private:
  void Update() override;

  bool _isCharaAction = false;
  float _fixSmallScale = 0.9f;
  Ref<GameObject> _charaRectTransform;
  /// Holds the introduction with its backing.
  Ref<CanvasGroup> _charaImages;
  Ref<Image> _charaImage;
  Ref<Image> _introduceImage;
  Ref<Image> _introduceImageBG;
  Ref<Image> _introduceImageBGLine;
  FadeMode _fadeMode = FadeMode::None;
  float _alphaTime = 0;
  Tween _scaling;
};

}  // namespace meridian
