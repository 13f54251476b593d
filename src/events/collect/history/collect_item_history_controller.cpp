#include "events/collect/history/collect_item_history_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/common/event_scene.h"
#include "events/common/history_row.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventCollectItemHistoryListViewController);
MERIDIAN_COMPONENT(CollectEventCollectItemHistoryListViewCell);
MERIDIAN_COMPONENT(CollectEventCollectItemHistoryController);

namespace {

constexpr char kTitleKey[] = "COLLECT_EVENT_COLLECT_HISTORY_TITLE";

std::string TimeLabelKey(events::ItemHistory::HistoryInfo::HistoryType type) {
  using Type = events::ItemHistory::HistoryInfo::HistoryType;
  if (type == Type::Use) return "COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_DATE_USE";
  if (type == Type::Get) return "COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_DATE_GET";
  return "";
}

}  // namespace

CollectItemHistoryRow MakeHistoryRow(events::ItemHistory::HistoryInfo info, std::string itemName,
                                     HistorySign sign) {
  const int change =
      sign == HistorySign::AsSent
          ? info.history_count
          : events::HistoryChange(info.history_from, info.history_to, info.history_count);
  return {std::move(info), std::move(itemName), change};
}

void CollectEventCollectItemHistoryListViewCell::Describe(
    Schema<CollectEventCollectItemHistoryListViewCell>& schema) {
  using Self = CollectEventCollectItemHistoryListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_titleRibbon", &Self::_titleRibbon);
  schema.Field("_timeLabel", &Self::_timeLabel);
  schema.Field("_timeValue", &Self::_timeValue);
  schema.Field("_statusLabel", &Self::_statusLabel);
  schema.Field("_statusValue", &Self::_statusValue);
  schema.Field("_labelRightSpacing", &Self::_labelRightSpacing);
}

void CollectEventCollectItemHistoryListViewCell::UpdateContent(const CollectItemHistoryRow& row) {
  const events::ItemHistory::HistoryInfo& info = row.info;
  const std::string labelKey = TimeLabelKey(info.history_type);
  const events::HistoryRowView view{_titleRibbon, _timeLabel,   _timeValue,
                                    _statusLabel, _statusValue, _labelRightSpacing};
  view.Show({
      .title = info.history_text,
      .timeLabel = labelKey.empty() ? "" : Localize(labelKey),
      .timestamp = info.history_date,
      .statusLabel = Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_STATUS", row.itemName),
      .from = info.history_from,
      .to = info.history_to,
      .change = row.change,
  });
}

void ItemEventHistoryController::Describe(Schema<ItemEventHistoryController>& schema) {
  using Self = ItemEventHistoryController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_noRecordMessage", &Self::_noRecordMessage);
  schema.Field("backgroundImage", &Self::backgroundImage);
}

Routine ItemEventHistoryController::Start() {
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  const std::shared_ptr<const events::ItemEvent> mst = ActiveEvent();
  if (!mst) co_return ReturnToTitle();
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *mst, backgroundImage, "common/bg_pattern.png", *this);
  const auto reply = co_await RequestUser(
      this, {{events::ActionNames::CollectItemHistory, {{"event_cd", mst->event_cd}}}},
      events::ErrorHandler::CommonHandler(*_kit));
  if (!reply) co_return;  // A notice leads back to the title.

  const events::ItemHistory history(reply->GetObject(events::ActionNames::CollectItemHistory));
  std::vector<CollectItemHistoryRow> rows;
  for (const auto& info : history.history) {
    rows.push_back(MakeHistoryRow(info, mst->collect_item_name, _sign));
  }
  // Rows that came with a count of nothing are still not "no history".
  _noRecordMessage->SetActive(history.history_count == 0 && rows.empty());
  _listViewController->LoadData(std::move(rows));

  const std::string title = Localize(kTitleKey, mst->collect_item_name);
  const bool isRunning = mst->isActive(reply->GetTimestamp());
  co_await SetUpHeader(kTitleKey);
  UIManager::Instance().Header()->SetUpHeaderUIImmidiate(true, true, title);
  // After its end the event's header and menu are gone, and the common header goes back.
  if (isRunning) _eventComponent->SetUpHeaderUI(true, true, title);
  if (isRunning && mst->election_flg == 0) {
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack({this, [this] { Back(); }});
  }
  Reveal();
}

CollectEventCollectItemHistoryController::CollectEventCollectItemHistoryController()
    : ItemEventHistoryController(events::kCollectKit, HistorySign::AsSent) {}

std::shared_ptr<const events::ItemEvent> CollectEventCollectItemHistoryController::ActiveEvent()
    const {
  return EventManager::Instance().CollectEventManager().ActiveEvent();
}

void CollectEventCollectItemHistoryController::Back() const {
  meridian::CollectEventMypageController::ChangeScene(false);
}

}  // namespace meridian::collect_event
