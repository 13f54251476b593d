#pragma once

#include "core/screen.h"
#include "scenes/friend/common/friend_top_screen.h"

namespace meridian {

/// The hub of the friend screens: five picture buttons, with badges for new friends, waiting
/// applications and new messages.
class FriendTopSceneControl : public FriendTopScreen {
 public:
  struct SceneParam {};

  FriendTopSceneControl();

  static void ChangeScene() { EnterScene("FriendTopScene", SceneParam{}); }
  static void Describe(Schema<FriendTopSceneControl>& schema);

 private:
  Task<void> Present() override;
  Task<Option<FriendTopCounts>> AskCounts() override;
  void StartTutorial();

  Template _tutorial;
};

}  // namespace meridian
