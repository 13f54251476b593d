#pragma once

#include "story/content/playback/story_player_controller_base.h"

namespace meridian::scenario_sale {

/// Plays a sale's preview story over the sale, which is hidden meanwhile. Nothing is recorded.
class DigestStoryPlayerController : public story::StoryPlayerControllerBase {
 public:
  /// Call it in the frame that made the player. `endCallback` runs, after the screen has been
  /// covered, when the story has been read to its end.
  void Play(std::string ticketCode, std::string playerName, Ref<GameObject> caller,
            Callback<> endCallback);

 private:
  std::string GetTicketCode() override { return _ticketCode; }
  std::string GetPlayerName() override { return _playerName; }
  void GoToFinishReadingScene() override;
  /// Leaving through the story's settings goes home.
  void ReturnToTop() override;
  Routine ReturnToCaller();

  std::string _ticketCode;
  Ref<GameObject> _callerObject;
  std::string _playerName;
  Callback<> _endCallback;
};

}  // namespace meridian::scenario_sale
