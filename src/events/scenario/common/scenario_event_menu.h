#pragma once

#include "events/common/fever/fever_schedule.h"
#include "events/common/frame/menu.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/event_mst.h"

namespace meridian {

class ScenarioEventScene;

/// The scenario event's fever schedule.
class ScenarioEventFeverScheduleModal : public events::FeverScheduleModal {
 public:
  static void Describe(Schema<ScenarioEventFeverScheduleModal>& schema) {
    schema.Inherit<events::FeverScheduleModal>();
  }

  void SetUP(const EventMst::ScenarioEvent& mst);
};

/// The scenario event's menu of ten buttons (`events::kScenarioMenu`). Its scene builds it once
/// and shows it again at each opening, so it only closes.
class ScenarioEventMenuModal : public events::EventMenuModal {
 public:
  static void Describe(Schema<ScenarioEventMenuModal>& schema) {
    schema.Inherit<events::EventMenuModal>();
  }

  /// What the menu shows for this event and this player.
  static events::MenuState StateFor(const EventMst::ScenarioEvent& mst, bool isEntered);

  void Open(Ref<ScenarioEventScene> root);
  Ref<Button> RouteStatusButton() const { return FindButton("RouteStatusButton"); }
  Ref<Button> FriendButton() const { return FindButton("FriendButton"); }

 private:
  void ShowFeverSchedule() override;
  void Dismiss() override { Close(); }

  Ref<ScenarioEventScene> _scenarioRoot;
};

}  // namespace meridian
