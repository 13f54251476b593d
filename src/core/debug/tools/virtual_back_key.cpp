/*
 * Passes presses of Escape to the app's back handling, from an object that outlives scene changes.
 */
#include "core/debug/tools/virtual_back_key.h"

#include "core/meridian_app_manager.h"
#include "platform/input/input.h"
#include "platform/scene/templates/schema.h"

namespace meridian::debug {

MERIDIAN_COMPONENT(VirtualBackKey);

// Meant for a single call: each one makes a further object with its own Update.
void VirtualBackKey::Initialize() {
  const Ref<GameObject> key = Instantiate("Prefabs/VirtualBackKey");
  key->SetName("VirtualBackKey");
  key->KeepAcrossScenes();
}

void VirtualBackKey::Update() {
  if (Input::WasKeyPressed(Key::Escape)) MeridianAppManager::OnBackKey();
}

}  // namespace meridian::debug
