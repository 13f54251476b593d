#pragma once

#include "scenes/story/prologue/prologue_story_scene_controller.h"
#include "story/content/playback/story_player_controller_base.h"

namespace meridian::story {

class CompleteTicket;
class UsageDialogController;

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
  /// The first line waits while the dialog on how to read is open.
  void BeginReading() override;

  Routine FinishTicket();
  Routine BeginReadingOnceRead();

  Ref<PrologueStorySceneController> _controller;
  PrologueTicket _ticket;
  Ref<CompleteTicket> _completeTicketApi;
  Template _usageDialog;
  Ref<UsageDialogController> _usage;
};

}  // namespace meridian::story
