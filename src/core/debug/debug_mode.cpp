/*
 * Instantiates the menu's prefab in a debug build and does nothing in others.
 */
#include "core/debug/debug_mode.h"

#include "platform/scene/templates/template.h"

namespace meridian::debug {

void OpenMenu() {
  if (kIsDebugBuild) Instantiate("Prefabs/Debug/DebugMode");
}

}  // namespace meridian::debug
