/*
 * Lays out the touch game's scene: a controller that holds the state of play, a chain of task
 * components that carries the game forward, a set of dialogs and a small button panel. A task
 * reaches the rest through the controller it was created with, whose accessors hand out the
 * scene's views and whose public fields hold event, route, stage, counts and bonuses for the steps
 * to share. News of a bulk touch reaches a task as an event through `BulkTouch`. Code that reads
 * the stage data should run only after `InitializeStage` has returned true.
 */
#pragma once

#include <memory>
#include <optional>

#include "events/collect/collect_mst.h"
#include "events/collect/touch/touch_counts.h"
#include "events/collect/touch/views/bonus_item_container.h"
#include "events/collect/user_collect_event.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class Button;
class ForemostCanvasController;
}  // namespace meridian

namespace meridian::mission {
class ClickTarget;
}

namespace meridian::collect_event {
class BonusDataLoader;
class CollectEventGuideManager;
class CollectEventScene;
}  // namespace meridian::collect_event

namespace meridian::collect_event::touch_game {

class BulkTouchModalController;
class CollectItemStatusView;
class ConfirmQuitModalController;
class SerifView;
class StageStatusView;
class TouchGameEffectController;
class TouchGameGuideModalController;
class TouchGameImageLoader;
class TouchGameMarkerEffect;
class TouchGameResultModalController;
class TouchGameRewardModalController;
class TouchMarkerController;
// Declared ahead because the two classes refer to each other: a task holds a reference to the
// controller, and the controller names `TouchGameTask::BulkTouchEvent`. A nested enum needs its
// class in full, so the task has to be defined first.
class CollectEventTouchGameSceneController;

enum class TaskKind { Title, Guide, Main, Exit, Clear, Complete, ShowBonuses };

/// A step of the game. Each one adds the next and then removes itself; the exit stays to the end.
class TouchGameTask : public Component {
 public:
  enum class BulkTouchEvent { Confirm, Confirmed, Execute, Canceled };

  /// Adds the task of that kind to `root`'s object.
  static Ref<TouchGameTask> Create(Ref<CollectEventTouchGameSceneController> controller,
                                   TaskKind kind, Ref<GameObject> root);
  // Hands on this task's own controller and root, so the next step lands on the same object and
  // shares the same state without the caller knowing either.
  Ref<TouchGameTask> Create(TaskKind kind) const { return Create(_controller, kind, _root); }

  // Does nothing by default, so a step that has no part in bulk touching may be sent any of the
  // events. A step that reacts to them has to override this.
  virtual void BulkTouch(BulkTouchEvent) {}
  // Removes the component and not the object it sits on, because the following task lives on that
  // same root. It is virtual so that a step can change how it ends.
  virtual void DestroySelf() { DestroyComponent(); }

  TaskKind Kind() const { return _kind; }
  // Dereferences without a check, so the task must have been given a controller that is still
  // alive.
  CollectEventTouchGameSceneController& Controller() const { return *_controller; }
  Ref<GameObject> RootTransform() const { return _root; }

 private:
  Ref<CollectEventTouchGameSceneController> _controller;
  // The empty braces give the first enumerator, `Title`, until a kind is set.
  TaskKind _kind{};
  Ref<GameObject> _root;
};

/// The game's dialogs.
class ModalControllers : public Component {
 public:
  static void Describe(Schema<ModalControllers>& schema);

  Ref<BulkTouchModalController> BulkTouchModal() const { return _bulkTouchModal; }
  Ref<ConfirmQuitModalController> ConfirmQuitModal() const { return _confirmQuitModal; }
  Ref<TouchGameGuideModalController> GuideModal() const { return _guideModal; }
  Ref<TouchGameResultModalController> ResultModal() const { return _resultModal; }
  Ref<TouchGameRewardModalController> RewardModal() const { return _rewardModal; }

 private:
  Ref<BulkTouchModalController> _bulkTouchModal;
  Ref<ConfirmQuitModalController> _confirmQuitModal;
  Ref<TouchGameGuideModalController> _guideModal;
  Ref<TouchGameResultModalController> _resultModal;
  Ref<TouchGameRewardModalController> _rewardModal;
};

/// The bulk-touch and quit buttons, and the tap that sets a confirmed bulk touch off.
class TouchGameUiController : public Component, public ICollectItemObserver {
 public:
  static void Describe(Schema<TouchGameUiController>& schema);

  void SetEnabled(bool enabled);
  void CollectItemQtChanged(const TouchGameCollectItemData& data) override;
  void ShowExecuteBulkTouchButton(bool show);
  Ref<Button> BulkTouchButton() const { return _bulkTouchButton; }

 private:
  void Refresh();

  Ref<Button> _bulkTouchButton;
  Ref<Button> _quitButton;
  Ref<GameObject> _bulkTouchInteraction;
  Ref<mission::ClickTarget> _clickTarget;
  bool _enabled = false;
  // Kept apart from `_enabled`, so that switching the panel off and on need not lose what the last
  // item data said.
  bool _capableToBulkTouch = false;
};

/// The touch game: the partner's stages, touched one by one until the route is complete.
class CollectEventTouchGameSceneController : public Component {
 public:
  static constexpr char SceneName[] = "EventCollectEventTouchGameScene";

  // Static, since the caller is still in another scene and has no controller to call it on.
  static void ChangeScene();
  static void Describe(Schema<CollectEventTouchGameSceneController>& schema);

  /// False when it has left for the title, for want of the event, the status or the stage.
  Task<bool> InitializeStage();
  // Takes route and stage as arguments, so it can be asked about a stage other than the current
  // one.
  bool IsStageCleared(const std::string& routeCode, int stageNo) const;
  bool IsLastStage() const;
  void ClearStage();
  void Quit();
  void GotoPartnerSelectScene();
  void Abort();

  // Bound to the scene's controls.
  void ConfirmQuit();
  void ShowResultAndQuit();
  void ConfirmBulkTouch();
  void BulkTouchConfirmHandler(bool isConfirmed);
  void BulkTouchExecute();

  Ref<CollectEventScene> EventScene() const { return _eventScene; }
  Ref<CollectEventGuideManager> GuideModalManager() const { return _guideModalManager; }
  Ref<ForemostCanvasController> ForemostCanvas() const { return _foremostCanvas; }
  Ref<TouchGameImageLoader> ImageLoader() const { return _imageLoader; }
  // The `Get` prefix is needed: an accessor named just like its return type would hide that type
  // inside the class. The same goes for `GetSerifView`.
  Ref<BonusDataLoader> GetBonusDataLoader() const { return _bonusDataLoader; }
  // Gives a plain reference, so the dialogs component must be assigned before the first call.
  const ModalControllers& Modals() const { return *_modalControllers; }
  Ref<SerifView> GetSerifView() const { return _serifView; }
  Ref<TouchGameUiController> UiController() const { return _uiController; }
  Ref<TouchMarkerController> MarkerController() const { return _markerController; }
  Ref<TouchGameEffectController> EffectController() const { return _effectController; }
  Ref<TouchGameMarkerEffect> MarkerEffect() const { return _markerEffect; }

  const CollectMst::EventPtr& Master() const { return _master; }
  std::string EventCode;
  // This and the two pointers below are owned here and null until filled. Test them before use in
  // early steps, and keep no raw pointer to their contents beyond the controller's life.
  std::unique_ptr<TouchGameCollectItemData> CollectItemData;
  std::unique_ptr<TouchCountInfo> CountInfo;
  std::unique_ptr<BonusItemContainer> Bonuses;
  Route CurrentRoute;
  Stage CurrentStage;
  // Empty means that no status is held, which differs from a status whose values are all zero.
  std::optional<UserStatus> Status;
  Sprite CollectItemIcon;
  Sprite CollectItemThumbnail;

 private:
  // A Routine hands back no result, while the steps that can fail return a bool, directly or
  // through a Task. Whoever waits for those has to look at the value before going on.
  Routine Start() override;
  void OnDestroy() override;
  Routine PrepareResources();
  /// False when no reply came.
  Task<bool> RequestApi();
  bool SetupRouteAndStage();
  void DispatchBulkTouchEvent(TouchGameTask::BulkTouchEvent event);

  Ref<CollectEventScene> _eventScene;
  Ref<ForemostCanvasController> _foremostCanvas;
  Ref<GameObject> _gameCanvasRectTransform;
  Ref<TouchGameImageLoader> _imageLoader;
  Ref<BonusDataLoader> _bonusDataLoader;
  Ref<ModalControllers> _modalControllers;
  Ref<StageStatusView> _stageStatus;
  Ref<SerifView> _serifView;
  Ref<CollectItemStatusView> _collectItemStatusView;
  Ref<TouchGameUiController> _uiController;
  Ref<TouchMarkerController> _markerController;
  Ref<TouchGameEffectController> _effectController;
  Ref<TouchGameMarkerEffect> _markerEffect;
  Ref<CollectEventGuideManager> _guideModalManager;
  CollectMst::EventPtr _master;
  Sprite _collectItemThumbnailWithFrame;
};

}  // namespace meridian::collect_event::touch_game
