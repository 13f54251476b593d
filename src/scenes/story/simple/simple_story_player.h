#pragma once

#include "story/content/playback/story_player_controller_base.h"

namespace meridian::story {

/// A player that its creator directs. Leaving through the settings goes home, without the callback.
class SimpleStoryPlayer : public StoryPlayerControllerBase {
 public:
  /// Call it in the frame that made the player.
  void Play(std::string ticketCode, std::string playerName, Callback<> endCallback);

 private:
  std::string GetTicketCode() override { return _ticketCode; }
  std::string GetPlayerName() override { return _playerName; }
  void GoToFinishReadingScene() override;
  void ReturnToTop() override;

  std::string _ticketCode;
  std::string _playerName;
  Callback<> _endCallback;
};

}  // namespace meridian::story
