#pragma once

#include <array>

#include "core/screen.h"
#include "platform/reactive/observable.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Badge;
class Button;
class RawImage;

/// The hub of the friend screens: five picture buttons, with badges for new friends, waiting
/// applications and new messages.
class FriendTopSceneControl : public Component {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("FriendTopScene", SceneParam{}); }
  static void Describe(Schema<FriendTopSceneControl>& schema);

 private:
  static constexpr size_t kButtonCount = 5;

  Routine Start() override;
  Routine Init();
  void StartTutorial();

  Template _tutorial;
  /// Search, list, received applications, own applications, history.
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Badge>> _badges;
  std::vector<Ref<RawImage>> _images;
  ReactiveProperty<int> _friendListCount{0};
  ReactiveProperty<int> _friendAgreeCount{0};
  ReactiveProperty<bool> _messageHistoryEnable{false};
};

}  // namespace meridian
