#pragma once

#include "events/common/frame/event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/event_mst.h"

namespace meridian {

class ScenarioEventMenuModal;

class ScenarioEventSoundPlayer : public events::EventSoundPlayer {
 public:
  static void Describe(Schema<ScenarioEventSoundPlayer>& schema) {
    schema.Inherit<events::EventSoundPlayer>();
  }
};

/// The frame of every scenario event scene. Once `Status` is `Done`, `Master` is the active event;
/// the entry status may still be `Unknown` then, and is settled once for the scene.
///
///     co_await _root->UntilReady();
///     _root->SetUpHeaderUI(true, true, _root->Master().title);
class ScenarioEventScene : public events::EventScene {
 public:
  enum class EventEntryStatus { Unknown, Entried, NotEntry };

  ScenarioEventScene() : EventScene(events::kScenarioKit) {}
  static void Describe(Schema<ScenarioEventScene>& schema);

  const EventMst::ScenarioEvent& Master() const { return *_master; }
  EventEntryStatus GetEventEntryStatus() const { return _eventEntryStatus; }
  /// Builds the menu at its first opening, and sets it up afresh at each.
  void ShowMenuModal() override;

 private:
  Routine Start() override;

  Template _scenarioEventMenuModal;
  Ref<ScenarioEventMenuModal> _menu;
  EventMst::EventPtr _master;
  EventEntryStatus _eventEntryStatus = EventEntryStatus::Unknown;
};

}  // namespace meridian
