/*
 * Changes screens and keeps the trail that the back step follows. LoadScene and AdditiveScene
 * first ask Accepts, then request the scene from the world, push a history entry if wanted, and
 * last store the argument for the new screen. LoadPreviousScene removes the top two entries and
 * goes through LoadScene, which adds its target again. The display settings return to their
 * defaults at each change of the active scene, so a screen's own settings do not outlast it.
 */
#include "core/app_scene_manager.h"

#include <malloc.h>

#include "core/const.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "platform/scene/templates/schema.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {
namespace {

/// How many screens back the history reaches; the oldest are forgotten.
constexpr size_t kHistoryLength = 32;

void ResetDisplay() {
  Engine::Get().Display = {AppSceneManager::DefaultSceneFrameRate,
                           AppSceneManager::DefaultSceneVSync,
                           AppSceneManager::DefaultSleepTimeout};
}

}  // namespace

MERIDIAN_COMPONENT(AppSceneManager);

void AppSceneManager::Awake() {
  // Returning here keeps an object that fails the check from adding listeners of its own.
  if (!CheckInstance()) return;
  World::Get().OnActiveSceneChanged.AddListener(this, [](const std::string&) { ResetDisplay(); });
  World::Get().OnSceneUnloaded.AddListener(this, [](const std::string&) {
    // A scene may be unloaded before the sound system is ready.
    if (GetSound().IsInitialized()) GetSound().Stop(SoundChannelKind::Voice);
    // What the screen left behind goes back to the system, rather than stay with the heap.
    malloc_trim(0);
  });
  ResetDisplay();
}

// Runs before input is locked or the history touched, so a refusal leaves both as they were.
bool AppSceneManager::Accepts(const std::string& sceneName) {
  if (World::SceneExists(sceneName)) return true;
  LogUnfiltered("There is no scene " + sceneName);
  UIManager::Instance().ShowSceneUnavailableNotice(sceneName);
  OnLoadRefused.Invoke();
  return false;
}

void AppSceneManager::Push(Argument entry) {
  _arguments.push_back(std::move(entry));
  // A long session would otherwise keep every screen's argument to its end.
  if (_arguments.size() > kHistoryLength) _arguments.erase(_arguments.begin());
  // Clears the header's back handler, so that one set by the previous screen does not act on the
  // next.
  if (const auto header = UIManager::Instance().Header()) header->SetOnClickBack({});
}

void AppSceneManager::LoadScene(std::string sceneName, bool isAddScene, std::any param) {
  if (!Accepts(sceneName)) return;
  UIManager::Instance().InputNG();
  World::Get().LoadScene(sceneName);
  if (isAddScene) {
    // Loading the screen already on top renews its entry instead of adding a second. From [A, B],
    // loading B gives [A, B] with the new argument, and one back step still leads to A.
    if (!_arguments.empty() && _arguments.back().sceneName == sceneName) _arguments.pop_back();
    Push({sceneName, param});
  }
  // The move comes last, because Push copies the same value.
  _sceneArgument = std::move(param);
}

void AppSceneManager::AdditiveScene(std::string sceneName, bool isAddScene, std::any param) {
  if (!Accepts(sceneName)) return;
  World::Get().LoadSceneAdditive(sceneName);
  // Unlike LoadScene, this adds an entry even when the top one has the same name.
  if (isAddScene) Push({sceneName, param});
  _sceneArgument = std::move(param);
}

void AppSceneManager::LoadPreviousScene() {
  // A marker may name a scene that this build lacks, which would bar the way back for good.
  std::erase_if(_arguments, [](const auto& entry) { return !World::SceneExists(entry.sceneName); });
  // A copy, because the deletions below remove its source. From [A, B, C] it is B: the deletions
  // leave [A] and the load makes it [A, B].
  const Argument previous =
      _arguments.size() < 2 ? Argument{Const::TitleSceneName} : _arguments[_arguments.size() - 2];
  // Asked before the deletions, so that a refused step back leaves these entries in place.
  if (!Accepts(previous.sceneName)) return;
  DeleteLastSceneHistory();
  DeleteLastSceneHistory();  // The load adds it again.
  LoadScene(previous.sceneName, true, previous.param);
}

void AppSceneManager::UnLoadScene(std::string sceneName) {
  _sceneArgument.reset();
  World::Get().UnloadScene(std::move(sceneName));
}

void AppSceneManager::UnLoadLastScene() {
  // The entry itself stays in the history.
  if (!_arguments.empty()) World::Get().UnloadScene(_arguments.back().sceneName);
}

std::optional<AppSceneManager::Argument> AppSceneManager::GetLastSceneHistory() const {
  return _arguments.empty() ? std::nullopt : std::optional(_arguments.back());
}

void AppSceneManager::DeleteLastSceneHistory() {
  if (!_arguments.empty()) _arguments.pop_back();
}

std::optional<AppSceneManager::Argument> AppSceneManager::GetSceneHistory(
    const std::string& sceneName) const {
  const auto entry = std::ranges::find(_arguments, sceneName, &Argument::sceneName);
  return entry == _arguments.end() ? std::nullopt : std::optional(*entry);
}

void AppSceneManager::DeleteSceneHistory(const std::string& sceneName) {
  const auto entry = std::ranges::find(_arguments, sceneName, &Argument::sceneName);
  if (entry != _arguments.end()) _arguments.erase(entry);
}

}  // namespace meridian
