/*
 * Stages the date between the top scene and the result scene. Start takes the container from the
 * scene's parameter, and Stage loads its pictures, places them in the animation's slots and then
 * runs the step chain. The loads run side by side and report through flags in the shared card and
 * effect, which Stage polls. The chain asks FindVoice for its voices, and Leave passes the same
 * container on to the result.
 */
#include "scenes/minigame/bonus/bonus_minigame_effect_scene.h"

#include "core/screen.h"
#include "scenes/minigame/minigame_entries.h"

namespace meridian::bonus_minigame {

Routine BonusMinigameEffectController::Start() {
  const auto param = GetSceneParam<BonusMinigameEffectEntry::SceneParam>();
  co_await Stage(param ? param->bonusMinigameContainer : nullptr);
}

Routine BonusMinigameEffectController::Stage(std::shared_ptr<BonusMinigameContainer> container) {
  if (!container) {
    ReturnToPreviousScene();
    co_return;
  }
  // Stored before StartLoads and PlacePictures, which both read the container from this member.
  _container = std::move(container);
  if (!co_await _resourceLoader.Load()) co_return;
  StartLoads();
  // The wait holds its own share of the container, so its condition does not depend on the member.
  const auto held = _container;
  co_await Until([held] {
    const minigame::Card& card = *held->Player->PartnerCard;
    return card.IsLoadedCard && card.IsLoadedChara && held->Effect.IsLoadedEffect() &&
           held->Effect.IsLoadedBg;
  });
  // Runs after the wait, because the sprites are empty until their loads have ended, and before
  // the animations are prepared and the chain begins.
  PlacePictures();
  PrepareAnimations();
  co_await BeginChain();
}

// The picture loads write through raw pointers into the card and the effect, so the container must
// stay alive while they run. Each load gets a copy of the loader.
void BonusMinigameEffectController::StartLoads() {
  const minigame::ResourceLoader loader = _resourceLoader;
  minigame::Card& card = *_container->Player->PartnerCard;
  Effect& effect = _container->Effect;
  StartRoutine(
      LoadEffectPicture([loader](std::string code) { return loader.LoadTextureChara(code); },
                        card.CharaCode, &card.SpriteChara, &card.IsLoadedChara));
  StartRoutine(minigame::LoadCardInto(loader, _container->Player->PartnerCard));
  const auto message = [loader](std::string name) {
    return loader.LoadTextureMinigameMessageAction(name);
  };
  StartRoutine(LoadEffectPicture(message, effect.SpriteMessage1Name, &effect.SpriteMessage1,
                                 &effect.IsLoadedMessage1));
  StartRoutine(LoadEffectPicture(message, effect.SpriteMessage2Name, &effect.SpriteMessage2,
                                 &effect.IsLoadedMessage2));
  StartRoutine(LoadEffectPicture([loader](std::string name) { return loader.LoadTextureBg(name); },
                                 effect.BackgroundImageName, &effect.SpriteBg, &effect.IsLoadedBg));
}

void BonusMinigameEffectController::PlacePictures() {
  const minigame::Card& card = *_container->Player->PartnerCard;
  const Effect& effect = _container->Effect;
  Place(_slots.chara, card.SpriteChara);
  Place(_slots.firstMessage, effect.SpriteMessage1);
  Place(_slots.firstBackground, effect.SpriteBg);
  Place(_slots.card, card.SpriteCard);
  Place(_slots.secondMessage, effect.SpriteMessage2);
  Place(_slots.secondBackground, effect.SpriteBg);
}

// The name of a message picture is also its voice code. "1" and "2" choose a line and remember it;
// another value repeats the last one, so "1" followed by "x" gives the first line twice. Before
// either has come, the result is empty.
std::string BonusMinigameEffectController::FindVoice(const std::string& voice) {
  if (voice == "1") _lastVoice = _container->Effect.SpriteMessage1Name;
  if (voice == "2") _lastVoice = _container->Effect.SpriteMessage2Name;
  return _lastVoice;
}

void BonusMinigameEffectController::Leave() { BonusMinigameResultEntry::ChangeScene(_container); }

MERIDIAN_COMPONENT(BonusMinigameEffectController);

}  // namespace meridian::bonus_minigame
