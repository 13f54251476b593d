/*
 * Starts the frame shared by scenario event scenes and settles whether the player has entered.
 * `Start` takes the active event, finishes the common set-up, then reads the entry from the
 * manager's cache or asks the server. The menu opened from here reads both the master and that
 * status.
 */
#include "events/scenario/common/scenario_event_scene.h"

#include "events/scenario/common/scenario_event_menu.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/log.h"
#include "ui/dialogs.h"

namespace meridian {

MERIDIAN_COMPONENT(ScenarioEventSoundPlayer);
MERIDIAN_COMPONENT(ScenarioEventScene);

void ScenarioEventScene::Describe(Schema<ScenarioEventScene>& schema) {
  schema.Inherit<events::EventScene>();
  schema.Optional("scenarioEventMenuModal", &ScenarioEventScene::_scenarioEventMenuModal);
}

Routine ScenarioEventScene::Start() {
  ScenarioEventManager& manager = ScenarioEventManager::Instance();
  _master = manager.ActiveEvent();
  if (!_master) {
    LeaveWithoutEvent("scenario");
    co_return;
  }
  Begin(_master);
  InitBgm(DefaultBgmState);
  // Comes before the entry check, so screens waiting for the frame do not wait for the server as
  // well.
  Finish();

  const std::string code = _master->event_cd;
  // The cache outlives the scene, and just an entered answer is stored: a player who has entered
  // costs no further request, while one who has not is asked about again in the next scene.
  const auto cached = manager.entryCache.find(code);
  if (cached != manager.entryCache.end() &&
      cached->second == ScenarioEventManager::EntryCacheEntriedValue) {
    _eventEntryStatus = EventEntryStatus::Entried;
    co_return;
  }
  const auto status = co_await scenario_event::Utility::FetchUserStatus(this, *_master);
  if (!status) co_return;  // The period's notice leads to the title.
  if (status->entry_flg) {
    _eventEntryStatus = EventEntryStatus::Entried;
    manager.entryCache[code] = ScenarioEventManager::EntryCacheEntriedValue;
  } else {
    // Dropping the code keeps the cache from holding any other value for an event not entered.
    _eventEntryStatus = EventEntryStatus::NotEntry;
    manager.entryCache.erase(code);
  }
}

void ScenarioEventScene::ShowMenuModal() {
  if (!_master) return;
  if (!_menu) {
    _menu = CreateDialog<ScenarioEventMenuModal>(
        _scenarioEventMenuModal ? _scenarioEventMenuModal
                                : RequireTemplate("Prefabs/ScenarioEventMenuModal"));
  }
  if (_menu) _menu->Open(this);
}

}  // namespace meridian
