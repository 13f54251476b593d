/*
 * Lists past plays: one request brings the rows, each becomes a History, and the list's cells
 * write them out as text. LoadHistory takes its loader and keys from the caller, so a derived
 * screen can list other plays with the same views. Start covers the screen first and reveals it
 * only after the rows and the header are in place.
 */
#include "scenes/minigame/history/minigame_history_scene.h"

#include "core/screen.h"
#include "foundation/text/format.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::minigame {
namespace {

// Groups the digits by thousands: 1234567 becomes 1,234,567, and 0 stays 0.
std::string Number(int64_t value) { return Format("{0:#,0}", value); }

}  // namespace

void MinigameHistoryListViewCell::Describe(Schema<MinigameHistoryListViewCell>& schema) {
  using Self = MinigameHistoryListViewCell;
  schema.Field("_resultCategoryText", &Self::_resultCategoryText);
  schema.Field("_resultStatusText", &Self::_resultStatusText);
  schema.Field("_timestampText", &Self::_timestampText);
  schema.Field("_beforeAfterMinigamePointText", &Self::_beforeAfterMinigamePointText);
  schema.Field("_beforeAfterGoldText", &Self::_beforeAfterGoldText);
  schema.Field("_beforeAfterStaminaPointText", &Self::_beforeAfterStaminaPointText);
  // A template that doesn't give this keeps false, and the cell then shows the points without the
  // extra lines.
  schema.Optional("_showsGainParts", &Self::_showsGainParts);
}

void MinigameHistoryListViewCell::UpdateContent(const History& history) {
  const std::string flow = " " + Localize("SCENARIO_EVENT_MINIGAME_HISTORY_FLOW") + " ";
  _resultCategoryText->SetText(history.ResultCategory);
  _resultStatusText->SetText(history.ResultStatus);
  _timestampText->SetText(history.DispDateTime());
  // A change from 1200 to 1350 reads as 1,200, the flow text and 1,350. The values before are
  // asked from methods, while those after are fields filled from the row.
  std::string points = Number(history.BeforeMinigameP()) + flow + Number(history.AfterMinigameP);
  if (_showsGainParts) {
    points += "\n" + Localize("SCENARIO_EVENT_MINIGAME_ADD_FRIEND_PARAMETER", history.FriendAddP) +
              "\n" + Localize("SCENARIO_EVENT_MINIGAME_ADD_GAIN_PARAMETER", history.GainAddP);
  }
  _beforeAfterMinigamePointText->SetText(points);
  _beforeAfterGoldText->SetText(Number(history.BeforeGold()) + flow + Number(history.AfterGold));
  _beforeAfterStaminaPointText->SetText(Number(history.BeforeStaminaP()) + flow +
                                        Number(history.AfterStaminaP));
}

void MinigameHistorySceneController::Describe(Schema<MinigameHistorySceneController>& schema) {
  using Self = MinigameHistorySceneController;
  schema.Field("_noRecordMessage", &Self::_noRecordMessage);
  schema.Field("_minigameHistoryListViewController", &Self::_minigameHistoryListViewController);
  // Without an entry in the template the action is the default one of MinigameActions.
  schema.Optional("historyAction", &Self::historyAction);
}

// Both arguments are references held across the wait for the reply, so the caller has to keep them
// alive until the task ends. Start may pass temporaries because it awaits the task in the same
// expression. Without a reply the message and the list are left untouched.
Task<bool> MinigameHistorySceneController::LoadHistory(const ApiLoader& loader,
                                                       const MinigameKeys& keys) {
  const auto reply = co_await loader.LoadMinigameHistory();
  if (!reply) co_return false;
  std::vector<History> histories;
  for (const JsonObject& row :
       reply->GetObject(loader.GetActions().history).GetAsArray<JsonObject>("histories")) {
    histories.emplace_back(row, keys);
  }
  // Has to come before the next line, which moves the rows away.
  _noRecordMessage->SetActive(histories.empty());
  _minigameHistoryListViewController->LoadData(std::move(histories));
  co_return true;
}

Routine MinigameHistorySceneController::Start() {
  co_await CoverScreen();
  MinigameActions actions;
  actions.history = historyAction;
  // On false neither the header nor Reveal is reached, so this screen stays covered.
  if (!co_await LoadHistory(ApiLoader(this, {}, std::move(actions)), {})) co_return;
  co_await SetUpHeader("TITLE_MINIGAME_HISTORY");
  Reveal();
}

MERIDIAN_COMPONENT(MinigameHistoryListViewController);
MERIDIAN_COMPONENT(MinigameHistoryListViewCell);
MERIDIAN_COMPONENT(MinigameHistorySceneController);

}  // namespace meridian::minigame
