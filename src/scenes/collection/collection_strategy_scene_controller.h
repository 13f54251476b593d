#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"

namespace meridian {
class HardCodedVoices;
}

namespace meridian::collection {

class StrategyChara;
class StrategyCharaGridViewController;

/// The root of "CollectionStrategyScene": a grid of the keepers and, for one of them, a sub-screen
/// at a time (his chapters, a story, its end). The grid lies on a canvas of its own, hidden while
/// a sub-screen shows.
class CollectionStrategySceneController : public Component {
 public:
  enum class StorySceneId {
    ChapterSelect,
    PlayStory,
    CompleteTicket,
    PovStoryPlay,
    PovCompleteTicket,
    PremiumCompleteTicket,
  };
  using SceneId = StorySceneId;

  struct StoryScenePrefabInfo {
    static void Describe(Schema<StoryScenePrefabInfo>& schema);

    StorySceneId Scene = StorySceneId::ChapterSelect;
    Template Prefab;
  };

  static void Describe(Schema<CollectionStrategySceneController>& schema);

  /// Covers and locks the screen, then replaces the sub-screen. A mode without a template of its
  /// own shows the chapter list.
  void ChangeMode(StorySceneId sceneId, std::any parameter);
  /// Back to the grid, from the sub-screen that is destroying itself.
  void ReturnToMain();
  Ref<HardCodedVoices> GetHardCodedVoices() const { return _hardCodedVoices; }

 private:
  Routine Start() override;
  Routine SwitchTo(Template prefab, std::any parameter);
  Routine ShowGrid();

  Ref<HardCodedVoices> _hardCodedVoices;
  Ref<StrategyCharaGridViewController> _gridView;
  std::vector<StoryScenePrefabInfo> _prefabs;
  Ref<GameObject> _canvas;
  Ref<GameObject> _screenObject;
};

EnumNames<CollectionStrategySceneController::StorySceneId> NamesOf(
    CollectionStrategySceneController::StorySceneId);

/// Implemented by a component on the root of each sub-screen's template. Both calls come before
/// its `Start`, which finds the screen covered and locked and ends in `Reveal`.
class ICollectionStrategySceneController {
 public:
  virtual ~ICollectionStrategySceneController() = default;

  virtual void SetController(Ref<CollectionStrategySceneController> controller) = 0;
  virtual void SetSceneParameter(const std::any& argument) = 0;
};

/// The argument of the sub-screen that plays a point-of-view or premium story.
struct CollectionPovPlaySceneParam {
  std::string CharaCode;
  std::string ChapterCode;
  std::string TicketCode;
  /// The story was unlocked just now.
  bool IsFirstPlay = false;
  /// The sub-screen that follows the reading.
  CollectionStrategySceneController::StorySceneId CompleteSceneId{};
};

/// The argument of the screens on which such a story ends.
struct CollectionPovCompleteParam {
  std::string CharaCode;
  std::string TicketCode;
  bool IsFirstPlay = false;
};

}  // namespace meridian::collection
