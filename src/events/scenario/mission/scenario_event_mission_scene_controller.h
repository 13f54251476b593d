#pragma once

#include <memory>

#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"
#include "scenes/story/missions/mission_scene.h"

namespace meridian {

class ScenarioEventGuideManager;
class ScenarioEventScene;

namespace scenario_event {

/// The love mission in front of the route's next ticket, on the hub's mission stack: her request,
/// the event parameter against the next ticket's target and the ways to raise it, then the
/// challenge. Entered right after the ticket that raised it, its title card and jingle come first.
/// This is what the event does its own way: its actions and keys, its pictures, header and music.
class ScenarioEventMissionSceneController : public mission::MissionHost {
 public:
  struct SceneParam {
    bool startMissionEffect = false;
  };

  static void Describe(Schema<ScenarioEventMissionSceneController>& schema);
  static void ChangeScene(bool startMissionEffect);
  /// The love mission as the stack shows it: a parameter mission whose target is the next
  /// ticket's, counted from nothing.
  static models::Mission LoveMission(std::string missionCode, int target);

  Routine Prepare() override;
  mission::MissionSource Source() const override;
  bool WantsStartScreen() const override;
  Task<bool> Load(const mission::CurrentMission& found,
                  mission::MissionSceneContext& context) override;
  void Leave() override;
  Routine HideBars() override;
  Routine ShowBars() override;
  void StartGuide() override;
  bool GuidesOnceShown() const override { return true; }
  void PlayMusic() override;
  Routine LoadTitle(Ref<RawImage> image, Card card, MissionType type) override;
  void GotoMinigame() override;
  void ShowItems() override;
  Routine Finish(Ref<mission::MissionSceneContext> context) override;

 private:
  void ReturnToList();

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventGuideManager> _guide;

  std::shared_ptr<const ScenarioEvent> _mst;
  std::string _missionCode;
  std::string _route;
  PackageTextureScenarioevent _packageScenarioEvent;
  PackageTextureChara _packageChara;
  PackageVoiceEvent _packageVoiceEvent;
};

}  // namespace scenario_event
}  // namespace meridian
