#include "core/screen.h"
#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/bonus_minigame_result_controller.h"
#include "scenes/minigame/bonus_minigame_top_scene_controller.h"
#include "scenes/minigame/minigame_top_scene_controller.h"
#include "scenes/minigame/result/result_screen.h"

namespace meridian::bonus_minigame {

/// What a secret date gave, and the gift that came with it.
class BonusMinigameResultController : public ResultScreen {
 public:
  using ResultScreen::Describe;

  void OnButtonNextScene() override {
    if (_container && _container->Result.IsBonusMinigameMode()) {
      return meridian::BonusMinigameTopSceneController::ChangeScene();
    }
    MinigameTopSceneController::ChangeScene();
  }

 private:
  Routine Start() override {
    const auto param = GetSceneParam<meridian::BonusMinigameResultController::SceneParam>();
    if (!param || !param->bonusMinigameContainer) {
      MinigameTopSceneController::ChangeScene();
      co_return;
    }
    _container = param->bonusMinigameContainer;
    const Result& result = _container->Result;
    const auto player = _container->Player;
    co_await Present({
        .toBonus = result.IsBonusMinigameMode(),
        .resultText = _container->Effect.WinText,
        .afterGold = result.AfterGold,
        .addGold = result.AddGold,
        .afterPoints = result.AfterMinigamePoint,
        .addPoints = result.AddMinigamePoint,
        .isCardLoaded = [player] { return player->IsLoadedCardResource(); },
        .card = [player] { return player->PartnerCard->SpriteCard; },
        .voiceSheet = _container->Effect.WinVoiceSheet,
        .voiceCode = _container->Effect.WinVoiceCode,
        .jingleCode = BonusMinigameConfig::BONUS_MINIGAME_RESULT_CODE,
        .grantsItem = !result.PresentItemCode.empty(),
        .timestamp = _container->Timestamp,
    });
  }

  std::shared_ptr<BonusMinigameContainer> _container;
};

MERIDIAN_COMPONENT(BonusMinigameResultController);

}  // namespace meridian::bonus_minigame
