/*
 * Puts the stage's gathered rewards in one list, the clear rewards last and only in clear mode,
 * and shows them through a temporary task.
 */
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/views/touch_game_modals.h"

namespace meridian::collect_event::touch_game {

Routine BonusSubTask::ShowBonus(bool clearMode) {
  BonusItemContainer& bonuses = *Controller().Bonuses;
  std::vector<BonusItem> items = bonuses.GetNormalBonuses();
  if (clearMode) std::ranges::copy(bonuses.GetClearBonuses(), std::back_inserter(items));
  co_await Controller().Modals().RewardModal()->Show(std::move(items));
}

Routine ShowGatheredBonuses(Ref<TouchGameTask> caller, bool clearMode) {
  const Ref<BonusSubTask> task = caller->Create(TaskKind::ShowBonuses).As<BonusSubTask>();
  if (!task) co_return;  // The rewards are skipped and the game goes on.
  co_await task->ShowBonus(clearMode);
  task->DestroySelf();
  // The caller may have gone while the modal was open. Emptying the container keeps these rewards
  // out of the next showing.
  if (caller) caller->Controller().Bonuses->Clear();
}

}  // namespace meridian::collect_event::touch_game
