#include "events/collect/history/collect_item_history_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/common/formatter.h"
#include "foundation/text/format.h"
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

CollectItemHistoryTexts DescribeHistoryRow(const CollectItemHistoryRow& row) {
  const events::ItemHistory::HistoryInfo& info = row.info;
  const std::string labelKey = TimeLabelKey(info.history_type);
  // The server's sign is shown as it comes.
  const std::string change = info.history_count == 0 ? ""
                             : info.history_count > 0
                                 ? "+" + FormatNumber(info.history_count, "#,0")
                                 : FormatNumber(info.history_count, "#,0");
  return {.title = info.history_text,
          .timeLabel = labelKey.empty() ? "" : Localize(labelKey),
          .time = events::Formatter::FormatCollectItemHistoryDateTime(info.history_date),
          .statusLabel = Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_STATUS",
                                  row.mst ? row.mst->collect_item_name : ""),
          .status = Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_STATUS_FONRMAT",
                             FormatNumber(info.history_from, "#,0"),
                             FormatNumber(info.history_to, "#,0"), change)};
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
  const CollectItemHistoryTexts texts = DescribeHistoryRow(row);
  _titleRibbon->SetText(texts.title);
  _timeLabel->SetText(texts.timeLabel);
  _timeValue->SetText(texts.time);
  _statusLabel->SetText(texts.statusLabel);
  _statusValue->SetText(texts.status);
  // Both labels take the width of the longer, so that the values line up.
  const float width = std::max(_statusLabel->GetPreferredWidth(), _timeLabel->GetPreferredWidth()) +
                      _labelRightSpacing;
  for (const Ref<Text>& label : {_timeLabel, _statusLabel}) {
    label->Object().SetSize({width, label->Object().GetSize().y});
  }
}

void CollectEventCollectItemHistoryController::Describe(
    Schema<CollectEventCollectItemHistoryController>& schema) {
  using Self = CollectEventCollectItemHistoryController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_noRecordMessage", &Self::_noRecordMessage);
  schema.Field("backgroundImage", &Self::backgroundImage);
}

Routine CollectEventCollectItemHistoryController::Start() {
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  const CollectMst::EventPtr mst = EventManager::Instance().CollectEventManager().ActiveEvent();
  if (!mst) co_return ReturnToTitle();
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *mst, backgroundImage, "common/bg_pattern.png", *this);
  const auto reply = co_await RequestUser(
      this, {{events::ActionNames::CollectItemHistory, {{"event_cd", mst->event_cd}}}},
      events::ErrorHandler::CommonHandler(events::kCollectKit));
  if (!reply) co_return;  // A notice leads back to the title.

  const events::ItemHistory history(reply->GetObject(events::ActionNames::CollectItemHistory));
  std::vector<CollectItemHistoryRow> rows;
  for (const auto& info : history.history) rows.push_back({info, mst});
  _noRecordMessage->SetActive(history.history_count == 0);
  _listViewController->LoadData(std::move(rows));

  const std::string title = Localize(kTitleKey, mst->collect_item_name);
  const bool isRunning = mst->isActive(reply->GetTimestamp());
  co_await SetUpHeader(kTitleKey);
  UIManager::Instance().Header()->SetUpHeaderUIImmidiate(true, true, title);
  // After its end the event's header and menu are gone, and the common header goes back.
  if (isRunning) _eventComponent->SetUpHeaderUI(true, true, title);
  if (isRunning && mst->election_flg == 0) {
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack(
        {this, [] { meridian::CollectEventMypageController::ChangeScene(false); }});
  }
  Reveal();
}

}  // namespace meridian::collect_event
