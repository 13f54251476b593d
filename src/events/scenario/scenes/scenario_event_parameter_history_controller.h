#pragma once

#include <memory>
#include <string>

#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {

class Image;
class ScenarioEventScene;
class Text;

namespace scenario_event {

/// One change of the event parameter, with the event whose characters it names.
struct ParameterHistoryRow {
  ParameterHistory::HistoryInfo info;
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

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventParameterHistoryListViewController> _listViewController;
  Ref<GameObject> _noRecordMessage;
  Ref<Image> backgroundImage;
  PackageTextureScenarioevent _package;
};

}  // namespace scenario_event
}  // namespace meridian
