/*
 * Drives two small displays of the touch game: the stage's heading with its remaining touches, and
 * the number of items in hand. Both learn of changes as observers, and the stage's touch count can
 * also be set directly. The item display works through a routine that takes its steps from
 * `CountDown` and remembers the number last shown, so that a new quantity can interrupt an older
 * countdown.
 */
#include "events/collect/touch/views/touch_game_views.h"

#include <algorithm>
#include "events/collect/collect_event_manager.h"

#include "foundation/text/format.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::collect_event::touch_game {

MERIDIAN_COMPONENT(StageStatusView);
MERIDIAN_COMPONENT(CollectItemStatusView);

void StageStatusView::Describe(Schema<StageStatusView>& schema) {
  schema.Field("_stageNo", &StageStatusView::_stageNo);
  schema.Field("_stageName", &StageStatusView::_stageName);
  schema.Field("_clearStatus", &StageStatusView::_clearStatus);
  schema.Field("_cleared", &StageStatusView::_cleared);
  schema.Field("_notCleared", &StageStatusView::_notCleared);
  schema.Field("_reuqiredNumberOfTouches", &StageStatusView::_reuqiredNumberOfTouches);
}

void StageStatusView::SetStatus(int number, const std::string& stageName, bool cleared) {
  _stageNo->SetText(FormatNumber(number, "00"));
  _stageName->SetText(stageName);
  _clearStatus->SetSprite(cleared ? _cleared : _notCleared);
}

void StageStatusView::OnTouchCountChanged(const TouchCountInfo& info) {
  SetRequiredTouchCount(info.NumRequiredTouches());
}

void StageStatusView::SetRequiredTouchCount(int count) {
  _reuqiredNumberOfTouches->SetText(Localize("COLLECT_EVENT_TOUCH_GAME_TOUCH_COUNT_FORMAT", count));
}

void CollectItemStatusView::Describe(Schema<CollectItemStatusView>& schema) {
  schema.Field("_qtText", &CollectItemStatusView::_qtText);
  schema.Field("_unitName", &CollectItemStatusView::_unitName);
  schema.Field("_icon", &CollectItemStatusView::_icon);
}

// Falls by at most `MaxStep` and lands exactly on `desired`: 10 to 3 gives 6, 3. A rise, or the
// initial -1, gives the target alone: -1 to 0 gives 0. Equal values give no counts, so the text is
// left as it is.
std::vector<int> CollectItemStatusView::CountDown(int shown, int desired) {
  std::vector<int> counts;
  while (shown != desired) {
    shown = shown < 0 || shown < desired ? desired : shown - std::min(MaxStep, shown - desired);
    counts.push_back(shown);
  }
  return counts;
}

void CollectItemStatusView::SetCollectItemIcon(const Sprite& sprite) { _icon->SetSprite(sprite); }

// The old routine is stopped first, or two of them would write `_ownQt` and the text in turn.
void CollectItemStatusView::CollectItemQtChanged(const TouchGameCollectItemData& data) {
  _updateQt.Stop();
  _desiredQt = data.Qt();
  _updateQt = StartRoutine(UpdateQt());
}

Routine CollectItemStatusView::UpdateQt() {
  // Without an active event the unit keeps its text, and the count still runs.
  if (const auto event = CollectEventManager::Instance().ActiveEvent()) {
    _unitName->SetText(event->unit);
  }
  for (const int count : CountDown(_ownQt, _desiredQt)) {
    // Stored with each step, not at the end, so that a countdown cut short resumes from the number
    // on screen.
    _ownQt = count;
    _qtText->SetText(FormatNumber(count, "#,0"));
    co_await Seconds(StepSeconds);
  }
}

}  // namespace meridian::collect_event::touch_game
