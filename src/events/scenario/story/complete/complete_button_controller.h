#pragma once

#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"

namespace meridian::scenario_event::story {

/// The ways on under the completion screen's cards: one of them shows at a time.
class CompleteButtonController : public Component {
 public:
  static void Describe(Schema<CompleteButtonController>& schema);
  void SetButtonVisibility(bool next, bool list, bool myPage, bool epilogue, bool nextBonus);

 private:
  Ref<GameObject> _nextSceneButton, _storyListButton, _eventMyPageButton, _epilogueButton,
      _nextBonus;
};

}  // namespace meridian::scenario_event::story
