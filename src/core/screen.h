#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/app_scene_manager.h"
#include "core/ui_manager/ui_manager.h"

// The steps that every screen repeats. docs/screens.md shows them at work.
namespace meridian {

using SandTimerOption = UIManager::SandTimerOption;

struct SceneEntry {
  SandTimerOption sandTimer = SandTimerOption::Default;
  /// Whether the back button can return to the scene.
  bool addToHistory = true;
};

/// Covers the screen and then loads the scene: the body of nearly every `ChangeScene`. The cover
/// takes all taps from this call on, so a second tap cannot start a second change.
void EnterScene(std::string sceneName, std::any param = {}, SceneEntry entry = {});

/// The argument that this scene was loaded with, if it is a `T`.
template <class T>
std::optional<T> GetSceneParam() {
  const T* param = std::any_cast<T>(&AppSceneManager::Instance().GetArgument());
  return param ? std::optional(*param) : std::nullopt;
}

struct HeaderSetup {
  bool backButton = true;
  bool menuButton = true;
  bool footer = true;
};

/// Brings up the header, titled with the text of `titleKey`, and adds or removes the footer.
Routine SetUpHeader(std::string titleKey, HeaderSetup setup = {});
/// For a screen that has the footer alone.
Routine SetUpFooter();
/// For a screen that has neither header nor footer.
Routine RemoveBars();
/// Shows or hides the bars that exist, as a screen that shows its picture alone does. They outlive
/// the scene, so a screen that hid them shows them again as it goes.
void ShowBars(bool isShown);

/// Ends when the screen is covered: at once, if it is already.
Routine CoverScreen(SandTimerOption sandTimer = SandTimerOption::Default);
/// Uncovers the screen, then unlocks input and runs `then`.
void Reveal(Callback<> then = {});

/// Covers the screen and goes back in the history, as the header's back button does.
void ReturnToPreviousScene();
/// Loads the title at once and without a history entry, as after an error.
void ReturnToTitle();

}  // namespace meridian
