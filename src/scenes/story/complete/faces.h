#pragma once

#include "scenes/story/complete/context_view.h"

namespace meridian {
class Button;
}

namespace meridian::story::ticket_complete {

/// The partner's face.
class FaceThumbnailView : public ContextView {
 public:
  static void Describe(Schema<FaceThumbnailView>& schema);

  void Setup();

 private:
  Ref<Image> _image;
};

/// The partner's face, which speaks when it is tapped.
class FaceButton : public FaceThumbnailView {
 public:
  static void Describe(Schema<FaceButton>& schema);

  void PlayVoice();

 private:
  void Awake() override;

  Ref<Button> _button;
};

}  // namespace meridian::story::ticket_complete
