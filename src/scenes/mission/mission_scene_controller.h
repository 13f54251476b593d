#pragma once

#include <string>
#include <vector>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/story/result/complete_ticket_result.h"

namespace meridian {

namespace mission {
class CurrentMission;
class MissionController;
class MissionHost;
struct MissionSceneContext;
}  // namespace mission

/// The stack of a mission's screens, for the hub's story and an event alike. It asks the server
/// which mission is current, stacks that mission's screen, with a start screen above it after a
/// ticket has just been read, and leaves the rest to the screens. What differs between the hub and
/// an event comes from the scene's `MissionHost`.
class MissionSceneController : public Component {
 public:
  struct SceneParam {
    bool FromCompleteTicket() const { return CompleteTicket.NonEmpty(); }

    std::string CharaCode;
    std::string ChapterCode;
    std::string TicketCode;
    std::string Route;
    std::string MissionCode;
    int TicketNo = 0;
    int LovePointA = 0;
    int LovePointB = 0;
    Option<story::CompleteTicketResult> CompleteTicket = {};
  };

  static void ChangeScene() { EnterScene("MissionScene"); }
  static void ChangeScene(SceneParam param) { EnterScene("MissionScene", std::move(param)); }

  static void Describe(Schema<MissionSceneController>& schema);

  /// The top screen has closed; the one below it becomes the top.
  void OnControllerClose();
  /// The start screen's tap.
  void CloseStartScreen();

 private:
  Routine Start() override;
  Template SelectScreen() const;
  Ref<mission::MissionController> CreateScreen(const Template& screen);
  void BecomeVisible(int index);
  void StartTutorial();
  Routine PlaySound(bool showStartScreen);
  void PlayMusic();

  Ref<mission::MissionHost> _host;
  Ref<mission::CurrentMission> _currentMission;
  Ref<mission::MissionSceneContext> _missionSceneContext;
  Template _parameterMissionScreen;
  Template _avatarMissionScreen;
  Template _startScreen;
  std::string _startJingle = "2004";
  float _mutingDuration = 0.4f;

  std::vector<Ref<mission::MissionController>> _controllers;
  int _currentControllerIndex = -1;
  RoutineHandle _bgmObserver;
  bool _isMusicStarted = false;
};

}  // namespace meridian
