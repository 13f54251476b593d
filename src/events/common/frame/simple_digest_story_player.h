#pragma once

#include "story/content/playback/story_player_controller_base.h"

namespace meridian {

/// Plays a ticket for viewing only, over a screen that is hidden meanwhile: an event's prologue
/// from its menu, a digest of the partner change or the epilogue shop, a sale's preview story.
/// Nothing is reported. Read to its end, it covers the screen, shows `hidden` again, removes
/// itself and runs `endCallback`; left through the story's settings, it goes home instead.
class SimpleDigestStoryPlayer : public story::StoryPlayerControllerBase {
 public:
  /// Call it in the frame that made the player.
  void Play(std::string ticketCode, std::string playerName, Callback<> endCallback,
            Ref<GameObject> hidden = {});

 private:
  std::string GetTicketCode() override { return _ticketCode; }
  std::string GetPlayerName() override { return _playerName; }
  void GoToFinishReadingScene() override;
  void ReturnToTop() override;
  Routine ReturnToCaller();

  std::string _ticketCode;
  std::string _playerName;
  Callback<> _endCallback;
  Ref<GameObject> _hidden;
};

}  // namespace meridian
