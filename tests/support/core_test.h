#pragma once

#include "core/app_host.h"
#include "core/screen.h"
#include "platform/controls/button.h"
#include "platform/input/event_system.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "tests/support/server_test.h"

namespace meridian {

/// The real managers in front of a real local server, without the launch and its title screen.
class CoreTest : public ServerTest {
 protected:
  CoreTest() { InstallAppHost(); }

  static IUIManager& Ui() { return UIManager::Instance(); }
  static AppSceneManager& Scenes() { return AppSceneManager::Instance(); }

  /// An active object, by a name that may be followed by names at any depth below it.
  static Ref<GameObject> Shown(std::string_view name, std::string_view below = {}) {
    Ref<GameObject> object = World::Get().Find(name);
    if (object && !below.empty()) object = object->FindDescendant(below);
    return object && object->IsActiveInHierarchy() ? object : nullptr;
  }
  static std::string TextOf(Ref<GameObject> object) {
    return object->GetComponent<Text>()->GetText();
  }
  static void Press(Ref<GameObject> button) {
    EXPECT_FALSE(EventSystem::IsLocked());
    button->GetComponent<Button>()->OnClick.Invoke();
  }
};

}  // namespace meridian
