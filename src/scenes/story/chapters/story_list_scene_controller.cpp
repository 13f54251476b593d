/*
 * Fills in the base's hooks for the main story: it picks a tutorial, runs the route choice and
 * packs the data for the play scenes. When the current mission is a route choice, PrepareMission
 * opens its panel and sets _inRouteSelect, which changes what IsPlayable accepts and makes the
 * base complete the mission before a reading. A route picked in the panel joins the same dialog
 * path as a tapped chapter. Readings leave through ChangeMode on _controller, so SetController has
 * to be called before one starts.
 */
#include "scenes/story/chapters/story_list_scene_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "foundation/log.h"
#include "foundation/sequences.h"
#include "platform/scene/templates/schema.h"
#include "scenes/shop/shop_entries.h"
#include "scenes/story/chapters/play_steps.h"
#include "scenes/story/missions/route_select_mission_controller.h"
#include "scenes/story/voices.h"
#include "story/content/requests/story_list.h"

namespace meridian::story {
namespace {

using SceneId = StorySceneController::StorySceneId;
using tutorial::TutorialControllerBase;

// A pov counts only once its chapter is cleared, even if it could be bought.
bool HasPovOnSale(const UserChapterStatus& status) {
  return status.IsCleared && status.Pov == PovStatus::CanBuy;
}

bool HasLetterAhead(const UserChapterStatus& status) {
  return status.IsCurrent && status.Letter != LetterStatus::None;
}

}  // namespace

MERIDIAN_COMPONENT(StoryListSceneController);

void StoryListSceneController::Describe(Schema<StoryListSceneController>& schema) {
  schema.Inherit<StoryListControllerBase>();
  schema.Field("_tutorialPrefabs", &StoryListSceneController::_tutorialPrefabs);
}

void StoryListSceneController::TutorialPrefab::Describe(Schema<TutorialPrefab>& schema) {
  schema.Field("Type", &TutorialPrefab::Type);
  schema.Field("Prefab", &TutorialPrefab::Prefab);
}

// Opens one tutorial at most. A type with no entry in the template's list is skipped silently.
Routine StoryListSceneController::OnStart() {
  const auto type = ChooseTutorial();
  if (!type) co_return;
  const auto entry = std::ranges::find(_tutorialPrefabs, *type, &TutorialPrefab::Type);
  if (entry != _tutorialPrefabs.end()) TutorialControllerBase::Open(entry->Prefab, *type, {});
}

Option<StoryListSceneController::TutorialType> StoryListSceneController::ChooseTutorial() const {
  // A suspended reading holds back the tutorials.
  if (LoadSuspendedData()) return {};
  // The first type that applies and has no saved flag wins. If StoryList is already saved and both
  // a pov and a letter qualify, StoryListHisStory comes first and the letter's tutorial has to
  // wait until that flag is saved.
  const std::pair<TutorialType, bool> candidates[] = {
      {TutorialType::StoryList, true},
      {TutorialType::StoryListHisStory, std::ranges::any_of(ChapterStatuses, HasPovOnSale)},
      {TutorialType::StoryListLetter, std::ranges::any_of(ChapterStatuses, HasLetterAhead)},
  };
  for (const auto& [type, applies] : candidates) {
    if (applies && !TutorialControllerBase::ExistsSavedFlag(type)) return type;
  }
  return {};
}

Ref<AbstractStoryListRequest> StoryListSceneController::AddApiComponents() {
  return Object().AddComponent<apis::StoryList>();
}

Ref<ConfirmDialogController> StoryListSceneController::GetDialogController() const {
  return Object().GetComponentInParent<ConfirmDialogController>();
}

Option<Voice> StoryListSceneController::FindVoice(const std::string& charaCode,
                                                  const UserChapterStatus& status) const {
  return _controller->GetHardCodedVoices()->Find(GetLetterVoiceSection(status), charaCode);
}

Routine StoryListSceneController::PrepareMission() {
  const auto mission = FindCurrentMission();
  // Other mission types get no panel here; the base deals with them when a chapter is tapped.
  if (!ExistsMission || !mission || mission->Type != MissionType::RouteSelect) co_return;
  _inRouteSelect = true;
  _routeSelect = Factory->Create(UserStoryList.chara_cd, *mission, UserStoryList.love_p1,
                                 UserStoryList.love_p2);
  _routeSelect->OnEvent.AddListener(this, &StoryListSceneController::RouteSelected);
  // The panel is shown only once it reports ready, and the listener is already attached by then,
  // so no choice is missed.
  co_await Until([this] { return _routeSelect->IsReady(); });
  _routeSelect->Show();
}

void StoryListSceneController::OnDestroy() {
  // The panel exists only if PrepareMission found a route choice.
  if (_routeSelect) _routeSelect->Object().Destroy();
}

// The result is either the ItemShop marker or a route, so the marker has to be tested before the
// chapters are searched.
void StoryListSceneController::RouteSelected(const std::string& result) {
  if (result == RouteSelectMissionController::ItemShop) {
    AppSceneManager::Instance().SetSceneHistory("StoryScene");
    return ItemShopEntry::ChangeScene();
  }
  // The first chapter on the chosen route stands for the whole route, and the dialog takes its
  // cost and letter from it.
  const auto status =
      FirstOption(ChapterStatuses, [&](const auto& each) { return each.RouteType() == result; });
  if (!status) return LogInfo("The chosen route has no chapters");
  OpenPlayDialog(*status, result);
}

// Outside a route choice only the current chapter can be read. During one, being current no longer
// matters, and the chapter's route must meet the mission's condition.
bool StoryListSceneController::IsPlayable(const UserChapterStatus& status) const {
  if (!_inRouteSelect) return status.IsCurrent;
  const auto mission = FindCurrentMission();
  return mission && IsRouteSelectable(status, *mission);
}

// Each route is measured against its own value, and reaching the limit is enough: with
// RequiredAParameter at 30, a love_p1 of 30 opens route A and 29 does not. A mission without the
// condition, or a route that is neither A nor B, gives false.
bool StoryListSceneController::IsRouteSelectable(const UserChapterStatus& status,
                                                 const models::Mission& mission) const {
  const auto needs = mission.GetCondition<RouteSelectCondition>();
  if (!needs) return false;
  const std::string& route = status.RouteType();
  if (RouteType::IsRouteA(route)) return UserStoryList.love_p1 >= needs->RequiredAParameter;
  return RouteType::IsRouteB(route) && UserStoryList.love_p2 >= needs->RequiredBParameter;
}

bool StoryListSceneController::ShowPremiumStoryResume(const TicketProgression& record) {
  // False hands the record back to the base, which goes on to its own check of kind and ticket.
  if (record.Kind != StoryKind::BonusPremium && record.Kind != StoryKind::BonusNormal) return false;
  const auto status = FindChapter(record.ChapterCode);
  if (!status) return false;
  const auto answer = [this](ConfirmDialogResult result) { StartRoutine(OnResumeSpecial(result)); };
  DialogController->OpenResumePremium(*status, GetHoldings(), {this, answer});
  return true;
}

Routine StoryListSceneController::OnResumeSpecial(ConfirmDialogResult result) {
  // The record is loaded again when the answer arrives, and without one nothing starts.
  const auto record = TicketProgression::Load();
  if (!record) co_return;
  if (!co_await ValidateSpecialStory(GetValidator(), record->TicketCode)) co_return;

  // The kind comes from the record, so BonusPremium and BonusNormal share this path.
  MainSceneData data = CreateSceneData(record->Kind, UserStoryList, record->TicketCode);
  data.ChapterCode = record->ChapterCode;
  data.TicketNoInChapter = record->TicketNoInChapter;
  // A bonus reading is passed on without a route, whatever CreateSceneData has set.
  data.Route.clear();
  data.SelectionId = GetSelectionId();
  // The saved scene is used only if there is one and the player did not ask for the top. Otherwise
  // the scene code stays as CreateSceneData left it.
  if (result != ConfirmDialogResult::ResumeFromTop && !record->SceneCode.empty()) {
    data.SceneCode = record->SceneCode;
  }
  _controller->ChangeMode(SceneId::PlayStory, data);
}

Option<int> StoryListSceneController::GetSelectionId() const {
  // A negative id means no selection: -1 gives an empty option, while 0 is a valid id and is kept.
  return Some(UserStoryList.selection_id).Filter([](int id) { return id >= 0; });
}

void StoryListSceneController::GotoPlayScene(std::string ticketCode, Option<std::string> sceneCode,
                                             std::string route) {
  MainSceneData data = CreateSceneData(StoryKind::Normal, UserStoryList, ticketCode, sceneCode);
  // The route comes from the caller because, after a route choice, UserStoryList still holds the
  // values from before it.
  data.Route = std::move(route);
  data.SelectionId = GetSelectionId();
  _controller->ChangeMode(SceneId::PlayStory, data);
}

void StoryListSceneController::GotoPovPlayScene(std::string ticketCode,
                                                Option<std::string> sceneCode,
                                                bool isJustPurchased) {
  MainSceneData data = CreateSceneData(StoryKind::Pov, UserStoryList, ticketCode, sceneCode);
  data.IsJustPurchased = isJustPurchased;
  _controller->ChangeMode(SceneId::PovStoryPlay, data);
}

void StoryListSceneController::GotoPremiumPlayScene(std::string ticketCode,
                                                    Option<std::string> sceneCode) {
  _controller->ChangeMode(
      SceneId::PremiumStoryPlay,
      CreateSceneData(StoryKind::BonusPremium, UserStoryList, ticketCode, sceneCode));
}

}  // namespace meridian::story
