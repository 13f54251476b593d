#pragma once

#include <string>

#include "platform/scene/templates/schema.h"
#include "platform/tween/tween.h"

namespace meridian {
class CanvasGroup;
class Text;
}  // namespace meridian

namespace meridian::home {

/// The partner's speech balloon.
class MyPagePartnerMessageControl : public Component {
 public:
  static constexpr float FADE_SEC = 0.25f;

  static void Describe(Schema<MyPagePartnerMessageControl>& schema);

  /// An empty message hides the balloon.
  void SetMessage(std::string message, bool isPlayVoice);

 private:
  Ref<CanvasGroup> _canvasGorup;
  Ref<Text> _messageText;
  Ref<GameObject> _voiceIcon;
  Tween _fade;
};

}  // namespace meridian::home
