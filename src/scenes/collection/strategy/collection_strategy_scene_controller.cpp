/*
 * Shows the grid of keepers and swaps it for one sub-screen at a time, all inside the same scene.
 * ChangeMode() picks the prefab for a story scene, and SwitchTo() replaces the previous sub-screen
 * with a new instance, which gets this controller and its parameter before it is switched on. The
 * sub-screens call back into ChangeMode() to move on, and ReturnToMain() brings the grid back.
 */
#include "scenes/collection/collection_strategy_scene_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "net/request.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/strategy/strategy_chara_grid.h"
#include "sound/hard_coded_voices.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::collection {
namespace {

constexpr char kTitleKey[] = "TITLE_COLLECTION_STRATEGY";

// The interface is a second base beside the component's own, so each component has to be
// cross-cast to find it. The search runs before the new object is switched on and so must take in
// inactive objects. Gives the first match, or null.
ICollectionStrategySceneController* FindSubScreen(const GameObject& root) {
  for (const auto& component : root.GetComponentsInChildren<Component>(true)) {
    if (auto* screen = dynamic_cast<ICollectionStrategySceneController*>(component.Get())) {
      return screen;
    }
  }
  return nullptr;
}

}  // namespace

EnumNames<CollectionStrategySceneController::StorySceneId> NamesOf(
    CollectionStrategySceneController::StorySceneId) {
  using enum CollectionStrategySceneController::StorySceneId;
  // A scene id needs a row here to have a name, so a new enumerator must be added to both.
  return {
      {"ChapterSelect", ChapterSelect},         {"PlayStory", PlayStory},
      {"CompleteTicket", CompleteTicket},       {"PovStoryPlay", PovStoryPlay},
      {"PovCompleteTicket", PovCompleteTicket}, {"PremiumCompleteTicket", PremiumCompleteTicket}};
}

MERIDIAN_COMPONENT(CollectionStrategySceneController);

void CollectionStrategySceneController::StoryScenePrefabInfo::Describe(
    Schema<StoryScenePrefabInfo>& schema) {
  schema.Field("Scene", &StoryScenePrefabInfo::Scene);
  schema.Field("Prefab", &StoryScenePrefabInfo::Prefab);
}

void CollectionStrategySceneController::Describe(
    Schema<CollectionStrategySceneController>& schema) {
  using Self = CollectionStrategySceneController;
  schema.Field("_hardCodedVoices", &Self::_hardCodedVoices);
  schema.Field("_gridView", &Self::_gridView);
  schema.Field("_prefabs", &Self::_prefabs);
  schema.Field("_canvas", &Self::_canvas);
}

Routine CollectionStrategySceneController::Start() {
  PackageTextureCharaSelection pictures;
  if (!co_await LoadPackage({pictures})) co_return;  // A notice leads back to the title.
  const auto replies = co_await RequestUserAndMaster(this, {"chara/listselected"}, {"chara/mst"});
  if (!replies) co_return;

  const auto selected =
      replies->user.GetObject("chara/listselected").GetAsArray<std::string>("chara_cd_list");
  std::vector<StrategyChara> charas = StrategyChara::List(replies->master.GetRows("chara/mst"),
                                                          selected, replies->user.GetTimestamp());
  for (StrategyChara& chara : charas) {
    // Pictures load one after another, and the grid is filled and revealed after the last of them.
    chara.SetSprite(co_await pictures.LoadSprite("/" + chara.CharaCode + "/select.png"));
  }
  _gridView->SetData(std::move(charas), this);
  co_await SetUpHeader(kTitleKey);
  Reveal();
}

void CollectionStrategySceneController::ChangeMode(StorySceneId sceneId, std::any parameter) {
  auto entry = std::ranges::find(_prefabs, sceneId, &StoryScenePrefabInfo::Scene);
  if (entry == _prefabs.end()) {
    // A scene with no prefab falls back to the chapters, and without those to the title. The
    // parameter is passed on unchanged, so the chapters may receive one meant for another scene.
    entry = std::ranges::find(_prefabs, StorySceneId::ChapterSelect, &StoryScenePrefabInfo::Scene);
  }
  if (entry == _prefabs.end()) return ReturnToTitle();
  StartRoutine(SwitchTo(entry->Prefab, std::move(parameter)));
}

// Both arguments are taken by value, since they are used after the coroutine has waited for the
// cover.
Routine CollectionStrategySceneController::SwitchTo(Template prefab, std::any parameter) {
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  _canvas->SetActive(false);
  GetSound().Stop(SoundChannelKind::Voice);
  // Empty on the first switch, when the grid was showing.
  if (_screenObject) _screenObject->Destroy();
  _screenObject = prefab.Instantiate(&Object());
  ICollectionStrategySceneController* screen = FindSubScreen(*_screenObject);
  // Stops here, naming the object, before a prefab without the interface is switched on.
  if (!screen) throw std::logic_error(_screenObject->GetName() + " is no strategy sub-screen");
  // Both calls must come before SetActive(), so that the sub-screen knows its controller and
  // parameter when it starts to run.
  screen->SetController(this);
  screen->SetSceneParameter(parameter);
  _screenObject->SetActive(true);
}

void CollectionStrategySceneController::ReturnToMain() { StartRoutine(ShowGrid()); }

Routine CollectionStrategySceneController::ShowGrid() {
  // SwitchTo() had switched this off. The list from Start() is shown again without a new request.
  _canvas->SetActive(true);
  co_await SetUpHeader(kTitleKey);
  Reveal();
}

}  // namespace meridian::collection
