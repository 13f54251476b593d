#include "core/actions/action_runner.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "events/scenario/common/event_style_test.h"
#include "events/scenario/scenario_event_manager.h"
#include "net/request.h"
#include "platform/controls/text_input.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::debug {
namespace {

/// Shortcuts into the scenario event, and an end, now, to any event or its fevers, so that what
/// comes after an event's period can be seen.
class EventModeController : public Component {
 public:
  static void Describe(Schema<EventModeController>& schema) {
    schema.Field("_eventCodeField", &EventModeController::_eventCodeField);
    schema.Field("_resultText", &EventModeController::_resultText);
    schema.Handler("ChangeToEventTopScene", &EventModeController::ChangeToEventTopScene);
    schema.Handler("ChangeToEventMyPage", &EventModeController::ChangeToEventMyPage);
    schema.Handler("ClearGuideStatus", &EventModeController::ClearGuideStatus);
    schema.Handler("OpenStylePreview", &EventModeController::OpenStylePreview);
    schema.Handler("EndEvent", &EventModeController::EndEvent);
    schema.Handler("EndFever", &EventModeController::EndFever);
  }

 private:
  void OnEnable() override {
    const auto event = ScenarioEventManager::Instance().ActiveEvent();
    if (event && _eventCodeField->GetText().empty()) _eventCodeField->SetText(event->event_cd);
  }

  void ChangeToEventTopScene() { Enter("scenarioevent_top"); }
  void ChangeToEventMyPage() { Enter("scenarioevent_mypage"); }

  /// The way a banner goes in: the event of the code field is made active first, and an event
  /// that is not running is said to be so.
  void Enter(const std::string& action) {
    ActionRunner::Run({action, {{"code", _eventCodeField->GetText()}}},
                      dynamic_cast<Component&>(UIManager::Instance()));
  }

  void ClearGuideStatus() { UserConfig::DeleteScenarioEventGuideStatus(); }

  /// The event of the code field, or with none typed the first scenario event, is made active
  /// first; with no such event the player is told so.
  void OpenStylePreview() {
    using Manager = events::MasterManager<EventMst>;
    const std::string code = _eventCodeField->GetText();
    dynamic_cast<Component&>(UIManager::Instance())
        .StartRoutine(ScenarioEventManager::Instance().ReloadSwitchEnter(
            [code](const Manager& manager) {
              if (!code.empty()) return manager.FindEvent(code);
              const auto& events = manager.EventList();
              return events.empty() ? nullptr : events.front();
            },
            {Owner::App(), [](Manager::EventPtr) { EventStyleTest::ChangeScene(); }},
            {Owner::App(), [code] { UIManager::Instance().ShowSceneUnavailableNotice(code); }}));
  }

  void EndEvent() { StartRoutine(End("event")); }
  void EndFever() { StartRoutine(End("fever")); }

  Routine End(std::string target) {
    const std::string code = _eventCodeField->GetText();
    _resultText->SetText("");
    const auto reply =
        co_await RequestUser(this, {{"debug/event/end", {{"event_cd", code}, {"target", target}}}});
    if (!reply) co_return;  // The request layer's notice says why.
    _resultText->SetText(Localize("DEBUG_EVENT_ENDED", code));
  }

  Ref<TextInput> _eventCodeField;
  Ref<Text> _resultText;
};

MERIDIAN_COMPONENT(EventModeController);

}  // namespace
}  // namespace meridian::debug
