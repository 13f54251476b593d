#pragma once

#include "scenes/story/prologue/prologue_story_scene_controller.h"
#include "story/content/playback/story_player_controller_base.h"

namespace meridian::story {

class CompleteTicket;

/// Plays one ticket of the prologue. Leaving it skips the whole prologue.
class PrologueStoryPlayController : public StoryPlayerControllerBase {
 public:
  static void Describe(Schema<PrologueStoryPlayController>& schema);

  void SetUp(Ref<PrologueStorySceneController> controller, PrologueTicket ticket);

 private:
  std::string GetTicketCode() override { return _ticket.TicketCode; }
  std::shared_ptr<ICommandProvider> GetCommandProviderFromTicket(
      std::shared_ptr<StoryTicket> ticket) override;
  void GoToFinishReadingScene() override { StartRoutine(FinishTicket()); }
  void ReturnToTop() override { _controller->Skip(); }

  Routine FinishTicket();

  Ref<PrologueStorySceneController> _controller;
  PrologueTicket _ticket;
  Ref<CompleteTicket> _completeTicketApi;
  Template _usageDialog;
};

}  // namespace meridian::story
