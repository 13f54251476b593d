#include "core/screen.h"
#include "foundation/text/format.h"
#include "platform/text/text.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"
#include "ui/localize.h"
#include "ui/views/data_view.h"

// The lessons played, as the server lists them. An event's history is the same screen with its
// own action in the template.
namespace meridian::minigame {
namespace {

std::string Number(int64_t value) { return Format("{0:#,0}", value); }

}  // namespace

class MinigameHistoryListViewController : public DataListView<History> {};

class MinigameHistoryListViewCell : public ListViewCell<History> {
 public:
  static void Describe(Schema<MinigameHistoryListViewCell>& schema) {
    using Self = MinigameHistoryListViewCell;
    schema.Field("_resultCategoryText", &Self::_resultCategoryText);
    schema.Field("_resultStatusText", &Self::_resultStatusText);
    schema.Field("_timestampText", &Self::_timestampText);
    schema.Field("_beforeAfterMinigamePointText", &Self::_beforeAfterMinigamePointText);
    schema.Field("_beforeAfterGoldText", &Self::_beforeAfterGoldText);
    schema.Field("_beforeAfterStaminaPointText", &Self::_beforeAfterStaminaPointText);
  }

  void UpdateContent(const History& history) override {
    const std::string flow = " " + Localize("SCENARIO_EVENT_MINIGAME_HISTORY_FLOW") + " ";
    _resultCategoryText->SetText(history.ResultCategory);
    _resultStatusText->SetText(history.ResultStatus);
    _timestampText->SetText(history.DispDateTime());
    _beforeAfterMinigamePointText->SetText(Number(history.BeforeMinigameP()) + flow +
                                           Number(history.AfterMinigameP));
    _beforeAfterGoldText->SetText(Number(history.BeforeGold()) + flow + Number(history.AfterGold));
    _beforeAfterStaminaPointText->SetText(Number(history.BeforeStaminaP()) + flow +
                                          Number(history.AfterStaminaP));
  }

 private:
  Ref<Text> _resultCategoryText;
  Ref<Text> _resultStatusText;
  Ref<Text> _timestampText;
  Ref<Text> _beforeAfterMinigamePointText;
  Ref<Text> _beforeAfterGoldText;
  Ref<Text> _beforeAfterStaminaPointText;
};

class MinigameHistorySceneController : public Component {
 public:
  static void Describe(Schema<MinigameHistorySceneController>& schema) {
    using Self = MinigameHistorySceneController;
    schema.Field("_noRecordMessage", &Self::_noRecordMessage);
    schema.Field("_minigameHistoryListViewController", &Self::_minigameHistoryListViewController);
    schema.Optional("historyAction", &Self::historyAction);
  }

 private:
  Routine Start() override {
    co_await CoverScreen();
    const auto reply = co_await ApiLoader(this).LoadMinigameHistory(historyAction);
    if (!reply) co_return;  // A notice leads back to the title.
    std::vector<History> histories;
    for (const JsonObject& row :
         reply->GetObject(historyAction).GetAsArray<JsonObject>("histories")) {
      histories.emplace_back(row);
    }
    _noRecordMessage->SetActive(histories.empty());
    _minigameHistoryListViewController->LoadData(std::move(histories));
    co_await SetUpHeader("TITLE_MINIGAME_HISTORY");
    Reveal();
  }

  Ref<GameObject> _noRecordMessage;
  Ref<MinigameHistoryListViewController> _minigameHistoryListViewController;
  std::string historyAction = "minigame/history";
};

MERIDIAN_COMPONENT(MinigameHistoryListViewController);
MERIDIAN_COMPONENT(MinigameHistoryListViewCell);
MERIDIAN_COMPONENT(MinigameHistorySceneController);

}  // namespace meridian::minigame
