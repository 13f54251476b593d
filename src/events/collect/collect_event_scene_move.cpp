/*
 * Leads from other screens into the running collect event or its help. MoveToDuringEvent reloads
 * the events, and its callback either enters the hub or notes the opener registered for the
 * event's type, which runs after the reload.
 */
#include "events/collect/collect_event_scene_move.h"

#include <functional>
#include <map>

#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/common/frame/scene_move.h"
#include "foundation/log.h"

namespace meridian::collect_event {
namespace {

// Kept inside a function so that the map exists before its first use, whichever source file's
// registration constant is initialised first.
std::map<std::string, SceneMove::Opener, std::less<>>& Openers() {
  static std::map<std::string, SceneMove::Opener, std::less<>> openers;
  return openers;
}

}  // namespace

SceneMove::Registration::Registration(std::string_view eventType, Opener open) {
  // The first opener registered for a type stays; emplace ignores a later one.
  Openers().emplace(eventType, open);
}

Routine SceneMove::MoveToDuringEvent(std::int64_t timestamp,
                                     Callback<CollectMst::EventPtr> preChangeScene,
                                     Callback<> notExistEvent) {
  CollectEventManager& manager = CollectEventManager::Instance();
  // Filled by the callback below, which cannot await an opener itself. They outlive it because
  // this coroutine awaits the whole reload; a null `open` afterwards means that nothing is left to
  // open.
  std::string other;
  Opener open = nullptr;
  co_await manager.ReloadSwitchEnter(
      [timestamp](const auto& loaded) { return loaded.DuringTheEvent(timestamp); },
      {Owner::App(),
       [preChangeScene, &other, &open](CollectMst::EventPtr event) {
         preChangeScene(event);
         const auto found = Openers().find(event->TypeName());
         if (found != Openers().end()) {
           other = event->event_cd;
           open = found->second;
         } else {
           CollectEventMypageEntry::ChangeScene(false);
         }
       }},
      {Owner::App(), [timestamp, notExistEvent] {
         // Nothing is wrong: the item waits for the next event.
         LogInfo("No collect event runs at {}", timestamp);
         notExistEvent();
       }});
  // The running event is of another type, as a vote: its items lead to its own screens.
  if (open) co_await open(std::move(other));
}

void SceneMove::MoveToHelp(const CollectEvent& mst) {
  events::SceneMove::MoveToHelp(events::kCollectKit, mst,
                                [] { CollectEventMypageEntry::ChangeScene(); });
}

}  // namespace meridian::collect_event
