#pragma once

#include <string>

#include "foundation/easing.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"

// The greeting of the very first home screen, and the pointer that follows it.
namespace meridian {

class CanvasGroup;
class Image;

namespace tutorial {

/// A face that says its line when it is tapped, unless it is still saying it.
class MyPageTutorialFaceImage : public Component {
 public:
  static void Describe(Schema<MyPageTutorialFaceImage>& schema);

  void SetFaceSprite(const Sprite& sprite);
  void PlayVoice();
  void Dismiss();

 private:
  void CompletVoice(const std::string& cueName);

  Ref<Image> _image;
  std::string _soundName;
  /// Active for as long as the voice plays.
  Subscription _completion;
};

class MyPageTutorialPopup : public Component {
 public:
  static void Describe(Schema<MyPageTutorialPopup>& schema);

  /// Raised once, when the popup has faded out.
  Event<> OnDismiss;

 private:
  Routine Start() override;
  void ClosePopup();
  Routine FadeOut();

  std::string _charaCode;
  Ref<MyPageTutorialFaceImage> _face;
  Ref<CanvasGroup> _canvasGroup;
  PackageVoiceCommon _voices;
  PackageTextureChara _faces;
};

/// Bounces up and down about the place where it starts.
class MyPageTutorialStoryButtonPrompt : public Component {
 public:
  static void Describe(Schema<MyPageTutorialStoryButtonPrompt>& schema);

 private:
  Routine Start() override;
  void Update() override;

  float _height = 0;
  float _rotatePerSeconds = 1;
  Vec2 _origin{0, 0};
  DurationFunction _duration;
};

}  // namespace tutorial
}  // namespace meridian
