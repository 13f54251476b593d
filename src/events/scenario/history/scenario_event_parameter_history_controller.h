#pragma once

#include <memory>
#include <string>

#include "events/common/views/history_row.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"

namespace meridian::scenario_event {

/// A row of the list from one change of the event parameter, with the event whose characters it
/// names.
events::HistoryRowText ToHistoryRow(const ParameterHistory::HistoryInfo& info,
                                    const ScenarioEvent& mst);

class ScenarioEventParameterHistoryListViewController : public events::HistoryListView {};

class ScenarioEventParameterHistoryListViewCell : public events::HistoryListViewCell {
 public:
  static void Describe(Schema<ScenarioEventParameterHistoryListViewCell>& schema) {
    schema.Inherit<events::HistoryListViewCell>();
  }
};

/// How the player's event parameter went, one row for each change.
class ScenarioEventParameterHistoryController : public events::EventHistoryScreen {
 public:
  static void Describe(Schema<ScenarioEventParameterHistoryController>& schema) {
    schema.Inherit<events::EventHistoryScreen>();
  }

 private:
  std::shared_ptr<const events::EventRecord> FindEvent() override;
  const PackageDataRequest& Package() const override { return _package; }
  Task<Option<Listing>> Ask() override;
  const char* TitleKey() const override { return "SCENARIO_EVENT_MENU_MODAL_BUTTON_HISTORY"; }
  std::string Title() const override;
  /// Only a vote's history leads back to the my page itself.
  bool HasOwnBack() const override { return _mst->vote_flg; }
  void Back() const override;

  std::shared_ptr<const ScenarioEvent> _mst;
  PackageTextureScenarioevent _package;
};

}  // namespace meridian::scenario_event
