#pragma once

#include <memory>

#include "events/collect/collect_mst.h"
#include "events/collect/screens/collect_event_collect_item_history_controller.h"
#include "events/common/models/item_replies.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {

class CollectEventScene;

/// One gain or use of the event's item, with the event that names the item.
struct CollectItemHistoryRow {
  events::ItemHistory::HistoryInfo info;
  CollectMst::EventPtr mst;
};

/// The texts of a row: what, when, and the count before and after with its change.
struct CollectItemHistoryTexts {
  std::string title, timeLabel, time, statusLabel, status;
};
CollectItemHistoryTexts DescribeHistoryRow(const CollectItemHistoryRow& row);

class CollectEventCollectItemHistoryListViewController
    : public DataListView<CollectItemHistoryRow> {};

class CollectEventCollectItemHistoryListViewCell : public ListViewCell<CollectItemHistoryRow> {
 public:
  static void Describe(Schema<CollectEventCollectItemHistoryListViewCell>& schema);
  void UpdateContent(const CollectItemHistoryRow& row) override;

 private:
  Ref<Text> _titleRibbon, _timeLabel, _timeValue, _statusLabel, _statusValue;
  float _labelRightSpacing = 4;
};

/// How the player gained and spent the event's item, newest first.
class CollectEventCollectItemHistoryController : public Component {
 public:
  static void ChangeScene() { meridian::CollectEventCollectItemHistoryController::ChangeScene(); }
  static void Describe(Schema<CollectEventCollectItemHistoryController>& schema);

 private:
  Routine Start() override;

  Ref<CollectEventScene> _eventComponent;
  Ref<CollectEventCollectItemHistoryListViewController> _listViewController;
  Ref<GameObject> _noRecordMessage;
  Ref<Image> backgroundImage;
  PackageTextureCollectevent _package;
};

}  // namespace meridian::collect_event
