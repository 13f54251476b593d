/*
 * Supplies a story's ticket and player name, and hands control back once reading ends. `Play` only
 * stores its arguments and hides the object; the finish hook later uses them up.
 */
#include "events/common/frame/simple_digest_story_player.h"

#include "core/screen.h"
#include "scenes/home/my_page_scene.h"

namespace meridian {

MERIDIAN_COMPONENT(SimpleDigestStoryPlayer);

void SimpleDigestStoryPlayer::Play(std::string ticketCode, std::string playerName,
                                   Callback<> endCallback, Ref<GameObject> hidden) {
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _endCallback = std::move(endCallback);
  _hidden = hidden;
  if (_hidden) _hidden->SetActive(false);
}

void SimpleDigestStoryPlayer::GoToFinishReadingScene() { StartRoutine(ReturnToCaller()); }

Routine SimpleDigestStoryPlayer::ReturnToCaller() {
  // The screen is covered first, so that the switch back to the hidden object is not seen.
  co_await CoverScreen(SandTimerOption::Disable);
  if (_hidden) _hidden->SetActive(true);
  // Moved into a local because the callback runs after `Destroy` and must not depend on the
  // player's members.
  const Callback<> end = std::exchange(_endCallback, {});
  Object().Destroy();
  end();
}

void SimpleDigestStoryPlayer::ReturnToTop() { MyPageScene::ChangeScene(); }

}  // namespace meridian
