#include "core/screen.h"
#include "scenes/minigame/bonus_minigame_top_scene_controller.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/minigame_result_scene_controller.h"
#include "scenes/minigame/minigame_top_scene_controller.h"
#include "scenes/minigame/result/result_screen.h"

namespace meridian::minigame {
namespace {

constexpr char kWinnerTitle[] = "Textures/ResultPage/ZEL_battle_title_winner";
constexpr char kDrawTitle[] = "Textures/ResultPage/ZEL_battle_title_draw";

}  // namespace

/// What a lesson earned.
class MinigameResultScene : public ResultScreen {
 public:
  using ResultScreen::Describe;

  /// With five crowns the secret date is next.
  void OnButtonNextScene() override {
    if (_container && _container->Result.ExcellentCount > MinigameConfig::ExcellentMax - 1) {
      return BonusMinigameTopSceneController::ChangeScene();
    }
    MinigameTopSceneController::ChangeScene();
  }

 private:
  Routine Start() override {
    const auto param = GetSceneParam<MinigameResultSceneController::SceneParam>();
    if (!param || !param->minigameResultContainer) {
      MinigameTopSceneController::ChangeScene();
      co_return;
    }
    _container = param->minigameResultContainer;
    const Result& result = _container->Result;
    const bool isDraw = result.IsDraw();
    const auto player = _container->Player;
    co_await Present({
        .toBonus = result.ExcellentCount > MinigameConfig::ExcellentMax - 1,
        .resultText = _container->Effect.ResultText(isDraw),
        .afterGold = result.AfterGold,
        .addGold = result.AddGold,
        .afterPoints = result.AfterMinigamePoint,
        .addPoints = result.AddMinigamePoint,
        .titleSprite = isDraw ? kDrawTitle : kWinnerTitle,
        .crowns = result.ExcellentCount,
        .isCardLoaded = [player] { return player->IsLoadedCardResource(); },
        .card = [player] { return player->PartnerCard->SpriteCard; },
        .voiceSheet = _container->Effect.ResultVoiceSheet(isDraw),
        .voiceCode = _container->Effect.ResultVoiceCode(isDraw),
        .jingleCode = isDraw ? MinigameConfig::MINIGAME_RESULT_DRAW_CODE
                             : MinigameConfig::MINIGAME_RESULT_WIN,
        .reportsCollectItems = true,
        .timestamp = _container->Timestamp,
    });
  }

  std::shared_ptr<MinigameContainer> _container;
};

MERIDIAN_COMPONENT(MinigameResultScene);

}  // namespace meridian::minigame
