/*
 * Hosts the story screens in one scene and swaps them in place. The static entries open the scene
 * with parameters of different types, and `Start` chooses the first sub-screen by that type. From
 * then on `ChangeMode` finds the template of the wanted sub-screen, and `SwitchTo` puts it in
 * place of the current one while the screen is covered.
 */
#include "scenes/story/story_scene_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "scenes/story/result/complete_ticket_result.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::story {
namespace {

void Enter(std::any param) { EnterScene("StoryScene", std::move(param), {.addToHistory = false}); }

// Takes the first component that implements the interface. A template without one is a set-up
// mistake, so this throws with the object's name, and the caller can use the reference without a
// check.
IStorySceneController& GetSubScreen(const GameObject& root) {
  for (const auto& component : root.GetComponentsInChildren<Component>(true)) {
    if (auto* screen = dynamic_cast<IStorySceneController*>(component.Get())) return *screen;
  }
  throw std::logic_error(root.GetName() + " is no story sub-screen");
}

}  // namespace

// Pairs the sub-screens with their names as text. A value added to the enum needs a row here too.
EnumNames<StorySceneController::StorySceneId> NamesOf(StorySceneController::StorySceneId) {
  using enum StorySceneController::StorySceneId;
  return {{"ChapterSelect", ChapterSelect},
          {"PlayStory", PlayStory},
          {"CompleteTicket", CompleteTicket},
          {"PovStoryPlay", PovStoryPlay},
          {"PovCompleteTicket", PovCompleteTicket},
          {"PremiumStoryPlay", PremiumStoryPlay},
          {"PremiumStoryComplete", PremiumStoryComplete}};
}

MERIDIAN_COMPONENT(StorySceneController);

// The empty parameter matches neither type that `Start` tests for, which leads to the chapter
// list.
void StorySceneController::ChangeScene() { Enter({}); }

void StorySceneController::ChangeToPlayScene(MainSceneData data) { Enter(std::move(data)); }

// The result is copied into the parameter, so it doesn't depend on the caller's object once the
// scenes change.
void StorySceneController::ChangeToTicketCompleteScene(std::string charaCode,
                                                       std::string ticketCode, std::string route,
                                                       const CompleteTicketResult& result) {
  Enter(ticket_complete::SceneParam{StoryKind::Normal, std::move(charaCode), std::move(ticketCode),
                                    std::move(route), result});
}

void StorySceneController::StoryScenePrefabInfo::Describe(Schema<StoryScenePrefabInfo>& schema) {
  schema.Field("Scene", &StoryScenePrefabInfo::Scene);
  schema.Field("Prefab", &StoryScenePrefabInfo::Prefab);
}

void StorySceneController::Describe(Schema<StorySceneController>& schema) {
  schema.Field("HardCodedVoices", &StorySceneController::_hardCodedVoices);
  schema.Field("_prefabs", &StorySceneController::_prefabs);
}

Routine StorySceneController::Start() {
  if (const auto completion = GetSceneParam<ticket_complete::SceneParam>()) {
    ChangeMode(StorySceneId::CompleteTicket, *completion);
  } else if (const auto play = GetSceneParam<MainSceneData>()) {
    // Both bonus kinds share one sub-screen, so a `BonusNormal` story opens in `PremiumStoryPlay`
    // as well.
    const bool isBonus =
        play->StoryKind == StoryKind::BonusPremium || play->StoryKind == StoryKind::BonusNormal;
    ChangeMode(isBonus ? StorySceneId::PremiumStoryPlay : StorySceneId::PlayStory, *play);
  } else {
    ChangeMode(StorySceneId::ChapterSelect, StoryListSceneParam());
  }
  co_return;
}

void StorySceneController::ChangeMode(StorySceneId sceneId, std::any parameter) {
  const auto entry = std::ranges::find(_prefabs, sceneId, &StoryScenePrefabInfo::Scene);
  // A sub-screen that the scene's template doesn't list leads to the title, before `SwitchTo` has
  // locked or destroyed anything.
  if (entry == _prefabs.end()) return ReturnToTitle();
  StartRoutine(SwitchTo(entry->Prefab, std::move(parameter)));
}

Routine StorySceneController::SwitchTo(Template prefab, std::any parameter) {
  // Locked before the first wait, so that input while the cover closes can't ask for another
  // switch.
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  // Runs after the cover has closed, so the old sub-screen isn't seen to fall silent or vanish.
  GetSound().Stop(SoundChannelKind::Voice);
  // There is no current sub-screen at the first switch.
  if (_current) _current->Destroy();
  _current = prefab.Instantiate(&Object());
  IStorySceneController& screen = GetSubScreen(*_current);
  screen.SetController(this);
  screen.SetSceneParameter(parameter);
  // Activation comes last, because the sub-screen's `Start` relies on the controller and the
  // parameter set above.
  _current->SetActive(true);
}

}  // namespace meridian::story
