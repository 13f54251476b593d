#pragma once

#include <memory>
#include <string>

#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {

class Image;
class Text;

namespace scenario_event {

/// One change of the event parameter, as "event/parameter/history" lists it.
struct ParameterHistoryRow {
  int64_t history_date = 0;
  int history_param = 0;
  std::string vote_chara_cd;
  int history_from = 0;
  int history_to = 0;
  std::shared_ptr<const ScenarioEvent> mst;
};

class ScenarioEventParameterHistoryListViewController : public DataListView<ParameterHistoryRow> {};

class ScenarioEventParameterHistoryListViewCell : public ListViewCell<ParameterHistoryRow> {
 public:
  static void Describe(Schema<ScenarioEventParameterHistoryListViewCell>& schema);
  void UpdateContent(const ParameterHistoryRow& itemData) override;

 private:
  Ref<Text> _titleRibbon, _timeLabel, _timeValue, _statusLabel, _statusValue;
  float _labelRightSpacing = 4;
};

/// How the player's event parameter went, one row for each change.
class ScenarioEventParameterHistoryController : public Component {
 public:
  static void Describe(Schema<ScenarioEventParameterHistoryController>& schema);

 private:
  Routine Start() override;

  Ref<ScenarioEventParameterHistoryListViewController> _listViewController;
  Ref<GameObject> _noRecordMessage;
  Ref<Image> backgroundImage;
  PackageTextureScenarioevent _package;
};

}  // namespace scenario_event
}  // namespace meridian
