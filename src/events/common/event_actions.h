#pragma once

#include <string>

#include "core/actions/action_runner.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "platform/scene/routine.h"

// What the named actions of every kind of event share: the way in by the event's code.
namespace meridian::events {

using Entry = void (*)();

/// Reloads the master of `manager`'s kind and makes the event of `code` active. When there is no
/// such event the player is told so, and the answer is false.
template <class Manager>
Task<bool> PrepareEvent(Ref<Manager> manager, std::string code) {
  bool isThere = false;
  co_await manager->ReloadSwitchEnter(
      code, {Owner::App(), [&](typename Manager::EventPtr) { isThere = true; }},
      {Owner::App(), [code] {
         LogWarning("There is no event \"{}\"", code);
         UIManager::Instance().ShowSceneUnavailableNotice(code);
       }});
  co_return isThere;
}

template <class Manager>
Routine EnterEvent(Ref<Manager> manager, std::string code, Entry entry) {
  if (co_await PrepareEvent(manager, code)) entry();
}

/// The action that opens `entry` in the event of its parameter "code", once that is active.
template <class Manager>
ActionRunner::Action OpenEvent(Manager& (*getManager)(), Entry entry) {
  return [=](const JsonObject& param, Component& caller) {
    caller.StartRoutine(EnterEvent(Ref(&getManager()), param.GetAsString("code"), entry));
  };
}

}  // namespace meridian::events
