#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {

class CanvasGroup;

/// Covers the screen when a new day has begun, and leads to the title: "Prefabs/Am5Dialog".
class Am5DialogController : public Component {
 public:
  /// The length of the fade, in seconds.
  static constexpr float FadeSpeed = 0.4f;

  static void Describe(Schema<Am5DialogController>& schema);

  void OnReturnToTopButton();

 private:
  Routine Start() override;
  Routine ReturnToTop();

  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace meridian
