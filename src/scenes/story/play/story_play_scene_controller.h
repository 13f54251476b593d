#pragma once

#include "scenes/story/play/story_sub_screen_player.h"

namespace meridian::tutorial {
class TutorialControllerBase;
}

namespace meridian::story {

class AnswerScene;
class CompleteTicket;
class MissionMaster;

/// Plays a ticket of the main story: keeps the suspend record, reports the choices and the end,
/// and leads to the mission scene or the read-complete screen.
class StoryPlaySceneController : public StorySubScreenPlayer {
 public:
  static void Describe(Schema<StoryPlaySceneController>& schema);

 private:
  std::shared_ptr<ICommandProvider> GetCommandProviderFromTicket(
      std::shared_ptr<StoryTicket> ticket) override;
  Routine OnStart() override;
  void GoToFinishReadingScene() override;
  void ReturnToTop() override;

  void RequestAnswerScene(const SelectItemParam& param);
  void ShowChoicesTutorial();
  Routine FinishTicket();
  Task<Option<CompleteTicketResult>> ObtainResult();
  void GotoMissionStart(const std::string& missionCode, const CompleteTicketResult& result);
  void GotoTicketComplete(const CompleteTicketResult& result);

  Ref<AnswerScene> _answerSceneApi;
  Ref<CompleteTicket> _completeTicketApi;
  Ref<MissionMaster> _missionMaster;
  Template _choicesTutorialPrefab;
  /// Only while the tutorial is still to be shown.
  Ref<tutorial::TutorialControllerBase> _tutorialController;
  bool _hasAnswered = false;
};

}  // namespace meridian::story
