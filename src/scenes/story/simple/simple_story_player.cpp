/*
 * Plays a story for a caller that supplies the ticket, the player's name and a callback. `Play`
 * only stores them; the overrides hand them to the base class.
 */
#include "scenes/story/simple/simple_story_player.h"

#include "scenes/home/my_page_scene.h"

namespace meridian::story {

MERIDIAN_COMPONENT(SimpleStoryPlayer);

void SimpleStoryPlayer::Play(std::string ticketCode, std::string playerName,
                             Callback<> endCallback) {
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _endCallback = std::move(endCallback);
}

void SimpleStoryPlayer::GoToFinishReadingScene() {
  Object().Destroy();
  _endCallback();
}

void SimpleStoryPlayer::ReturnToTop() { MyPageScene::ChangeScene(); }

}  // namespace meridian::story
