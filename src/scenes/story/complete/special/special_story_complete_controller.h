#pragma once

#include "scenes/story/complete/context_view.h"
#include "scenes/story/result/story_special_result.h"

namespace meridian::story {
class StorySpecial;
}

namespace meridian::story::ticket_complete {

class Header;

/// Base of the screens on which a special story ends: a header, a lead with the story's title and
/// whatever the subclass adds. It reveals the screen, or leaves it when the story is unknown.
class SpecialStoryCompleteController : public Component {
 public:
  static void Describe(Schema<SpecialStoryCompleteController>& schema);

  virtual void BackScene() = 0;
  virtual Option<StorySpecialResult> GetStorySpecialResult() const;

 protected:
  virtual std::string GetTicketCode() const = 0;
  /// The context already has the ticket and the story's character.
  virtual void FillContext(SceneContext& context) const = 0;
  /// Of a text that takes the story's title.
  virtual const char* GetLeadKey() const = 0;
  /// Runs once the context is ready; the screen is revealed after it.
  virtual Routine SetUpViews(StorySpecialResult story) = 0;
  virtual void OnRevealed() {}

  Ref<StorySpecial> _api;
  Ref<SceneContext> _sceneContext;
  Ref<Header> _header;

 private:
  Routine Start() override;

  Ref<Text> _leadText;
};

}  // namespace meridian::story::ticket_complete
