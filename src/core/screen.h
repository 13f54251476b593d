#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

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

/// A scene's name, as an argument of `PlainEntry`.
template <std::size_t N>
struct SceneName {
  // Implicit, so that the name is written as the literal.
  constexpr SceneName(const char (&name)[N]) { std::copy_n(name, N, text); }
  char text[N];
};

/// The entry of a scene that takes no argument and keeps a history entry, as most do:
/// `class FriendListEntry : public PlainEntry<"FriendListScene"> {};`. Each entry stays a class
/// of its own, so its `SceneParam` is a type of its own.
template <SceneName Name>
struct PlainEntry {
  struct SceneParam {};

  static void ChangeScene() { EnterScene(Name.text, SceneParam{}); }
};

/// As `PlainEntry`, for a scene that carries a callback of its caller's, `cb`.
template <SceneName Name>
struct CallbackEntry {
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) { EnterScene(Name.text, SceneParam{std::move(cb)}); }
};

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
