/*
 * Feeds the shared history screen with the changes of the event parameter. FindEvent stores the
 * active event in _mst, which Ask and HasOwnBack then read, so it has to run and find an event
 * before either of them. Ask requests the history and passes each entry through ToHistoryRow,
 * keeping the order of the reply.
 */
#include "events/scenario/history/scenario_event_parameter_history_controller.h"

#include "core/user/user_config.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/history/parameter_history_models.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "net/request.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventParameterHistoryListViewController);
MERIDIAN_COMPONENT(ScenarioEventParameterHistoryListViewCell);
MERIDIAN_COMPONENT(ScenarioEventParameterHistoryController);

events::HistoryRowText ToHistoryRow(const ParameterHistory::HistoryInfo& row,
                                    const ScenarioEvent& mst) {
  const std::string charaCd = VoteCharaCharaCd(mst, row.vote_chara_cd);
  // An empty code means that no vote character was found; the name lookup is skipped and the title
  // is filled with an empty name.
  const std::string name = charaCd.empty() ? "" : UserConfig::GetCharaMstCharaName(charaCd);
  return {
      .title = Localize("SCENARIO_EVENT_PARAMETER_HISTORY_TAB_TEXT_TITLE", name),
      .timeLabel = Localize("SCENARIO_EVENT_PARAMETER_HISTORY_TAB_TEXT_DATE"),
      .timestamp = row.history_date,
      .statusLabel = Localize("SCENARIO_EVENT_PARAMETER_HISTORY_TAB_TEXT_STATUS"),
      .from = row.history_from,
      .to = row.history_to,
      .change = events::HistoryChange(row.history_from, row.history_to, row.history_param),
  };
}

// The member keeps the event alive and in its full type, while the caller gets the same object as
// a plain EventRecord.
std::shared_ptr<const events::EventRecord> ScenarioEventParameterHistoryController::FindEvent() {
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  return _mst;
}

Task<Option<events::EventHistoryScreen::Listing>> ScenarioEventParameterHistoryController::Ask() {
  // Dereferences _mst without a test, so FindEvent must have returned an event beforehand.
  const auto reply =
      co_await RequestUser(this, {EventAction(ActionNames::EventParameterHistory, *_mst)});
  if (!reply) co_return std::nullopt;
  Listing listing{.timestamp = reply->GetTimestamp()};
  const ParameterHistory history(reply->GetObject(ActionNames::EventParameterHistory));
  for (const ParameterHistory::HistoryInfo& info : history.history) {
    listing.rows.push_back(ToHistoryRow(info, *_mst));
  }
  // A player with no changes yet gets a listing with none set to true; a failed request has
  // already returned an empty option above.
  listing.none = listing.rows.empty();
  co_return listing;
}

std::string ScenarioEventParameterHistoryController::Title() const { return Localize(TitleKey()); }

// Used for events whose vote_flg is set, as HasOwnBack decides.
void ScenarioEventParameterHistoryController::Back() const {
  ScenarioEventMypageEntry::ChangeScene();
}

}  // namespace meridian::scenario_event
