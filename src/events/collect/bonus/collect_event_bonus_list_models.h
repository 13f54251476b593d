#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/collect/collect_mst.h"
#include "events/collect/user_collect_event.h"
#include "events/common/models/item_replies.h"

namespace meridian::collect_event {

/// What the kind of event changes in its bonus list, as data.
struct BonusListKind {
  /// The first part of every text key: "COLLECT_EVENT" or "ELECT_EVENT".
  std::string_view keyPrefix;
  /// Ranking bonuses go by the vote character whose ranking they reward, and then by rank.
  bool groupsRankingsByVoteChara;
  /// A collection bonus's condition counts the items used, in the event's unit for them; otherwise
  /// the touches that they make.
  bool countsUsedItems;
  /// The condition of a collection bonus, and of the overflow bonus.
  std::string_view collectionKey;
  std::string_view overflowKey;
};

inline constexpr BonusListKind kCollectBonusList{
    .keyPrefix = "COLLECT_EVENT",
    .groupsRankingsByVoteChara = false,
    .countsUsedItems = false,
    .collectionKey = "COLLECT_EVENT_BONUS_LIST_COLLECTION_FORMAT",
    .overflowKey = "COLLECT_EVENT_BONUS_LIST_OVERFLOW_CONDITION",
};
inline constexpr BonusListKind kElectBonusList{
    .keyPrefix = "ELECT_EVENT",
    .groupsRankingsByVoteChara = true,
    .countsUsedItems = true,
    .collectionKey = "ELECT_EVENT_TOUCH_GAME_TOUCH_COUNT_FORMAT_WITH_UNIT",
    .overflowKey = "ELECT_EVENT_BONUS_LIST_OVERFLOW_CONDITION",
};

/// The player's progress, as far as the list reads it.
struct BonusProgress {
  /// The event's items used so far.
  int64_t used = 0;
  /// Whether a bonus without an early entry has been earned.
  std::function<bool(const events::GroupedBonus&)> isEarned;
};

/// The player's touches as the collect event's list reads them: a route's bonus is earned once
/// the route is cleared, the one for all routes once each is.
BonusProgress ReadBonusProgress(const UserStatus& status);

/// A bonus of the pick-up page: the event's own, in their order, then the ranking's.
struct PickUpBonusRow {
  std::string title;
  std::string description;
  bool isEarned = false;
  std::vector<events::BonusItem> items;
  /// An early bonus's time left, or that its time is over; empty for other bonuses.
  std::string countdownText;
  /// An early bonus, whose row shows its count-down.
  bool countDownActive = false;
  /// A reward is a special story, which an earned row offers to read instead of its mark.
  bool isStory = false;
  /// The ticket of its first special story that the masters know; empty when none.
  std::string storyTicket;

  /// The strip under the row with its count-down, its mark or its story.
  bool HasStatus() const { return isEarned || countDownActive; }
};

/// One reward of a collection bonus, with what reaches it.
struct CollectionBonusRow {
  events::BonusItem item;
  /// The items or touches in all to the bonus; past the overflow, those between two of it.
  std::string condition;
  bool isOverflow = false;
  /// Never for a reward past the overflow, which comes again and again.
  bool isEarned = false;
  /// The ticket when the reward is a special story that the masters know.
  std::string storyTicket;

  /// Its story can be read once earned.
  bool CanRead() const { return isEarned && !storyTicket.empty(); }
};

/// `specialStories` are the rows of "story/special", which give each story's ticket.
std::vector<PickUpBonusRow> MakePickUpRows(const events::ItemEvent& mst,
                                           const BonusProgress& progress,
                                           const events::BonusEarlylist& early,
                                           const BonusListKind& kind,
                                           const std::vector<JsonObject>& specialStories = {});
/// How a collection bonus's condition is counted: the items that one touch uses, or the unit of
/// the items used.
struct CollectionUnits {
  int useUnitCount = 0;
  std::string useUnit;
};
/// The rewards of each threshold, the thresholds rising and the overflow's last; those of one
/// threshold by the kind of reward.
std::vector<CollectionBonusRow> MakeCollectionRows(
    const events::ItemEvent& mst, const BonusProgress& progress, const BonusListKind& kind,
    const CollectionUnits& units, const std::vector<JsonObject>& specialStories = {});

}  // namespace meridian::collect_event
