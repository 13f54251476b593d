/*
 * Shows an event's history, from the request to the texts of each row. `EventHistoryScreen::Start`
 * waits for the frame, finds the event, loads its pictures, asks for the listing and fills the
 * list before it sets up the header. Each cell then writes its row through a `HistoryRowView`.
 */
#include "events/common/views/history_row.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/formatter.h"
#include "events/common/frame/event_scene.h"
#include "foundation/text/format.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian::events {

// Only the direction of the two amounts decides the sign. From 500 to 300 a `count` of 200 becomes
// -200; equal amounts leave `count` as it is.
int HistoryChange(int historyFrom, int historyTo, int count) {
  return historyTo - historyFrom < 0 ? -count : count;
}

// Zero is caught first, since in a two-part format it would take the first part and read "+0".
std::string FormatHistoryChange(int change) {
  return change == 0 ? "" : FormatNumber(change, "+#,0;-#,0");
}

void HistoryRowView::Show(const HistoryRowText& row) const {
  title->SetText(row.title);
  timeLabel->SetText(row.timeLabel);
  timeValue->SetText(Formatter::FormatCollectItemHistoryDateTime(row.timestamp));
  statusLabel->SetText(row.statusLabel);
  // From 1000 to 2200 with a change of 1200, the arguments are "1,000", "2,200" and "+1,200".
  statusValue->SetText(Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_STATUS_FONRMAT",
                                FormatNumber(row.from, "#,0"), FormatNumber(row.to, "#,0"),
                                FormatHistoryChange(row.change)));
  // Measured after the labels have their new words, on which the widths depend. Widths of 40 and
  // 56 with a spacing of 4 make both labels 60 wide.
  const float width = std::max(statusLabel->GetPreferredWidth(), timeLabel->GetPreferredWidth()) +
                      labelRightSpacing;
  for (const Ref<Text>& label : {timeLabel, statusLabel}) {
    label->Object().SetSize({width, label->Object().GetSize().y});
  }
}

void HistoryListViewCell::Describe(Schema<HistoryListViewCell>& schema) {
  using Self = HistoryListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_titleRibbon", &Self::_titleRibbon);
  schema.Field("_timeLabel", &Self::_timeLabel);
  schema.Field("_timeValue", &Self::_timeValue);
  schema.Field("_statusLabel", &Self::_statusLabel);
  schema.Field("_statusValue", &Self::_statusValue);
  schema.Field("_labelRightSpacing", &Self::_labelRightSpacing);
}

void HistoryListViewCell::UpdateContent(const HistoryRowText& row) {
  // The order must follow the fields of `HistoryRowView`: the five texts have one type, so a
  // swapped pair would still compile.
  const HistoryRowView view{_titleRibbon, _timeLabel,   _timeValue,
                            _statusLabel, _statusValue, _labelRightSpacing};
  view.Show(row);
}

void EventHistoryScreen::Describe(Schema<EventHistoryScreen>& schema) {
  using Self = EventHistoryScreen;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_noRecordMessage", &Self::_noRecordMessage);
  schema.Field("backgroundImage", &Self::backgroundImage);
}

Routine EventHistoryScreen::Start() {
  co_await _eventComponent->UntilReady();
  const std::shared_ptr<const EventRecord> mst = FindEvent();
  if (!mst) co_return ReturnToTitle();
  if (!co_await LoadPackage({Package()})) co_return;
  AssetsLoader::LoadSprite(Package(), *mst, backgroundImage, "common/bg_pattern.png", *this);
  Option<Listing> listing = co_await Ask();
  if (!listing) co_return;  // A notice leads back to the title.
  // `none` starts as true and is not worked out from the rows, so a kind's `Ask` must clear it
  // when it has some.
  _noRecordMessage->SetActive(listing->none);
  _listViewController->LoadData(std::move(listing->rows));

  const std::string title = Title();
  // Only the rows were moved out of the listing, so its timestamp can still be read.
  const bool isRunning = mst->isActive(listing->timestamp);
  co_await SetUpHeader(TitleKey());
  if (TitlesCommonHeader()) {
    UIManager::Instance().Header()->SetUpHeaderUIImmidiate(true, true, title);
  }
  // After its end the event's header and menu are gone, and the common header stays.
  if (isRunning) _eventComponent->SetUpHeaderUI(true, true, title);
  // Without a `Back` of its own, or after the event's end, the button stays as the header calls
  // left it.
  if (isRunning && HasOwnBack()) {
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack({this, [this] { Back(); }});
  }
  Reveal();
}

}  // namespace meridian::events
