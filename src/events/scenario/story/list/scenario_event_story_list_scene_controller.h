#pragma once

#include <memory>
#include <string>

#include "events/scenario/common/scenario_event_voices.h"
#include "events/scenario/story/list/chapter_list_view.h"
#include "events/scenario/story/play_story.h"
#include "events/scenario/story/story_root_scene_controller.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Image;
class ScenarioEventGuideManager;
class ScenarioEventScene;
class Text;

namespace scenario_event::story {

class RouteMissionConfirmModal;

class ScenarioEventStoryListVoiceController : public VoiceControllerBase {
 public:
  using VoiceControllerBase::VoiceControllerBase;

 protected:
  std::string GetVoiceTiming() override { return ChapterVoiceTiming(UserStatus); }
};

/// The chapters of the player's route, and the door to its next ticket.
class ScenarioEventStoryListSceneController : public Component {
 public:
  static constexpr char SoundSceneName[] = "StoryList";
  static void Describe(Schema<ScenarioEventStoryListSceneController>& schema);

  void OnClickStoryListCell();
  void OnClickRouteThubmnailImage() { CallChapterVoice(); }

 private:
  Routine Start() override;
  bool CheckLoveMission() const;
  Routine ShowLoveMission();
  /// The route mission's dialog, when the next ticket waits for it.
  bool CheckRouteMission();
  Routine RequestRoute(std::string routeType);
  Routine RouteMissionCompleteAPIRequest(std::string routeType);
  Routine PlayStory(Option<std::string> sceneCode = {});
  /// A reading of the next ticket that was cut short is offered again, from where it stopped.
  Routine OfferResume();
  void CallChapterVoice();

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventStoryRootSceneController> _rootSceneController;
  Template _playStory;
  /// Built from `_playStory` as the screen opens.
  PreparedPlayStory _preparedStory;
  Ref<ScenarioEventStoryChapterListViewController> chapterListViewController;
  Ref<RouteMissionConfirmModal> routeMissionConfirmModal;
  Ref<Text> eventParameterText;
  Ref<Text> currentRouteNameText;
  Ref<Text> currentChapterPreviewText;
  Ref<Text> currentChapterNumberText;
  Ref<Image> routeThumbnailImage;
  Ref<Image> backgroundImage;
  /// The secret ending's guide, once that ending has opened.
  Ref<ScenarioEventGuideManager> guideModalManager;
  PackageVoiceEvent _packageVoiceEvent;
  std::unique_ptr<ScenarioEventStoryListVoiceController> _voiceController;
  /// A row's tap waits for its request, so that a second tap starts no second player.
  bool _isRequesting = false;
};

}  // namespace scenario_event::story
}  // namespace meridian
