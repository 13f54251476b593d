#pragma once

#include <vector>

namespace meridian::collect_event::touch_game {

class TouchCountInfo;
class TouchGameCollectItemData;

class ITouchCountObsever {
 public:
  virtual ~ITouchCountObsever() = default;
  virtual void OnTouchCountChanged(const TouchCountInfo& info) = 0;
};

class ICollectItemObserver {
 public:
  virtual ~ICollectItemObserver() = default;
  virtual void CollectItemQtChanged(const TouchGameCollectItemData& data) = 0;
};

/// The touches of a play, of the stage in play and of the whole event. The observers are told of
/// every change; they must outlive the counter or be removed with it (the scene owns both).
class TouchCountInfo {
 public:
  void AddObserver(ITouchCountObsever* observer) { _observers.push_back(observer); }

  void SetNumTouchesThisPlay(int count);
  void AddCount(int count);
  /// At the start of every stage: `total` touches in the event before it, `stage` made at it
  /// before, `required` that it needs.
  void ChangeStage(int total, int stage, int required);
  void Notify() const;

  /// Touches left at the stage.
  int NumRequiredTouches() const {
    return _numRequiredTouches - _stageTouchCount - _numTouchesAtStage;
  }
  int StageTouchCount() const { return _stageTouchCount + _numTouchesAtStage; }
  int TotalTouchCount() const { return _numTouchesAtStage + _totalTouchCount; }
  int NumTouchesThisPlay() const { return _numTouchesThisPlay; }
  int NumTouchesAtStage() const { return _numTouchesAtStage; }

 private:
  int _numTouchesThisPlay = 0;
  int _numTouchesAtStage = 0;
  int _totalTouchCount = 0;
  int _stageTouchCount = 0;
  int _numRequiredTouches = 0;
  std::vector<ITouchCountObsever*> _observers;
};

/// The event's items in the player's hands, and what touching them costs.
class TouchGameCollectItemData {
 public:
  /// A cost below one item is taken as one, so that no count divides by zero.
  explicit TouchGameCollectItemData(int unitCost) : _unitCost(unitCost < 1 ? 1 : unitCost) {}

  void AddObsevrer(ICollectItemObserver* observer) { _observers.push_back(observer); }

  int Qt() const { return _qt; }
  void SetQt(int qt);
  int UnitCost() const { return _unitCost; }
  bool CanTouch() const { return _qt >= _unitCost; }
  int CapableCount() const { return _qt / _unitCost; }
  int GetRequiredForTouch(int touches) const { return touches * _unitCost; }
  void Consume(int items);
  /// Gives back what `Consume` took, when the server has refused the spending.
  void Restore(int items);
  void NoticeToObservers() const;

  /// Spent in this scene.
  int ConsumeQt = 0;
  /// Spent in the event.
  int TotalUsage = 0;

 private:
  int _qt = 0;
  int _unitCost;
  std::vector<ICollectItemObserver*> _observers;
};

/// Turns a fresh press of the pointer into a one-shot skip while a presentation runs. A press in
/// the frame in which the gate is armed does not count.
class CancelGate {
 public:
  /// `pointerDown` is whether the pointer went down in this frame.
  void SetCancelable(bool cancelable, bool pointerDown);
  void Update(bool pointerDown);
  void Clear() { _canceled = false; }

  bool Cancelable() const { return _cancelable; }
  bool Canceled() const { return _canceled; }

 private:
  bool _cancelable = false;
  bool _canceled = false;
  bool _prevButtonDownState = false;
};

}  // namespace meridian::collect_event::touch_game
