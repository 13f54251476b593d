/*
 * Shows the history of the player's event parameter as a list. Start runs the whole screen in
 * order: it waits for the event scene, loads the package, asks for the history, fills the list,
 * sets up the header and reveals the screen last. Each row carries the event's master beside its
 * data, so a cell can name the vote character by itself when it is drawn.
 */
#include "events/scenario/scenes/scenario_event_parameter_history_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/common/history_row.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/scenes/parameter_history_models.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventParameterHistoryListViewController);
MERIDIAN_COMPONENT(ScenarioEventParameterHistoryListViewCell);
MERIDIAN_COMPONENT(ScenarioEventParameterHistoryController);

void ScenarioEventParameterHistoryListViewCell::Describe(
    Schema<ScenarioEventParameterHistoryListViewCell>& schema) {
  using Self = ScenarioEventParameterHistoryListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_titleRibbon", &Self::_titleRibbon);
  schema.Field("_timeLabel", &Self::_timeLabel);
  schema.Field("_timeValue", &Self::_timeValue);
  schema.Field("_statusLabel", &Self::_statusLabel);
  schema.Field("_statusValue", &Self::_statusValue);
  schema.Field("_labelRightSpacing", &Self::_labelRightSpacing);
}

void ScenarioEventParameterHistoryListViewCell::UpdateContent(const ParameterHistoryRow& item) {
  const ParameterHistory::HistoryInfo& row = item.info;
  // The row stores a vote character code, while the name lookup needs the game's character code,
  // so it is translated through the event's master first.
  const std::string charaCd = VoteCharaCharaCd(*item.mst, row.vote_chara_cd);
  // A row with no matching vote character skips the lookup and puts an empty name into the title.
  const std::string name = charaCd.empty() ? "" : UserConfig::GetCharaMstCharaName(charaCd);
  const events::HistoryRowView view{_titleRibbon, _timeLabel,   _timeValue,
                                    _statusLabel, _statusValue, _labelRightSpacing};
  view.Show({
      .title = Localize("SCENARIO_EVENT_PARAMETER_HISTORY_TAB_TEXT_TITLE", name),
      .timeLabel = Localize("SCENARIO_EVENT_PARAMETER_HISTORY_TAB_TEXT_DATE"),
      .timestamp = row.history_date,
      .statusLabel = Localize("SCENARIO_EVENT_PARAMETER_HISTORY_TAB_TEXT_STATUS"),
      .from = row.history_from,
      .to = row.history_to,
      .change = events::HistoryChange(row.history_from, row.history_to, row.history_param),
  });
}

void ScenarioEventParameterHistoryController::Describe(
    Schema<ScenarioEventParameterHistoryController>& schema) {
  using Self = ScenarioEventParameterHistoryController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_noRecordMessage", &Self::_noRecordMessage);
  schema.Field("backgroundImage", &Self::backgroundImage);
}

Routine ScenarioEventParameterHistoryController::Start() {
  // The active event is read only after the event scene reports Done, and everything below works
  // on that event.
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  const auto mst = EventManager::Instance().ScenarioEventManager().ActiveEvent();
  // The background sprite comes out of this package, so loading must finish first. On failure the
  // routine ends here and Reveal is not reached.
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *mst, backgroundImage, "common/bg_pattern.png", *this);
  const auto reply =
      co_await RequestUser(this, {EventAction(ActionNames::EventParameterHistory, *mst)},
                           events::ErrorHandler::CommonHandler(events::kScenarioKit));
  if (!reply) co_return;  // A notice leads back to the title.

  std::vector<ParameterHistoryRow> rows;
  const ParameterHistory history(reply->GetObject(ActionNames::EventParameterHistory));
  // Each row shares ownership of the master, which keeps it alive for the cells after this routine
  // has ended.
  for (const ParameterHistory::HistoryInfo& info : history.history) rows.push_back({info, mst});
  // The emptiness must be read before the next line moves the rows away.
  _noRecordMessage->SetActive(rows.empty());
  _listViewController->LoadData(std::move(rows));

  // Judged by the reply's timestamp, not by the device's clock.
  const bool isRunning = mst->isActive(reply->GetTimestamp());
  co_await SetUpHeader("SCENARIO_EVENT_MENU_MODAL_BUTTON_HISTORY");
  // After its end the event's header and menu are gone, and the common header stays.
  if (isRunning) {
    _eventComponent->SetUpHeaderUI(true, true,
                                   Localize("SCENARIO_EVENT_MENU_MODAL_BUTTON_HISTORY"));
  }
  // In a running vote event the back button leads to the event's hub. Waiting for the end of the
  // frame places this handler after the header set-up above, so that it replaces a handler set
  // earlier in the frame.
  if (isRunning && mst->vote_flg) {
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack(
        {this, [] { meridian::ScenarioEventMypageController::ChangeScene(); }});
  }
  // Comes last, so the screen appears with its list and header already in place.
  Reveal();
}

}  // namespace meridian::scenario_event
