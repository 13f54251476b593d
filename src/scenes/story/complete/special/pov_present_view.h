#pragma once

#include "scenes/story/complete/context_view.h"
#include "scenes/story/result/story_special_result.h"

namespace meridian::story::ticket_complete {

/// The present that came with a point-of-view story, and the partner's line for its route.
class PovPresentView : public ContextView, public SpokenLine {
 public:
  static void Describe(Schema<PovPresentView>& schema);

  void Setup(const std::string& charaCode, const PresentItem& present, StoryPovRouteType route);
  bool IsBusy() const { return !IsReady(); }

 private:
  Routine Load(std::string charaCode, PresentItem present, StoryPovRouteType route);

  Ref<Image> _thumbnail;
  Ref<Text> _description;
};

}  // namespace meridian::story::ticket_complete
