#pragma once

#include <vector>

#include "core/screen.h"
#include "platform/reactive/observable.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Badge;
class Button;
class RawImage;
class ScenarioEventGuideManager;
class ScenarioEventScene;

namespace scenario_event {

/// The hub of the running event's friends: search, friends, received and sent applications, with
/// badges for the friends new since the list was seen and the applications waiting.
class ScenarioEventFriendTopScreen : public Component {
 public:
  static void Describe(Schema<ScenarioEventFriendTopScreen>& schema);

 private:
  static constexpr size_t kButtonCount = 4;

  Routine Start() override;

  Ref<ScenarioEventScene> _eventComponent;
  /// Search, friends, received applications, sent applications.
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Badge>> _badges;
  std::vector<Ref<RawImage>> _images;
  Ref<ScenarioEventGuideManager> guideModalManager;
  ReactiveProperty<int> _friendListCount{0};
  ReactiveProperty<int> _friendAgreeCount{0};
};

}  // namespace scenario_event
}  // namespace meridian
