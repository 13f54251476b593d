#pragma once

#include "events/collect/request_item_use_service.h"
#include "events/collect/touch/touch_counts.h"
#include "events/collect/touch/touch_game_scene.h"

namespace meridian::collect_event::touch_game {

class TouchMarker;

/// Sets a stage up behind the cover, plays its title and hands over to the guide or the touches.
class TitleTask : public TouchGameTask {
 private:
  Routine Start() override;
  void Update() override;
  Routine ShowTitleEffect();

  RoutineHandle _effectCoroutine;
  bool _effectRunning = false;
};

/// Explains the game before the player's first touch in the event, with the event's own guide;
/// the touches begin once it is closed, or at once when the event has none.
class GuideTask : public TouchGameTask {
 private:
  Routine Start() override;
  void OnGuideDone() { _isDone = true; }

  bool _isDone = false;
};

/// The touches, one by one or in bulk, each spent on the server.
class MainTask : public TouchGameTask {
 public:
  void BulkTouch(BulkTouchEvent event) override;
  void DestroySelf() override;

  int GetBulkTouchCount() const;
  bool IsClearThisStage() const;

 private:
  Routine Start() override;
  void Update() override;
  void TouchOne(Ref<TouchMarker> marker);
  void SetUserInterfaceEnable(bool enabled);
  std::shared_ptr<RequestItemUseService> UseItem(int touches);
  Routine RunTouchOneEffect(Ref<TouchMarker> marker);
  Routine ExecuteBulkTouch();
  Routine ShowBulkTouchEffect(TouchBase pattern);
  Routine ShowCharacter(CharaBase figure);
  Routine PlaySe(std::string soundName);
  Routine ShowSerif(std::string message, std::string voice);
  /// False when the server refused the spending, which is then given back.
  Task<bool> SetTouchBonus(std::shared_ptr<RequestItemUseService> api, int touches);
  Routine ShowBonusModals();
  void ChangeToNextStatus();

  CancelGate _cancelGate;
  Subscription _touchSubscription;
  bool _characterShown = false;
};

/// Celebrates a cleared stage, shows its rewards and goes on to the next.
class ClearTask : public TouchGameTask {
 public:
  static constexpr float NewStageTransitionWaitSeconds = 1;

 private:
  Routine Start() override;
  void Update() override;

  bool _completed = false;
};

/// Celebrates the route's last stage, shows its rewards and leads to the partner choice.
class CompleteTask : public TouchGameTask {
 public:
  static constexpr char CompleteSoundEffect[] = "BUILDIN_SE/2006";

 private:
  Routine Start() override;
  void Update() override;

  bool _completed = false;
};

/// Shows the result of the play; its button leaves the game.
class ExitTask : public TouchGameTask {
 public:
  static constexpr float Wait = 1;

 private:
  Routine Start() override;
};

/// Shows the rewards earned so far, one by one.
class BonusSubTask : public TouchGameTask {
 public:
  Routine ShowBonus(bool clearMode);

 private:
  Routine Start() override { co_return; }
};

/// Shows the rewards that the stage has gathered, through a sub-task, and forgets them.
Routine ShowGatheredBonuses(Ref<TouchGameTask> caller, bool clearMode);

}  // namespace meridian::collect_event::touch_game
