/*
 * Fits the shared bonus list and ticket history to the vote. Both controllers take the active
 * event from one helper and go back to the vote's my page. The bonus list also turns the player's
 * status into a progress object, whose test decides bonus by bonus what has been earned, and names
 * the unit in which votes are counted.
 */
#include "events/elect/lists/elect_event_lists.h"

#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/elect_kit.h"
#include "events/elect/elect_mst.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventBonusListPickUpBonusViewController);
MERIDIAN_COMPONENT(ElectEventBonusListPickUpBonusViewCell);
MERIDIAN_COMPONENT(ElectEventBonusListCollectionBonusViewController);
MERIDIAN_COMPONENT(ElectEventBonusListCollectionBonusViewCell);
MERIDIAN_COMPONENT(ElectEventBonusListController);
MERIDIAN_COMPONENT(ElectEventCollectItemHistoryListViewController);
MERIDIAN_COMPONENT(ElectEventCollectItemHistoryListViewCell);
MERIDIAN_COMPONENT(ElectEventCollectItemHistoryController);

namespace {

// Both controllers' `ActiveEvent` end here. The event leaves as its base type, and `Units` casts
// it back.
std::shared_ptr<const events::ItemEvent> ActiveVote() {
  return ElectEventManager::Instance().ActiveEvent();
}

}  // namespace

void OpenHistoryInside() { ElectEventCollectItemHistoryEntry::ChangeScene(); }

collect_event::BonusProgress ReadBonusProgress(const UserStatus& status) {
  using Group = events::GroupedBonus::BonusGroupType;
  // The test below outlives this call, and `ReadProgress` passes a temporary. The lambda therefore
  // shares ownership of a copy and does not refer to `status`.
  auto user = std::make_shared<const UserStatus>(status);
  return {.used = user->total_collect_count(),
          .isEarned = [user](const events::GroupedBonus& bonus) {
            // A keeper's bonus looks at the votes for him alone: with a count of 50, votes for
            // other keepers do not help. Bonuses of a group other than these two are reported as
            // not earned.
            if (bonus.bonus_group_type == Group::VoteChara) {
              return user->IsRouteVoteNormaCleared(bonus.vote_chara_cd, bonus.collect_item_count);
            }
            return bonus.bonus_group_type == Group::VoteAllChara &&
                   user->IsAllRouteVoteNormaCleared(bonus.collect_item_count);
          }};
}

ElectEventBonusListController::ElectEventBonusListController()
    : ItemEventBonusListController(events::kElectKit, collect_event::kElectBonusList) {}

std::shared_ptr<const events::ItemEvent> ElectEventBonusListController::ActiveEvent() const {
  return ActiveVote();
}

collect_event::BonusProgress ElectEventBonusListController::ReadProgress(
    const JsonObject& status) const {
  return ReadBonusProgress(UserStatus(status));
}

// The cast is unchecked, so `ActiveEvent` must go on giving an `ElectEvent`.
collect_event::CollectionUnits ElectEventBonusListController::Units(
    const events::ItemEvent& mst) const {
  // The event is the one that `ActiveEvent` gave.
  return {.useUnit = static_cast<const ElectEvent&>(mst).use_unit};
}

void ElectEventBonusListController::Back() const { ElectEventMypageEntry::ChangeScene(); }

ElectEventCollectItemHistoryController::ElectEventCollectItemHistoryController()
    : ItemEventHistoryController(events::kElectKit, collect_event::HistorySign::FromChange) {}

std::shared_ptr<const events::ItemEvent> ElectEventCollectItemHistoryController::ActiveEvent()
    const {
  return ActiveVote();
}

void ElectEventCollectItemHistoryController::Back() const { ElectEventMypageEntry::ChangeScene(); }

}  // namespace meridian::elect_event
