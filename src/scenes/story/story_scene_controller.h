#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "scenes/story/main_scene_data.h"
#include "sound/hard_coded_voices.h"

namespace meridian::story {

class CompleteTicketResult;
class StorySceneController;

/// Implemented by a component on the root of each sub-screen's template. Both calls come before
/// its `Start`, which finds the screen covered and locked and ends in `Reveal`.
class IStorySceneController {
 public:
  virtual ~IStorySceneController() = default;

  virtual void SetController(Ref<StorySceneController> controller) = 0;
  virtual void SetSceneParameter(const std::any& argument) = 0;
};

/// The argument of the chapter list.
struct StoryListSceneParam {
  bool EnablePlayStory = true;
};

/// The root of "StoryScene", which shows one sub-screen at a time. The scene's template lists them.
class StorySceneController : public Component {
 public:
  enum class StorySceneId {
    ChapterSelect,
    PlayStory,
    CompleteTicket,
    PovStoryPlay,
    PovCompleteTicket,
    PremiumStoryPlay,
    PremiumStoryComplete,
  };

  struct StoryScenePrefabInfo {
    static void Describe(Schema<StoryScenePrefabInfo>& schema);

    StorySceneId Scene = StorySceneId::ChapterSelect;
    Template Prefab;
  };

  // None of the entries adds to the history.
  /// Opens on the chapter list.
  static void ChangeScene();
  static void ChangeToPlayScene(MainSceneData data);
  static void ChangeToTicketCompleteScene(std::string charaCode, std::string ticketCode,
                                          std::string route, const CompleteTicketResult& result);

  static void Describe(Schema<StorySceneController>& schema);

  /// Covers and locks the screen, then replaces the sub-screen.
  void ChangeMode(StorySceneId sceneId, std::any parameter = {});
  Ref<HardCodedVoices> GetHardCodedVoices() const { return _hardCodedVoices; }

 private:
  Routine Start() override;
  Routine SwitchTo(Template prefab, std::any parameter);

  Ref<HardCodedVoices> _hardCodedVoices;
  std::vector<StoryScenePrefabInfo> _prefabs;
  Ref<GameObject> _current;
};

EnumNames<StorySceneController::StorySceneId> NamesOf(StorySceneController::StorySceneId);

}  // namespace meridian::story
