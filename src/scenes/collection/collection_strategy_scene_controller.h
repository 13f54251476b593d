#pragma once

#include <any>
#include <string>

#include "platform/scene/component.h"

namespace meridian::collection {

/// What a sub-screen asks of the root of the collection's story screen for one character.
class CollectionStrategySceneController : public Component {
 public:
  enum class SceneId {
    ChapterSelect,
    PlayStory,
    CompleteTicket,
    PovStoryPlay,
    PovCompleteTicket,
    PremiumCompleteTicket,
  };

  virtual void ChangeMode(SceneId sceneId, std::any parameter) = 0;
};

/// The argument of its point-of-view play sub-screen.
struct CollectionPovPlaySceneParam {
  std::string CharaCode;
  std::string ChapterCode;
  std::string TicketCode;
  bool IsFirstPlay = false;
  /// The sub-screen that follows the reading.
  CollectionStrategySceneController::SceneId CompleteSceneId{};
};

}  // namespace meridian::collection
