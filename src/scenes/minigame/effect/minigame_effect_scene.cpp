#include "core/screen.h"
#include "platform/animation/sprite_animation.h"
#include "scenes/minigame/effect/effect_step_chain.h"
#include "scenes/minigame/lesson/minigame_service.h"
#include "scenes/minigame/minigame_effect_scene_controller.h"
#include "scenes/minigame/minigame_result_scene_controller.h"

namespace meridian::minigame {
namespace {

constexpr char kDummyPlayer[] = "Textures/EffectPage/dummy_player";
constexpr char kDummyRival[] = "Textures/EffectPage/dummy_rival";

/// Where the pictures of a lesson go in the staging's two animation objects.
struct Slots {
  int object;
  std::vector<int> slots;
};
const Slots kPlayerPartner{0, {82, 92}};
const Slots kRivalPartner{0, {122, 132}};
const Slots kPlayerSub{0, {102, 112}};
const Slots kRivalSub{0, {142, 152}};
const Slots kBackground{1, {62, 72}};
const Slots kMainCutin{1, {202, 212}};
const Slots kSubCutin{1, {222, 232}};
const Slots kMainMessage{1, {342, 352}};
const Slots kSubMessage{1, {382, 392}};

template <class Load>
Routine LoadInto(Load load, std::string name, Sprite* sprite, bool* loaded) {
  if (name.empty()) co_return;
  *sprite = co_await load(std::move(name));
  *loaded = true;
}

}  // namespace

/// A lesson staged: the player's cards against the rival's, the cut-ins and their lines.
class MinigameEffectScene : public EffectStepChain {
 public:
  using EffectStepChain::Describe;

 private:
  Routine Start() override {
    const auto param = GetSceneParam<MinigameEffectSceneController::SceneParam>();
    if (!param || !param->minigameContainer) {
      ReturnToPreviousScene();
      co_return;
    }
    _container = param->minigameContainer;
    if (!co_await _resourceLoader.Load()) co_return;
    StartLoads();
    PrepareAnimations();
    const auto container = _container;
    co_await Until([container] {
      return container->Player->IsLoadedCardResource() &&
             container->Rival->IsLoadedCardResource() && container->Effect.IsLoadedEffect();
    });
    PlacePictures();
    co_await BeginChain();
  }

  void StartLoads() {
    for (const PlayerPtr& player : {_container->Player, _container->Rival}) {
      StartRoutine(LoadCardInto(_resourceLoader, player->PartnerCard));
      StartRoutine(LoadCardInto(_resourceLoader, player->SubPartnerCard));
    }
    Effect& effect = _container->Effect;
    const ResourceLoader loader = _resourceLoader;
    StartRoutine(LoadInto([loader](std::string name) { return loader.LoadTextureBg(name); },
                          effect.BackgroundImageName, &effect.SpriteBg, &effect.IsLoadedBg));
    const auto cutin = [loader](std::string name) { return loader.LoadTextureMinigameCutin(name); };
    StartRoutine(LoadInto(cutin, effect.MainCutinFilename, &effect.SpriteMainCutin,
                          &effect.IsLoadedMainCutin));
    StartRoutine(
        LoadInto(cutin, effect.SubCutinFilename, &effect.SpriteSubCutin, &effect.IsLoadedSubCutin));
    const auto message = [loader](std::string name) {
      return loader.LoadTextureMinigameMessageCutin(name);
    };
    StartRoutine(LoadInto(message, effect.MainCutinVoicename, &effect.SpriteMainCutinVoice,
                          &effect.IsLoadedMainCutinVoice));
    StartRoutine(LoadInto(message, effect.SubCutinVoicename, &effect.SpriteSubCutinVoice,
                          &effect.IsLoadedSubCutinVoice));
  }

  void Place(const Slots& slots, const Sprite& sprite) {
    if (!sprite || slots.object >= std::ssize(GetAnimations())) return;
    for (const int slot : slots.slots) {
      GetAnimations()[slots.object]->SetSlotTexture(slot, sprite.GetTexture());
    }
  }

  void PlacePictures() {
    const Player& player = *_container->Player;
    const Player& rival = *_container->Rival;
    const Effect& effect = _container->Effect;
    Place(kPlayerPartner, player.PartnerCard->SpriteCard);
    Place(kRivalPartner, rival.PartnerCard->SpriteCard);
    Place(kPlayerSub, player.SubPartnerCard->IsEmptyCard() ? Sprite::Find(kDummyPlayer)
                                                           : player.SubPartnerCard->SpriteCard);
    Place(kRivalSub, rival.SubPartnerCard->IsEmptyCard() ? Sprite::Find(kDummyRival)
                                                         : rival.SubPartnerCard->SpriteCard);
    Place(kBackground, effect.SpriteBg);
    Place(kMainCutin, effect.SpriteMainCutin);
    Place(kSubCutin, effect.SpriteSubCutin);
    Place(kMainMessage, effect.SpriteMainCutinVoice);
    Place(kSubMessage, effect.SpriteSubCutinVoice);
  }

  /// "1" is the main cut-in's line and "2" the sub cut-in's; anything else repeats the last.
  std::string FindVoice(const std::string& voice) override {
    if (voice == "1") _lastVoice = _container->Effect.MainCutinVoicename;
    if (voice == "2") _lastVoice = _container->Effect.SubCutinVoicename;
    return _lastVoice;
  }

  void Leave() override { MinigameResultSceneController::ChangeScene(_container); }

  std::shared_ptr<MinigameContainer> _container;
  ResourceLoader _resourceLoader;
  std::string _lastVoice;
};

MERIDIAN_COMPONENT(MinigameEffectScene);

}  // namespace meridian::minigame
