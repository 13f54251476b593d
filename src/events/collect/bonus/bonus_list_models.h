#pragma once

#include <string>
#include <vector>

#include "events/collect/collect_mst.h"
#include "events/collect/user_collect_event.h"

namespace meridian::collect_event {

/// A bonus of the pick-up page: the event's own, in their order, then the ranking's.
struct PickUpBonusRow {
  std::string title;
  std::string description;
  bool isEarned = false;
  std::vector<events::BonusItem> items;
  /// An early bonus's time left, or that its time is over; empty for other bonuses.
  std::string countdownText;
};

/// One reward of a collection bonus, with the touches that reach it.
struct CollectionBonusRow {
  events::BonusItem item;
  /// Touches in all to the bonus; past the overflow, the touches between two of it.
  int64_t touches = 0;
  bool isOverflow = false;
  bool isEarned = false;
};

std::vector<PickUpBonusRow> MakePickUpRows(const CollectEvent& mst, const UserStatus& status,
                                           const events::BonusEarlylist& early = {});
std::vector<CollectionBonusRow> MakeCollectionRows(const CollectEvent& mst,
                                                   const UserStatus& status);

}  // namespace meridian::collect_event
