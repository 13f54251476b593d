#pragma once

#include "story/content/playback/story_player_controller_base.h"

namespace meridian::partner {

/// Plays the short story that introduces a keeper, in place of the partner choice.
class OutlineStoryPlayerController : public story::StoryPlayerControllerBase {
 public:
  /// Before the first frame. `caller`, a part of the partner choice, is hidden until the end.
  void Play(std::string ticketCode, std::string playerName, Ref<GameObject> caller, int dataIndex);

 private:
  std::string GetTicketCode() override { return _ticketCode; }
  std::string GetPlayerName() override { return _playerName; }
  void GoToFinishReadingScene() override;
  void ReturnToTop() override;

  std::string _ticketCode;
  std::string _playerName;
  Ref<GameObject> _callerObject;
  int _dataIndex = 0;
};

}  // namespace meridian::partner
