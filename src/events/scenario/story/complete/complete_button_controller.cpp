/*
 * Switches the completion screen's five ways on, which Describe binds to the scene's objects by
 * name.
 */
#include "events/scenario/story/complete/complete_button_controller.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(CompleteButtonController);

void CompleteButtonController::Describe(Schema<CompleteButtonController>& schema) {
  using Self = CompleteButtonController;
  schema.Field("_nextSceneButton", &Self::_nextSceneButton);
  schema.Field("_storyListButton", &Self::_storyListButton);
  schema.Field("_eventMyPageButton", &Self::_eventMyPageButton);
  schema.Field("_epilogueButton", &Self::_epilogueButton);
  schema.Field("_nextBonus", &Self::_nextBonus);
}

// Each call writes all five states, so whatever the previous card showed is hidden without a
// separate reset. Showing just one is the caller's part: the flags are applied as given.
void CompleteButtonController::SetButtonVisibility(bool next, bool list, bool myPage, bool epilogue,
                                                   bool nextBonus) {
  _nextSceneButton->SetActive(next);
  _storyListButton->SetActive(list);
  _eventMyPageButton->SetActive(myPage);
  _epilogueButton->SetActive(epilogue);
  _nextBonus->SetActive(nextBonus);
}

}  // namespace meridian::scenario_event::story
