#pragma once

#include "events/collect/bonus/collect_event_bonus_list_controller.h"
#include "events/collect/history/collect_item_history_controller.h"
#include "events/elect/user_elect_event.h"

// The elect event's bonus list and ticket history: the collect event's, with the elect event's
// settings.
namespace meridian::elect_event {

/// The player's votes as the bonus list reads them: a keeper's bonus is earned at its count of
/// votes for him, the one for all keepers when each has that count.
collect_event::BonusProgress ReadBonusProgress(const UserStatus& status);

class ElectEventBonusListPickUpBonusViewController
    : public collect_event::CollectEventBonusListPickUpBonusViewController {
 public:
  static void Describe(Schema<ElectEventBonusListPickUpBonusViewController>& schema) {
    schema.Inherit<collect_event::CollectEventBonusListPickUpBonusViewController>();
  }
};

class ElectEventBonusListPickUpBonusViewCell
    : public collect_event::CollectEventBonusListPickUpBonusViewCell {
 public:
  static void Describe(Schema<ElectEventBonusListPickUpBonusViewCell>& schema) {
    schema.Inherit<collect_event::CollectEventBonusListPickUpBonusViewCell>();
  }
};

class ElectEventBonusListCollectionBonusViewController
    : public collect_event::CollectEventBonusListCollectionBonusViewController {};

class ElectEventBonusListCollectionBonusViewCell
    : public collect_event::CollectEventBonusListCollectionBonusViewCell {
 public:
  static void Describe(Schema<ElectEventBonusListCollectionBonusViewCell>& schema) {
    schema.Inherit<collect_event::CollectEventBonusListCollectionBonusViewCell>();
  }
};

/// What the elect event's bonuses give and which the player has earned: the keepers' and the
/// ranking's, those of the votes cast, and the sample avatars.
class ElectEventBonusListController : public collect_event::ItemEventBonusListController {
 public:
  ElectEventBonusListController();

  static void Describe(Schema<ElectEventBonusListController>& schema) {
    schema.Inherit<collect_event::ItemEventBonusListController>();
  }

 private:
  std::shared_ptr<const events::ItemEvent> ActiveEvent() const override;
  collect_event::BonusProgress ReadProgress(const JsonObject& status) const override;
  collect_event::CollectionUnits Units(const events::ItemEvent& mst) const override;
  void Back() const override;
};

class ElectEventCollectItemHistoryListViewController
    : public collect_event::CollectEventCollectItemHistoryListViewController {};

class ElectEventCollectItemHistoryListViewCell
    : public collect_event::CollectEventCollectItemHistoryListViewCell {
 public:
  static void Describe(Schema<ElectEventCollectItemHistoryListViewCell>& schema) {
    schema.Inherit<collect_event::CollectEventCollectItemHistoryListViewCell>();
  }
};

/// The elect event's tickets gained and cast; a vote's count is signed by the tickets' fall.
class ElectEventCollectItemHistoryController : public collect_event::ItemEventHistoryController {
 public:
  ElectEventCollectItemHistoryController();

  static void Describe(Schema<ElectEventCollectItemHistoryController>& schema) {
    schema.Inherit<collect_event::ItemEventHistoryController>();
  }

 private:
  std::shared_ptr<const events::ItemEvent> ActiveEvent() const override;
  void Back() const override;
};

}  // namespace meridian::elect_event
