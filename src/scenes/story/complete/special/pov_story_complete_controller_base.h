#pragma once

#include "scenes/story/complete/special/special_story_complete_controller.h"

namespace meridian::story::ticket_complete {

class PovPresentView;

/// The end of a point-of-view story. A subclass says which one was read, and where to go then.
class PovStoryCompleteControllerBase : public SpecialStoryCompleteController {
 public:
  static void Describe(Schema<PovStoryCompleteControllerBase>& schema);

 protected:
  virtual std::string GetRoute() const = 0;
  virtual std::string GetCharaCode() const = 0;
  /// Whether the story was unlocked just before this reading; only then is its present shown.
  virtual bool IsFirstPlay() const = 0;

 private:
  void FillContext(SceneContext& context) const override;
  const char* GetLeadKey() const override { return "READ_COMPLETE_POV_STORY"; }
  Routine SetUpViews(StorySpecialResult story) override;
  void OnRevealed() override;

  Ref<GameObject> _basicInfo;
  Ref<GameObject> _presentInfo;
  Ref<PovPresentView> _povPresentView;
};

}  // namespace meridian::story::ticket_complete
