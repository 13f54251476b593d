#pragma once

#include <memory>
#include <string>

#include "events/collect/screens/collect_event_collect_item_history_controller.h"
#include "events/common/models/item_event.h"
#include "events/common/models/item_replies.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::events {
class EventScene;
struct Kit;
}  // namespace meridian::events

namespace meridian::collect_event {

/// How a kind of event signs the count of a history row: as the server sends it (negative for a
/// use), or by whether the item's count rose or fell.
enum class HistorySign { AsSent, FromChange };

/// One gain or use of the event's item, with the item's name and the change shown.
struct CollectItemHistoryRow {
  events::ItemHistory::HistoryInfo info;
  std::string itemName;
  int change = 0;
};
CollectItemHistoryRow MakeHistoryRow(events::ItemHistory::HistoryInfo info, std::string itemName,
                                     HistorySign sign);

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

/// How the player gained and spent the item of an event, newest first, whatever its kind. The
/// kind's screen says which event it lists and where its back button leads.
class ItemEventHistoryController : public Component {
 public:
  static void Describe(Schema<ItemEventHistoryController>& schema);

 protected:
  ItemEventHistoryController(const events::Kit& kit, HistorySign sign) : _kit(&kit), _sign(sign) {}

  /// The kind's active event; null for none.
  virtual std::shared_ptr<const events::ItemEvent> ActiveEvent() const = 0;
  /// The back button while the event runs.
  virtual void Back() const = 0;

 private:
  Routine Start() override;

  const events::Kit* _kit;
  HistorySign _sign;
  Ref<events::EventScene> _eventComponent;
  Ref<CollectEventCollectItemHistoryListViewController> _listViewController;
  Ref<GameObject> _noRecordMessage;
  Ref<Image> backgroundImage;
  PackageTextureCollectevent _package;
};

/// The collect event's item; the server signs each count.
class CollectEventCollectItemHistoryController : public ItemEventHistoryController {
 public:
  CollectEventCollectItemHistoryController();

  static void ChangeScene() { meridian::CollectEventCollectItemHistoryController::ChangeScene(); }
  static void Describe(Schema<CollectEventCollectItemHistoryController>& schema) {
    schema.Inherit<ItemEventHistoryController>();
  }

 private:
  std::shared_ptr<const events::ItemEvent> ActiveEvent() const override;
  void Back() const override;
};

}  // namespace meridian::collect_event
