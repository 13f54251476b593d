#pragma once

#include "scenes/story/complete/special/special_story_complete_controller.h"

namespace meridian::story::ticket_complete {
class FaceThumbnailView;
}

namespace meridian::collection {

/// What sets one screen on which a story read again in the collection ends apart from another.
struct ReplayCompleteLook {
  StoryKind Kind = StoryKind::Pov;
  bool IsPrologue = false;
  bool IsPov = false;
  bool IsPremium = false;
  /// Of a text that takes the story's title.
  const char* LeadKey = "";
  /// The header's line, in place of the one that the flags choose; empty for none.
  Option<std::string> LineKey;
  /// The partner's face and line, heard when the screen shows.
  bool Speaks = false;
  /// The voices of the story are loaded with the screen.
  bool LoadsStoryVoices = false;
};

/// The screens on which a replayed story ends: they give nothing, and lead back where the reading
/// started. A subclass gives its look and its way back.
class ReplayCompleteController : public story::ticket_complete::SpecialStoryCompleteController,
                                 public story::ticket_complete::SpokenLine {
 public:
  static void Describe(Schema<ReplayCompleteController>& schema);

  /// Empty until the screen is created.
  std::string TicketCode;

 protected:
  virtual const ReplayCompleteLook& GetLook() const = 0;
  std::string GetTicketCode() const override { return TicketCode; }

 private:
  void FillContext(story::ticket_complete::SceneContext& context) const override;
  const char* GetLeadKey() const override { return GetLook().LeadKey; }
  Routine SetUpViews(story::StorySpecialResult story) override;
  void OnRevealed() override;

  Ref<story::ticket_complete::FaceThumbnailView> _face;
};

}  // namespace meridian::collection
