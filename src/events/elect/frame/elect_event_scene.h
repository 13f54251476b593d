#pragma once

#include "events/common/event_scene.h"
#include "events/common/menu.h"
#include "events/elect/elect_mst.h"

namespace meridian::elect_event {

/// The frame of every vote scene: the active vote, its music and its band. Once `Status` is
/// `Done`, `Master` is the active vote, or null when a scene was opened with none.
class ElectEventScene : public events::EventScene {
 public:
  static void Describe(Schema<ElectEventScene>& schema);

  const ElectMst::EventPtr& Master() const { return _master; }
  void ShowMenuModal() override;

 private:
  Routine Start() override;

  Template _electEventMenuModal;
  ElectMst::EventPtr _master;
};

/// The vote's menu (`events::kVoteMenu`): its fevers, its prologue and its help page.
class ElectEventMenuModal : public events::EventMenuModal {
 public:
  static void Describe(Schema<ElectEventMenuModal>& schema) {
    schema.Inherit<events::EventMenuModal>();
  }

  void Open(Ref<ElectEventScene> root);

 private:
  void ShowFeverSchedule() override;

  Ref<ElectEventScene> _electRoot;
};

}  // namespace meridian::elect_event
