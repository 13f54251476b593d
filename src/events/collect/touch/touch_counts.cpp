/*
 * Keeps the touch counts and the item stock of the touch game, telling observers of changes, and
 * holds the gate that turns a press into a skip.
 */
#include "events/collect/touch/touch_counts.h"

namespace meridian::collect_event::touch_game {

void TouchCountInfo::SetNumTouchesThisPlay(int count) {
  _numTouchesThisPlay = count;
  Notify();
}

void TouchCountInfo::AddCount(int count) {
  _numTouchesThisPlay += count;
  _numTouchesAtStage += count;
  Notify();
  Notify();
}

void TouchCountInfo::ChangeStage(int total, int stage, int required) {
  // The touches of this play are left alone, so they add up across stages.
  _numTouchesAtStage = 0;
  _totalTouchCount = total;
  _stageTouchCount = stage;
  _numRequiredTouches = required;
  Notify();
}

void TouchCountInfo::Notify() const {
  for (ITouchCountObsever* observer : _observers) observer->OnTouchCountChanged(*this);
}

void TouchGameCollectItemData::SetQt(int qt) {
  _qt = qt;
  NoticeToObservers();
}

void TouchGameCollectItemData::Consume(int items) {
  ConsumeQt += items;
  TotalUsage += items;
  _qt -= items;
  NoticeToObservers();
}

// A negative amount reverses the stock and both usage figures.
void TouchGameCollectItemData::Restore(int items) { Consume(-items); }

void TouchGameCollectItemData::NoticeToObservers() const {
  for (ICollectItemObserver* observer : _observers) observer->CollectItemQtChanged(*this);
}

void CancelGate::SetCancelable(bool cancelable, bool pointerDown) {
  // Disarming drops a skip that was already made.
  _canceled = cancelable && _canceled;
  _cancelable = cancelable;
  _prevButtonDownState = pointerDown;
}

void CancelGate::Update(bool pointerDown) {
  if (!_cancelable || _canceled) return;
  // Only a change from up to down counts. Once set, the skip stays until Clear or disarming, as
  // Update returns early.
  _canceled = pointerDown && !_prevButtonDownState;
  _prevButtonDownState = pointerDown;
}

}  // namespace meridian::collect_event::touch_game
