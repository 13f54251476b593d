/*
 * Turns a play's container into the values that the shared result screen presents, and picks the
 * scene that follows. `Start` takes the container from the scene parameter and hands it to
 * `ShowPlay`. That stores it before anything else, because `IsBonusNext` reads it both for the
 * button shown and for the later tap.
 */
#include "scenes/minigame/result/minigame_result_scene.h"

#include "core/screen.h"
#include "scenes/minigame/minigame_entries.h"

namespace meridian::minigame {
namespace {

constexpr char kWinnerTitle[] = "Textures/ResultPage/ZEL_battle_title_winner";
constexpr char kDrawTitle[] = "Textures/ResultPage/ZEL_battle_title_draw";

}  // namespace

bool MinigameResultScene::IsBonusNext() const {
  // Until `ShowPlay` has stored a container this is false, so an early tap leads to the top.
  return _container && _container->Result.ExcellentCount > MinigameConfig::ExcellentMax - 1;
}

void MinigameResultScene::OnButtonNextScene() {
  if (IsBonusNext()) return BonusMinigameTopEntry::ChangeScene();
  MinigameTopEntry::ChangeScene();
}

Routine MinigameResultScene::Start() {
  const auto param = GetSceneParam<MinigameResultEntry::SceneParam>();
  // Entered without a play, the scene has nothing to show and goes to the top.
  if (!param || !param->minigameResultContainer) {
    MinigameTopEntry::ChangeScene();
    co_return;
  }
  co_await ShowPlay(param->minigameResultContainer, true);
}

Routine MinigameResultScene::ShowPlay(std::shared_ptr<MinigameContainer> container,
                                      bool reportsCollectItems) {
  _container = std::move(container);
  const Result& result = _container->Result;
  const bool isDraw = result.IsDraw();
  // The card callbacks hold a copy of this, so they keep reading the same player even if
  // `_container` is replaced.
  const auto player = _container->Player;
  co_await Present({
      .toBonus = IsBonusNext(),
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
      .jingleCode =
          isDraw ? MinigameConfig::MINIGAME_RESULT_DRAW_CODE : MinigameConfig::MINIGAME_RESULT_WIN,
      .reportsCollectItems = reportsCollectItems,
      .timestamp = _container->Timestamp,
  });
}

MERIDIAN_COMPONENT(MinigameResultScene);

}  // namespace meridian::minigame
