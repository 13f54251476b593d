#pragma once

#include <string>

#include "platform/scene/templates/schema.h"
#include "story/content/ticket_progression.h"

namespace meridian::story {

/// A ticket of the prologue, with the tutorial step at which it is played.
struct PrologueTicket {
  std::string ChapterCode;
  /// Empty when the prologue has no ticket left.
  std::string TicketCode;
  int TutorialId = 0;
};

/// The root of "PrologueStoryScene": plays the prologue's tickets, with a complete screen between.
class PrologueStorySceneController : public Component {
 public:
  /// The scene takes the step from the game-start reply, whatever is passed here.
  static void ChangeScene(int tutorialId = 0);
  static void Describe(Schema<PrologueStorySceneController>& schema);
  /// The suspend record, if it is of the prologue. Its ticket number is a tutorial step.
  static Option<TicketProgression> FindSuspendedReading();

  void PlayTicket(PrologueTicket ticket);
  /// The same in the next frame, for the complete screen that leaves for it.
  void PlayTicketNext(PrologueTicket ticket);
  /// In the next frame.
  void ShowCompleteTicket(PrologueTicket next);
  /// Gives up the rest of the prologue and opens the partner choice.
  void Skip();

 private:
  Routine Start() override;
  Routine SaveSkipAndLeave();
  Routine BuildCompleteTicket(PrologueTicket next);
  Routine BuildTicketPlayer(PrologueTicket ticket);

  Template _prologueStoryPlayer;
  Template _prologueCompleteTicket;
};

}  // namespace meridian::story
