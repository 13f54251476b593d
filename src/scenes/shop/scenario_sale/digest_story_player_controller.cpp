/*
 * Hides the calling object while a story plays and brings it back once the story has been read. At
 * the end the screen is covered first, so that neither the caller's return nor the player's
 * removal is seen, and the callback runs last.
 */
#include "scenes/shop/scenario_sale/digest_story_player_controller.h"

#include "core/screen.h"
#include "scenes/home/my_page_scene.h"

namespace meridian::scenario_sale {

MERIDIAN_COMPONENT(DigestStoryPlayerController);

void DigestStoryPlayerController::Play(std::string ticketCode, std::string playerName,
                                       Ref<GameObject> caller, Callback<> endCallback) {
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _callerObject = caller;
  _endCallback = std::move(endCallback);
  caller->SetActive(false);
}

void DigestStoryPlayerController::GoToFinishReadingScene() {
  if (_callerObject) StartRoutine(ReturnToCaller());
}

Routine DigestStoryPlayerController::ReturnToCaller() {
  co_await CoverScreen(SandTimerOption::Disable);
  // The caller may have been destroyed while the screen was being covered, so it is tested again
  // after the wait.
  if (!_callerObject) co_return;
  _callerObject->SetActive(true);
  Object().Destroy();
  _endCallback();
}

void DigestStoryPlayerController::ReturnToTop() { MyPageScene::ChangeScene(); }

}  // namespace meridian::scenario_sale
