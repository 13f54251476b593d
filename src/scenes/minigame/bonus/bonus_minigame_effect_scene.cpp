#include "core/screen.h"
#include "platform/animation/sprite_animation.h"
#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/bonus_minigame_effect_controller.h"
#include "scenes/minigame/bonus_minigame_result_controller.h"
#include "scenes/minigame/effect/effect_step_chain.h"
#include "scenes/minigame/lesson/minigame_service.h"

namespace meridian::bonus_minigame {
namespace {

struct Slots {
  int object;
  std::vector<int> slots;
};
const Slots kChara{1, {42, 52, 43, 53, 44, 54, 45, 55}};
const Slots kFirstMessage{1, {142, 152}};
const Slots kFirstBackground{1, {122, 132}};
const Slots kCard{2, {22, 32}};
const Slots kSecondMessage{2, {162, 172}};
const Slots kSecondBackground{2, {122, 132}};

template <class Load>
Routine LoadInto(Load load, std::string name, Sprite* sprite, bool* loaded) {
  if (name.empty()) co_return;
  *sprite = co_await load(std::move(name));
  *loaded = true;
}

}  // namespace

/// A secret date staged: the partner, his two lines and the card he leaves her with.
class BonusMinigameEffectController : public EffectStepChain {
 public:
  using EffectStepChain::Describe;

 private:
  Routine Start() override {
    const auto param = GetSceneParam<meridian::BonusMinigameEffectController::SceneParam>();
    if (!param || !param->bonusMinigameContainer) {
      ReturnToPreviousScene();
      co_return;
    }
    _container = param->bonusMinigameContainer;
    if (!co_await _resourceLoader.Load()) co_return;
    StartLoads();
    const auto container = _container;
    co_await Until([container] {
      const minigame::Card& card = *container->Player->PartnerCard;
      return card.IsLoadedCard && card.IsLoadedChara && container->Effect.IsLoadedEffect() &&
             container->Effect.IsLoadedBg;
    });
    PlacePictures();
    PrepareAnimations();
    co_await BeginChain();
  }

  void StartLoads() {
    const minigame::ResourceLoader loader = _resourceLoader;
    minigame::Card& card = *_container->Player->PartnerCard;
    Effect& effect = _container->Effect;
    StartRoutine(LoadInto([loader](std::string code) { return loader.LoadTextureChara(code); },
                          card.CharaCode, &card.SpriteChara, &card.IsLoadedChara));
    StartRoutine(minigame::LoadCardInto(loader, _container->Player->PartnerCard));
    const auto message = [loader](std::string name) {
      return loader.LoadTextureMinigameMessageAction(name);
    };
    StartRoutine(LoadInto(message, effect.SpriteMessage1Name, &effect.SpriteMessage1,
                          &effect.IsLoadedMessage1));
    StartRoutine(LoadInto(message, effect.SpriteMessage2Name, &effect.SpriteMessage2,
                          &effect.IsLoadedMessage2));
    StartRoutine(LoadInto([loader](std::string name) { return loader.LoadTextureBg(name); },
                          effect.BackgroundImageName, &effect.SpriteBg, &effect.IsLoadedBg));
  }

  void Place(const Slots& slots, const Sprite& sprite) {
    if (!sprite || slots.object >= std::ssize(GetAnimations())) return;
    for (const int slot : slots.slots) {
      GetAnimations()[slots.object]->SetSlotTexture(slot, sprite.GetTexture());
    }
  }

  void PlacePictures() {
    const minigame::Card& card = *_container->Player->PartnerCard;
    const Effect& effect = _container->Effect;
    Place(kChara, card.SpriteChara);
    Place(kFirstMessage, effect.SpriteMessage1);
    Place(kFirstBackground, effect.SpriteBg);
    Place(kCard, card.SpriteCard);
    Place(kSecondMessage, effect.SpriteMessage2);
    Place(kSecondBackground, effect.SpriteBg);
  }

  /// An empty name starts no voice, so the chain never waits for one.
  std::string FindVoice(const std::string& voice) override {
    if (voice == "1") _lastVoice = _container->Effect.SpriteMessage1Name;
    if (voice == "2") _lastVoice = _container->Effect.SpriteMessage2Name;
    return _lastVoice;
  }

  void Leave() override { meridian::BonusMinigameResultController::ChangeScene(_container); }

  std::shared_ptr<BonusMinigameContainer> _container;
  minigame::ResourceLoader _resourceLoader;
  std::string _lastVoice;
};

MERIDIAN_COMPONENT(BonusMinigameEffectController);

}  // namespace meridian::bonus_minigame
