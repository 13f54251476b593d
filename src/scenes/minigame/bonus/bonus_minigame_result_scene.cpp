/*
 * Shows what the date gave and leads on to the next one or to the lesson's top. Start checks the
 * scene's parameter, and ShowDate keeps the container and turns it into the values that the shared
 * result screen presents. The same container later decides where the next button goes.
 */
#include "scenes/minigame/bonus/bonus_minigame_result_scene.h"

#include "core/screen.h"
#include "scenes/minigame/minigame_entries.h"

namespace meridian::bonus_minigame {

void BonusMinigameResultController::OnButtonNextScene() {
  // Five crowns left over lead to another date, four to the lesson's top. Without a container the
  // answer is the lesson's top too.
  if (IsBonusNext()) return BonusMinigameTopEntry::ChangeScene();
  MinigameTopEntry::ChangeScene();
}

Routine BonusMinigameResultController::Start() {
  const auto param = GetSceneParam<BonusMinigameResultEntry::SceneParam>();
  if (!param || !param->bonusMinigameContainer) {
    MinigameTopEntry::ChangeScene();
    co_return;
  }
  co_await ShowDate(param->bonusMinigameContainer);
}

Routine BonusMinigameResultController::ShowDate(std::shared_ptr<BonusMinigameContainer> container) {
  // Stored first, because IsBonusNext reads the member and `result` refers into it.
  _container = std::move(container);
  const Result& result = _container->Result;
  const auto player = _container->Player;
  // The card is passed as functions, not as a sprite, because it may still be loading when this
  // scene opens. They hold a share of the player, which keeps the card alive.
  co_await Present({
      .toBonus = IsBonusNext(),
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

MERIDIAN_COMPONENT(BonusMinigameResultController);

}  // namespace meridian::bonus_minigame
