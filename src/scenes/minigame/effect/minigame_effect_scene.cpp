/*
 * Stages one play from a shared container: it loads the pictures into the container's cards and
 * effect, puts them into the animations' texture slots and runs the chain. The loads run side by
 * side and report only through loaded marks, which Stage waits for before it places anything.
 * Leave hands the same container to the result scene, so what was loaded here goes along with it.
 */
#include "scenes/minigame/effect/minigame_effect_scene.h"

#include "core/screen.h"
#include "platform/animation/sprite_animation.h"
#include "scenes/minigame/minigame_entries.h"

namespace meridian::minigame {
namespace {

constexpr char kDummyPlayer[] = "Textures/EffectPage/dummy_player";
constexpr char kDummyRival[] = "Textures/EffectPage/dummy_rival";

}  // namespace

Routine MinigameEffectScene::Start() {
  const auto param = GetSceneParam<MinigameEffectEntry::SceneParam>();
  co_await Stage(param ? param->minigameContainer : nullptr);
}

Routine MinigameEffectScene::Stage(std::shared_ptr<MinigameContainer> container) {
  if (!container) {
    ReturnToPreviousScene();
    co_return;
  }
  _container = std::move(container);
  // On failure the scene stops here, before any load or animation has been set up.
  if (!co_await _resourceLoader.Load()) co_return;
  StartLoads();
  PrepareAnimations();
  // The condition holds its own share of the container, so the marks it reads stay alive without
  // going through the scene.
  const auto held = _container;
  // A mark that is not set keeps the scene here for good. Names that are empty have no load to set
  // theirs, so they must be marked beforehand, as Effect does in SetNames.
  co_await Until([held] {
    return held->Player->IsLoadedCardResource() && held->Rival->IsLoadedCardResource() &&
           held->Effect.IsLoadedEffect();
  });
  PlacePictures();
  co_await BeginChain();
}

void MinigameEffectScene::StartLoads() {
  for (const PlayerPtr& player : {_container->Player, _container->Rival}) {
    StartRoutine(LoadCardInto(_resourceLoader, player->PartnerCard));
    StartRoutine(LoadCardInto(_resourceLoader, player->SubPartnerCard));
  }
  Effect& effect = _container->Effect;
  // Each function below carries a copy of the loader, because its routine can still be running
  // after StartLoads returns. The sprites and marks are addressed inside the container, which
  // _container keeps alive.
  const ResourceLoader loader = _resourceLoader;
  StartRoutine(LoadEffectPicture([loader](std::string name) { return loader.LoadTextureBg(name); },
                                 effect.BackgroundImageName, &effect.SpriteBg, &effect.IsLoadedBg));
  const auto cutin = [loader](std::string name) { return loader.LoadTextureMinigameCutin(name); };
  StartRoutine(LoadEffectPicture(cutin, effect.MainCutinFilename, &effect.SpriteMainCutin,
                                 &effect.IsLoadedMainCutin));
  StartRoutine(LoadEffectPicture(cutin, effect.SubCutinFilename, &effect.SpriteSubCutin,
                                 &effect.IsLoadedSubCutin));
  const auto message = [loader](std::string name) {
    return loader.LoadTextureMinigameMessageCutin(name);
  };
  // The voice name serves twice: here it names the picture of the line, and in FindVoice the cue
  // that speaks it.
  StartRoutine(LoadEffectPicture(message, effect.MainCutinVoicename, &effect.SpriteMainCutinVoice,
                                 &effect.IsLoadedMainCutinVoice));
  StartRoutine(LoadEffectPicture(message, effect.SubCutinVoicename, &effect.SpriteSubCutinVoice,
                                 &effect.IsLoadedSubCutinVoice));
}

void MinigameEffectScene::PlacePictures() {
  const Player& player = *_container->Player;
  const Player& rival = *_container->Rival;
  const Effect& effect = _container->Effect;
  Place(_slots.playerPartner, player.PartnerCard->SpriteCard);
  Place(_slots.rivalPartner, rival.PartnerCard->SpriteCard);
  Place(_slots.playerSub, player.SubPartnerCard->IsEmptyCard() ? Sprite::Find(kDummyPlayer)
                                                               : player.SubPartnerCard->SpriteCard);
  Place(_slots.rivalSub, rival.SubPartnerCard->IsEmptyCard() ? Sprite::Find(kDummyRival)
                                                             : rival.SubPartnerCard->SpriteCard);
  Place(_slots.background, effect.SpriteBg);
  Place(_slots.mainCutin, effect.SpriteMainCutin);
  Place(_slots.subCutin, effect.SpriteSubCutin);
  Place(_slots.mainMessage, effect.SpriteMainCutinVoice);
  Place(_slots.subMessage, effect.SpriteSubCutinVoice);
}

std::string MinigameEffectScene::FindVoice(const std::string& voice) {
  // The names "1", "3", "2" in turn give the main line, the main line again and the sub line.
  // Before the first "1" or "2" the result is empty, and StartVoice then stops any voice and holds
  // nothing.
  if (voice == "1") _lastVoice = _container->Effect.MainCutinVoicename;
  if (voice == "2") _lastVoice = _container->Effect.SubCutinVoicename;
  return _lastVoice;
}

void MinigameEffectScene::Leave() { MinigameResultEntry::ChangeScene(_container); }

MERIDIAN_COMPONENT(MinigameEffectScene);

}  // namespace meridian::minigame
