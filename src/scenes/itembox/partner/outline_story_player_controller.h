#pragma once

#include "scenes/story/simple/simple_story_player.h"

namespace meridian::partner {

/// Plays the short story that introduces a keeper, in place of the partner choice.
class OutlineStoryPlayerController : public story::SimpleStoryPlayer {
 public:
  /// Before the first frame. `caller`, a part of the partner choice, is hidden until the end.
  void Play(std::string ticketCode, std::string playerName, Ref<GameObject> caller, int dataIndex);

 private:
  static void ReturnToChoice(Ref<GameObject> caller, int dataIndex);
};

}  // namespace meridian::partner
