#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/persistent.h"

namespace meridian {

/// Every screen change goes through here. It keeps the history that the back button walks, and
/// hands one argument from the screen that leaves to the screen that starts.
class AppSceneManager : public Persistent<AppSceneManager> {
 public:
  static constexpr char PrefabName[] = "AppSceneManager";
  static constexpr int DefaultSceneFrameRate = 30;
  static constexpr int DefaultSceneVSync = 0;
  static constexpr int DefaultSleepTimeout = 40;

  struct Argument {
    std::string sceneName;
    std::any param;
  };

  /// Locks input and replaces the scene at the end of the frame. For a scene that does not exist
  /// it tells the player so instead, and the current screen stays usable.
  void LoadScene(std::string sceneName, bool isAddScene, std::any param = {});
  void AdditiveScene(std::string sceneName, bool isAddScene, std::any param = {});
  /// Returns to the entry below the top one, with its argument; to the title if there is none.
  void LoadPreviousScene();
  void UnLoadScene(std::string sceneName);
  void UnLoadLastScene();

  const std::any& GetArgument() const { return _sceneArgument; }

  std::optional<Argument> GetLastSceneHistory() const;
  void DeleteLastSceneHistory();
  /// These two mean the oldest entry of that name.
  std::optional<Argument> GetSceneHistory(const std::string& sceneName) const;
  void DeleteSceneHistory(const std::string& sceneName);
  /// Adds an entry without loading it, so that the next back step leads there.
  void SetSceneHistory(std::string sceneName) { _arguments.push_back({std::move(sceneName)}); }
  void ClearSceneHistory() { _arguments.clear(); }
  /// The whole history, from the oldest entry, and putting it back as it was: with the top entry's
  /// argument a screen can be entered again just as it was before.
  const std::vector<Argument>& GetHistory() const { return _arguments; }
  void SetHistory(std::vector<Argument> history) { _arguments = std::move(history); }

  /// A screen that accepts only one tap on its ways out opens them again on this.
  Event<> OnLoadRefused;

 private:
  void Awake() override;
  void Push(Argument entry);
  bool Accepts(const std::string& sceneName);

  std::any _sceneArgument;
  std::vector<Argument> _arguments;
};

}  // namespace meridian
