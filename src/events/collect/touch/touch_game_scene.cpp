/*
 * Runs the scene of the touch game: it loads the event's resources, owns the counters, stage and
 * rewards that the tasks share, and creates the title task. From there the tasks hand over to one
 * another on the canvas object. The title task calls InitializeStage for each stage, which asks
 * the server for the player's status and fills the shared state from it. When a stage is done,
 * ClearStage picks the task that follows. The button handlers pass bulk-touch events to the
 * running tasks or start the exit task.
 */
#include "events/collect/touch/touch_game_scene.h"

#include "core/screen.h"
#include "events/collect/bonus_data_loader.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_kit.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/touch/tasks/touch_game_tasks.h"
#include "events/collect/touch/touch_game_stage.h"
#include "events/collect/touch/touch_markers.h"
#include "events/collect/touch/views/touch_game_modals.h"
#include "events/collect/touch/views/touch_game_presentation.h"
#include "events/collect/touch/views/touch_game_views.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/story/missions/mission_scene.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/widgets/tap_effect_manager.h"

namespace meridian::collect_event::touch_game {

MERIDIAN_COMPONENT(ModalControllers);
MERIDIAN_COMPONENT(TouchGameUiController);
MERIDIAN_COMPONENT(CollectEventTouchGameSceneController);

namespace {

// Gives each task type a plain function with the same signature, so that the factories fit in one
// table.
template <class Task>
Ref<TouchGameTask> AddTask(GameObject& root) {
  return root.AddComponent<Task>();
}

using TaskFactory = Ref<TouchGameTask> (*)(GameObject&);

// Returns a list of its own, so a caller can create tasks while going through it without touching
// the component list being walked.
std::vector<Ref<TouchGameTask>> FindTasks(const GameObject& root) {
  std::vector<Ref<TouchGameTask>> tasks;
  for (const auto& component : root.Components()) {
    if (auto* task = dynamic_cast<TouchGameTask*>(component.get())) tasks.push_back(task);
  }
  return tasks;
}

// Indexed by the numeric value of TaskKind, so the order here must match the enum's. A new kind
// needs its entry at the same position.
constexpr TaskFactory kTaskFactories[] = {
    AddTask<TitleTask>, AddTask<GuideTask>,    AddTask<MainTask>,     AddTask<ExitTask>,
    AddTask<ClearTask>, AddTask<CompleteTask>, AddTask<BonusSubTask>,
};

}  // namespace

Ref<TouchGameTask> TouchGameTask::Create(Ref<CollectEventTouchGameSceneController> controller,
                                         TaskKind kind, Ref<GameObject> root) {
  const auto index = static_cast<size_t>(kind);
  // A kind beyond the table or a canvas that is gone gives an empty reference, which callers that
  // use the result must check, as ShowGatheredBonuses does.
  if (index >= std::size(kTaskFactories) || !root) return {};
  const Ref<TouchGameTask> task = kTaskFactories[index](*root);
  // These are set only after AddComponent has returned, so a task's constructor cannot use them.
  task->_controller = controller;
  task->_kind = kind;
  task->_root = root;
  return task;
}

// Members are registered under literal strings, so renaming one in C++ leaves its registered name
// as it was.
void ModalControllers::Describe(Schema<ModalControllers>& schema) {
  schema.Field("_bulkTouchModal", &ModalControllers::_bulkTouchModal);
  schema.Field("_confirmQuitModal", &ModalControllers::_confirmQuitModal);
  schema.Field("_guideModal", &ModalControllers::_guideModal);
  schema.Field("_resultModal", &ModalControllers::_resultModal);
  schema.Field("_rewardModal", &ModalControllers::_rewardModal);
}

void TouchGameUiController::Describe(Schema<TouchGameUiController>& schema) {
  schema.Field("_bulkTouchButton", &TouchGameUiController::_bulkTouchButton);
  schema.Field("_quitButton", &TouchGameUiController::_quitButton);
  schema.Field("_bulkTouchInteraction", &TouchGameUiController::_bulkTouchInteraction);
  schema.Field("_clickTarget", &TouchGameUiController::_clickTarget);
}

void TouchGameUiController::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void TouchGameUiController::CollectItemQtChanged(const TouchGameCollectItemData& data) {
  // One touch is no bulk.
  _capableToBulkTouch = data.CapableCount() > 1;
  Refresh();
}

void TouchGameUiController::Refresh() {
  // Combines two independent conditions, the interface being open and the stock being large
  // enough. Both setters therefore end here, and neither can overrule the other.
  _bulkTouchButton->SetInteractable(_enabled && _capableToBulkTouch);
  _quitButton->Object().SetActive(_enabled);
}

void TouchGameUiController::ShowExecuteBulkTouchButton(bool show) {
  _clickTarget->Reset();
  _bulkTouchInteraction->SetActive(show);
}

void CollectEventTouchGameSceneController::ChangeScene() {
  EnterScene(SceneName, {}, {.addToHistory = false});
}

void CollectEventTouchGameSceneController::Describe(
    Schema<CollectEventTouchGameSceneController>& schema) {
  using Self = CollectEventTouchGameSceneController;
  schema.Field("_eventScene", &Self::_eventScene);
  schema.Field("_foremostCanvas", &Self::_foremostCanvas);
  schema.Field("_gameCanvasRectTransform", &Self::_gameCanvasRectTransform);
  schema.Field("_imageLoader", &Self::_imageLoader);
  schema.Field("_bonusDataLoader", &Self::_bonusDataLoader);
  schema.Field("_modalControllers", &Self::_modalControllers);
  schema.Field("_stageStatus", &Self::_stageStatus);
  schema.Field("_serifView", &Self::_serifView);
  schema.Field("_collectItemStatusView", &Self::_collectItemStatusView);
  schema.Field("_uiController", &Self::_uiController);
  schema.Field("_markerController", &Self::_markerController);
  schema.Field("_effectController", &Self::_effectController);
  schema.Field("_markerEffect", &Self::_markerEffect);
  schema.Field("_guideModalManager", &Self::_guideModalManager);
  schema.Handler("ConfirmQuit", &Self::ConfirmQuit);
  schema.Handler("ShowResultAndQuit", &Self::ShowResultAndQuit);
  schema.Handler("ConfirmBulkTouch", &Self::ConfirmBulkTouch);
  schema.Handler("BulkTouchConfirmHandler", &Self::BulkTouchConfirmHandler);
  schema.Handler("BulkTouchExecute", &Self::BulkTouchExecute);
}

// The title task comes last because InitializeStage relies on everything before it: the loaded
// sprites, both counters and their registered observers.
Routine CollectEventTouchGameSceneController::Start() {
  co_await UIManager::Instance().DeleteHeaderFooter();
  co_await CoverScreen();
  // The event comes from the scene's frame, as on every screen of the event.
  co_await _eventScene->UntilReady();
  _master = _eventScene->Master();
  if (!_master) {
    LogWarning("The touch game was opened with no collect event active");
    Abort();
    co_return;
  }
  co_await PrepareResources();
  CountInfo = std::make_unique<TouchCountInfo>();
  CountInfo->AddObserver(_stageStatus.Get());
  // Set once for the scene. ChangeStage does not reset it, so the result covers all the stages
  // played in one visit.
  CountInfo->SetNumTouchesThisPlay(0);
  CollectItemData = std::make_unique<TouchGameCollectItemData>(_master->use_unit_count);
  CollectItemData->AddObsevrer(_collectItemStatusView.Get());
  CollectItemData->AddObsevrer(_uiController.Get());
  TouchGameTask::Create(this, TaskKind::Title, _gameCanvasRectTransform);
}

Routine CollectEventTouchGameSceneController::PrepareResources() {
  co_await _imageLoader->Prepare();
  const PackageTextureCollectevent eventPackage;
  const PackageTextureItem itemPackage;
  co_await LoadPackage({eventPackage, itemPackage});
  // A local copy, so that all the loads below use the same event across the waits.
  const auto master = _master;
  CollectItemIcon = co_await events::AssetsLoader::LoadSpriteSync(eventPackage, *master,
                                                                  "common/collect_item_icon.png");
  CollectItemThumbnail = co_await events::AssetsLoader::LoadSpriteSync(eventPackage, *master,
                                                                       "common/collect_item.png");
  _collectItemThumbnailWithFrame =
      co_await itemPackage.LoadSprite("thumbnail/" + master->item_cd + ".png");
}

// Called by the title task for the first stage and again after each cleared one. On false the way
// out has already been taken here or by the request's notice, and the title task simply stops.
Task<bool> CollectEventTouchGameSceneController::InitializeStage() {
  // Read again for each stage, since the event may have ended since the last one.
  _master = _eventScene->Master();
  if (!_master) {
    Abort();
    co_return false;
  }
  // Must be set before RequestApi, which sends it.
  EventCode = _master->event_cd;
  // Without a reply, its notice leads to the title: the period's end among them.
  if (!co_await RequestApi()) co_return false;
  // This also rules out a missing Status, which the lines below read without a check.
  if (!SetupRouteAndStage()) {
    Abort();
    co_return false;
  }
  co_await TouchGameLoadVoicesService::Load(CurrentStage);

  // Taken from the item data rather than the master, because there it is at least 1 and can be
  // divided by.
  const int unit = CollectItemData->UnitCost();
  const int required = CurrentStage.NumRequiredTouches();
  // With 45 items spent at 5 each, the event has 9 touches so far. If the stage requires 10 and 4
  // remain, 6 were made earlier, and NumRequiredTouches gives 10 - 6 - 0 = 4.
  CountInfo->ChangeStage(Status->total_collect_count / unit, required - Status->touch_remain_count,
                         required);
  // Set before SetQt, whose notice to the observers would otherwise go out with the old total.
  CollectItemData->TotalUsage = Status->total_collect_count;
  // The stock is what was gained less what was spent: 60 gained and 45 spent leave 15.
  CollectItemData->SetQt(Status->total_get_collect_count - Status->total_collect_count);
  Bonuses = std::make_unique<BonusItemContainer>(_master, _master->use_unit_count);

  const CharaBase opening = CurrentStage.GetCharaPatternByRemainCount(required);
  co_await _imageLoader->ShowCharacter(opening.base_no, opening.face_type);
  co_await _imageLoader->ShowBackground(CurrentStage.bg_img_hash);

  // Needs ChangeStage to have run, as the number of touches left comes from it. The markers then
  // stay off until the main task opens the interface.
  _markerController->CreateMarkers(CurrentStage.marker_list, CountInfo->NumRequiredTouches());
  _markerController->SetEnabled(false);
  _stageStatus->SetStatus(CurrentStage.stage_no, CurrentStage.stage_name,
                          IsStageCleared(CurrentRoute.route_cd, CurrentStage.stage_no));
  _collectItemStatusView->SetCollectItemIcon(CollectItemThumbnail);
  Modals().BulkTouchModal()->SetCollectItemImage(CollectItemIcon, _collectItemThumbnailWithFrame);
  co_return true;
}

Task<bool> CollectEventTouchGameSceneController::RequestApi() {
  const auto reply = co_await RequestUser(
      this, {events::EventAction(events::kCollectKit, events::ActionNames::CollectUserStatus,
                                 EventCode)});
  // Dropped before the reply is read, so that after a failure no status of an earlier stage is
  // left to be taken for the current one.
  Status.reset();
  if (reply) Status.emplace(reply->GetObject(events::ActionNames::CollectUserStatus));
  co_return static_cast<bool>(reply);
}

// However the game is left, taps sparkle again.
void CollectEventTouchGameSceneController::OnDestroy() {
  if (const auto tapEffect = TapEffectManager::Instance()) tapEffect->IsAvailableTapEffect = true;
}

// Joins two sources: the master describes the route and its stages, while the player's status says
// which route is chosen and which stage is next.
bool CollectEventTouchGameSceneController::SetupRouteAndStage() {
  if (!Status) return false;
  const Route* route = _master->FindRouteByRouteCode(Status->touch_select_route_cd);
  const UserStatus::TouchRoute* entry = Status->GetCurrentRoute();
  if (!route || !entry) {
    LogWarning("No route \"{}\" to play", Status->touch_select_route_cd);
    return false;
  }
  const Stage* stage = FindBy(route->stage_list, &Stage::stage_no, entry->stage_no);
  if (!stage) {
    LogWarning("The route \"{}\" has no stage {}", route->route_cd, entry->stage_no);
    return false;
  }
  // Copied only once every check has passed, so a failure leaves the previous route and stage
  // unchanged.
  CurrentRoute = *route;
  CurrentStage = *stage;
  return true;
}

bool CollectEventTouchGameSceneController::IsStageCleared(const std::string& routeCode,
                                                          int stageNo) const {
  if (!Status) return false;
  for (const UserStatus::TouchRoute& entry : Status->touch_route_list) {
    // Route and stage must both match, since stage numbers are looked up within a route. The first
    // match decides, and a stage with no entry counts as not cleared.
    if (entry.touch_route_cd == routeCode && entry.stage_no == stageNo) return entry.clear_flg;
  }
  return false;
}

bool CollectEventTouchGameSceneController::IsLastStage() const {
  return CurrentRoute.IsLastStage(CurrentStage.stage_no);
}

// Called by the main task, which destroys itself right afterwards. The new task is created on the
// same canvas object and carries the play on.
void CollectEventTouchGameSceneController::ClearStage() {
  TouchGameTask::Create(this, IsLastStage() ? TaskKind::Complete : TaskKind::Clear,
                        _gameCanvasRectTransform);
}

void CollectEventTouchGameSceneController::Quit() {
  CollectEventMypageEntry::ChangeScene(false);
  // The main task turned the tap effect off for the game, so each way out turns it on again.
  TapEffectManager::Instance()->IsAvailableTapEffect = true;
}

void CollectEventTouchGameSceneController::GotoPartnerSelectScene() {
  CollectEventChangePartnerEntry::ChangeScene();
  TapEffectManager::Instance()->IsAvailableTapEffect = true;
}

// Leaves for the title screen but does not stop the calling routine, so callers must return by
// themselves.
void CollectEventTouchGameSceneController::Abort() {
  TapEffectManager::Instance()->IsAvailableTapEffect = true;
  ReturnToTitle();
}

void CollectEventTouchGameSceneController::ConfirmQuit() {
  Modals().ConfirmQuitModal()->Show(CountInfo->NumTouchesThisPlay(), CountInfo->TotalTouchCount());
}

void CollectEventTouchGameSceneController::ShowResultAndQuit() {
  // A second confirm while the first one's exit runs would start another.
  for (const Ref<TouchGameTask>& task : FindTasks(*_gameCanvasRectTransform)) {
    if (task->Kind() == TaskKind::Exit) return;
  }
  TouchGameTask::Create(this, TaskKind::Exit, _gameCanvasRectTransform);
}

void CollectEventTouchGameSceneController::ConfirmBulkTouch() {
  DispatchBulkTouchEvent(TouchGameTask::BulkTouchEvent::Confirm);
}

void CollectEventTouchGameSceneController::BulkTouchConfirmHandler(bool isConfirmed) {
  // Confirming spends nothing yet: it only brings up the execute button. The items are used when
  // BulkTouchExecute arrives.
  DispatchBulkTouchEvent(isConfirmed ? TouchGameTask::BulkTouchEvent::Confirmed
                                     : TouchGameTask::BulkTouchEvent::Canceled);
}

void CollectEventTouchGameSceneController::BulkTouchExecute() {
  DispatchBulkTouchEvent(TouchGameTask::BulkTouchEvent::Execute);
}

void CollectEventTouchGameSceneController::DispatchBulkTouchEvent(
    TouchGameTask::BulkTouchEvent event) {
  for (const Ref<TouchGameTask>& task : FindTasks(*_gameCanvasRectTransform)) {
    // Each task on the canvas gets the event. Of the kinds in the factory table, MainTask is the
    // one that overrides BulkTouch.
    task->BulkTouch(event);
  }
}

}  // namespace meridian::collect_event::touch_game
