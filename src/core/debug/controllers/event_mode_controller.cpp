/*
 * A debug panel with two jumps into the scenario event and a reset of its guide. Both jumps stop
 * the background music before they change the scene, so that the music of the screen being left
 * does not run on into the event. The reset deletes the stored guide status and stays on the
 * current screen.
 */
#include "core/user/user_config.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "events/scenario/screens/scenario_event_top_controller.h"
#include "platform/scene/templates/schema.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::debug {
namespace {

/// Shortcuts into the scenario event.
class EventModeController : public Component {
 public:
  static void Describe(Schema<EventModeController>& schema) {
    schema.Handler("ChangeToEventTopScene", &EventModeController::ChangeToEventTopScene);
    schema.Handler("ChangeToEventMyPage", &EventModeController::ChangeToEventMyPage);
    schema.Handler("ClearGuideStatus", &EventModeController::ClearGuideStatus);
  }

 private:
  void ChangeToEventTopScene() {
    GetSound().Stop(SoundChannelKind::Bgm);
    ScenarioEventTopController::ChangeScene();
  }

  void ChangeToEventMyPage() {
    GetSound().Stop(SoundChannelKind::Bgm);
    ScenarioEventMypageController::ChangeScene();
  }

  void ClearGuideStatus() { UserConfig::DeleteScenarioEventGuideStatus(); }
};

MERIDIAN_COMPONENT(EventModeController);

}  // namespace
}  // namespace meridian::debug
