#pragma once

#include "scenes/story/complete/special/special_story_complete_controller.h"

namespace meridian::story::ticket_complete {

class FaceThumbnailView;

/// The end of a premium story: the partner's face and line. `_face` may be a `FaceButton`.
class PremiumStoryCompleteControllerBase : public SpecialStoryCompleteController,
                                           public SpokenLine {
 public:
  static void Describe(Schema<PremiumStoryCompleteControllerBase>& schema);

 protected:
  void FillContext(SceneContext& context) const override;
  virtual const char* GetVoiceSection() const;

  Ref<FaceThumbnailView> _face;

 private:
  const char* GetLeadKey() const override { return "READ_COMPLETE_PREMIUM_STORY"; }
  Routine SetUpViews(StorySpecialResult story) override;
};

}  // namespace meridian::story::ticket_complete
