#pragma once

#include "core/screen.h"
#include "core/ui_manager/footer_controller.h"

namespace meridian::events {

/// `EnterScene`, which also brings back a footer that one of the event's screens has hidden.
inline void EnterHub(std::string sceneName, std::any param = {}) {
  EnterScene(std::move(sceneName), std::move(param));
  if (const auto footer = UIManager::Instance().Footer()) footer->Object().SetActive(true);
}

}  // namespace meridian::events
