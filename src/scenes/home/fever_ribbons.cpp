/*
 * Switches a screen's fever ribbons by asking the collect event manager what runs at `now`. The
 * managers must be set up before that question, so the routine awaits their setup first.
 */
#include "scenes/home/fever_ribbons.h"

#include "events/collect/collect_event_manager.h"
#include "events/elect/elect_event_manager.h"
#include "events/notices/main_part_scene_component.h"

namespace meridian {

void ShowFeverRibbons(Ref<CollectEventMainPartSceneComponent> ribbons, int64_t now) {
  if (!ribbons) return;
  ribbons->LoadMasterData(CollectEventManager::Instance().DuringTheEvent(now), now, true);
}

Routine SetUpAndShowFeverRibbons(Ref<CollectEventMainPartSceneComponent> ribbons, int64_t now) {
  co_await ElectEventManager::SetupCollectEventManagerAndElectEventManager();
  ShowFeverRibbons(std::move(ribbons), now);
}

}  // namespace meridian
