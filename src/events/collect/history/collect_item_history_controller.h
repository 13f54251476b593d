#pragma once

#include <memory>
#include <string>

#include "events/common/models/item_event.h"
#include "events/common/models/item_replies.h"
#include "events/common/views/history_row.h"
#include "resources/package_catalogue.h"

namespace meridian::events {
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

/// The row of the list that shows `row`.
events::HistoryRowText ToHistoryRow(const CollectItemHistoryRow& row);

class CollectEventCollectItemHistoryListViewController : public events::HistoryListView {};

class CollectEventCollectItemHistoryListViewCell : public events::HistoryListViewCell {
 public:
  static void Describe(Schema<CollectEventCollectItemHistoryListViewCell>& schema) {
    schema.Inherit<events::HistoryListViewCell>();
  }
};

/// How the player gained and spent the item of an event, newest first, whatever its kind. The
/// kind's screen says which event it lists and where its back button leads.
class ItemEventHistoryController : public events::EventHistoryScreen {
 public:
  static void Describe(Schema<ItemEventHistoryController>& schema) {
    schema.Inherit<events::EventHistoryScreen>();
  }

 protected:
  ItemEventHistoryController(const events::Kit& kit, HistorySign sign) : _kit(&kit), _sign(sign) {}

  /// The kind's active event; null for none.
  virtual std::shared_ptr<const events::ItemEvent> ActiveEvent() const = 0;

 private:
  std::shared_ptr<const events::EventRecord> FindEvent() override;
  const PackageDataRequest& Package() const override { return _package; }
  Task<Option<Listing>> Ask() override;
  const char* TitleKey() const override;
  std::string Title() const override;
  bool TitlesCommonHeader() const override { return true; }
  /// Only an event that is no vote sets the back button itself.
  bool HasOwnBack() const override { return _mst->election_flg == 0; }

  const events::Kit* _kit;
  HistorySign _sign;
  std::shared_ptr<const events::ItemEvent> _mst;
  PackageTextureCollectevent _package;
};

/// The collect event's item; the server signs each count.
class CollectEventCollectItemHistoryController : public ItemEventHistoryController {
 public:
  CollectEventCollectItemHistoryController();

  static void Describe(Schema<CollectEventCollectItemHistoryController>& schema) {
    schema.Inherit<ItemEventHistoryController>();
  }

 private:
  std::shared_ptr<const events::ItemEvent> ActiveEvent() const override;
  void Back() const override;
};

}  // namespace meridian::collect_event
