/*
 * Turns the server's history of an event's item into the rows that the history screen lists. Ask
 * requests it, and each entry passes through MakeHistoryRow, which settles the signed change, and
 * then ToHistoryRow, which fills in the texts. FindEvent stores the event that Ask and Title later
 * read without a null check, so it must have found one before they run. The concrete controller at
 * the end supplies the kit, the sign rule, the active event and the way back.
 */
#include "events/collect/history/collect_item_history_controller.h"

#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "events/common/views/history_row.h"
#include "net/request.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventCollectItemHistoryListViewController);
MERIDIAN_COMPONENT(CollectEventCollectItemHistoryListViewCell);
MERIDIAN_COMPONENT(CollectEventCollectItemHistoryController);

namespace {

constexpr char kTitleKey[] = "COLLECT_EVENT_COLLECT_HISTORY_TITLE";

// Any type other than Use and Get yields an empty key, which ToHistoryRow takes as "leave the time
// label blank" and doesn't pass to Localize.
std::string TimeLabelKey(events::ItemHistory::HistoryInfo::HistoryType type) {
  using Type = events::ItemHistory::HistoryInfo::HistoryType;
  if (type == Type::Use) return "COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_DATE_USE";
  if (type == Type::Get) return "COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_DATE_GET";
  return "";
}

}  // namespace

CollectItemHistoryRow MakeHistoryRow(events::ItemHistory::HistoryInfo info, std::string itemName,
                                     HistorySign sign) {
  // With AsSent a count of -3 stays -3; otherwise HistoryChange works out the sign from the counts
  // before and after.
  const int change =
      sign == HistorySign::AsSent
          ? info.history_count
          : events::HistoryChange(info.history_from, info.history_to, info.history_count);
  // The change is computed before this line because `info` is moved from here.
  return {std::move(info), std::move(itemName), change};
}

events::HistoryRowText ToHistoryRow(const CollectItemHistoryRow& row) {
  const events::ItemHistory::HistoryInfo& info = row.info;
  const std::string labelKey = TimeLabelKey(info.history_type);
  return {
      .title = info.history_text,
      .timeLabel = labelKey.empty() ? "" : Localize(labelKey),
      .timestamp = info.history_date,
      .statusLabel = Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_STATUS", row.itemName),
      .from = info.history_from,
      .to = info.history_to,
      .change = row.change,
  };
}

std::shared_ptr<const events::EventRecord> ItemEventHistoryController::FindEvent() {
  _mst = ActiveEvent();
  return _mst;
}

Task<Option<events::EventHistoryScreen::Listing>> ItemEventHistoryController::Ask() {
  const auto reply = co_await RequestUser(
      this, {events::EventAction(*_kit, events::ActionNames::CollectItemHistory, _mst->event_cd)});
  // A failed request gives no listing at all, which differs from a listing whose `none` is set.
  if (!reply) co_return std::nullopt;
  const events::ItemHistory history(reply->GetObject(events::ActionNames::CollectItemHistory));
  Listing listing{.timestamp = reply->GetTimestamp()};
  for (const auto& info : history.history) {
    listing.rows.push_back(ToHistoryRow(MakeHistoryRow(info, _mst->collect_item_name, _sign)));
  }
  // Rows that came with a count of nothing are still not "no history".
  listing.none = history.history_count == 0 && listing.rows.empty();
  co_return listing;
}

const char* ItemEventHistoryController::TitleKey() const { return kTitleKey; }

std::string ItemEventHistoryController::Title() const {
  return Localize(kTitleKey, _mst->collect_item_name);
}

CollectEventCollectItemHistoryController::CollectEventCollectItemHistoryController()
    : ItemEventHistoryController(events::kCollectKit, HistorySign::AsSent) {}

std::shared_ptr<const events::ItemEvent> CollectEventCollectItemHistoryController::ActiveEvent()
    const {
  return CollectEventManager::Instance().ActiveEvent();
}

void CollectEventCollectItemHistoryController::Back() const {
  CollectEventMypageEntry::ChangeScene(false);
}

}  // namespace meridian::collect_event
