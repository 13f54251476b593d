#pragma once

#include <memory>

#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"
#include "scenes/story/missions/mission_requests.h"

namespace meridian {

class Image;
class ScenarioEventScene;
class Text;

namespace mission {
class ClickTarget;
class CurrentMission;
class GaugeView;
class MinigameButtonView;
}  // namespace mission

namespace scenario_event {

/// The love mission in front of the route's next ticket: her request, the event parameter
/// against its target and the ways to raise it, then the challenge. Entered right after the
/// ticket that raised it, its title card and jingle come first.
class ScenarioEventMissionSceneController : public Component {
 public:
  struct SceneParam {
    bool startMissionEffect = false;
  };

  static void Describe(Schema<ScenarioEventMissionSceneController>& schema);
  static void ChangeScene(bool startMissionEffect);

 private:
  Routine Start() override;
  /// Where the love mission stands: the next ticket's mission and target, the event parameter.
  mission::MissionSource Source() const;
  Routine PlayStartJingle();
  void CloseStartScreen();
  void PlayVoice();
  void UpByItem();
  void GotoMinigame();
  void ReturnToList();
  void OnClickChallengeButton();
  Routine Challenge();
  Routine ShowClearScreen();
  void GotoNext();

  Ref<ScenarioEventScene> _eventComponent;
  /// The hub's mission requests, with the event's actions and keys.
  Ref<mission::CurrentMission> _currentMission;
  Ref<meridian::story::CompleteMission> _completeMission;
  // The parameter screen.
  Ref<GameObject> _parameterScreen;
  Ref<Text> _requiredValue;
  Ref<Text> _myValue;
  Ref<Image> _character;
  Ref<Text> _serif;
  Ref<GameObject> _trainingButtons;
  Ref<GameObject> _challengeButton;
  Ref<mission::GaugeView> _gaugeView;
  Ref<mission::MinigameButtonView> _minigameButtonView;
  // The start and clear screens.
  Ref<GameObject> _startScreen;
  Ref<Image> _startTitle;
  Ref<mission::ClickTarget> _startTarget;
  Ref<GameObject> _clearScreen;
  Ref<Image> _clearTitle;
  Ref<mission::ClickTarget> _clearTarget;
  std::string _startJingle = "2004";
  std::string _clearJingle = "2005";
  float _mutingDuration = 0.4f;

  std::shared_ptr<const ScenarioEvent> _mst;
  std::string _missionCode;
  std::string _route;
  std::string _voice;
  PackageTextureScenarioevent _packageScenarioEvent;
  PackageTextureChara _packageChara;
  PackageVoiceEvent _packageVoiceEvent;
  RoutineHandle _bgmObserver;
  bool _isChallenging = false;
};

}  // namespace scenario_event
}  // namespace meridian
