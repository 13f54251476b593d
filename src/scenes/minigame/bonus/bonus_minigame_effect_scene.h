#pragma once

#include <memory>
#include <string>

#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/effect/effect_step_chain.h"
#include "scenes/minigame/lesson/minigame_service.h"

// A secret date staged: the partner, his two lines and the card he leaves her with. An event's
// date is this scene with its own result scene.
namespace meridian::bonus_minigame {

/// The slots of the date's animation objects that show each picture.
struct DateEffectSlots {
  EffectSlots chara{1, {42, 52, 43, 53, 44, 54, 45, 55}};
  EffectSlots firstMessage{1, {142, 152}};
  EffectSlots firstBackground{1, {122, 132}};
  EffectSlots card{2, {22, 32}};
  EffectSlots secondMessage{2, {162, 172}};
  EffectSlots secondBackground{2, {122, 132}};
};

class BonusMinigameEffectController : public EffectStepChain {
 public:
  using EffectStepChain::Describe;

 protected:
  /// Reads the pictures, waits for them, places them and plays the chain. Without a date it
  /// goes back. A partner without a card, or a row without pictures, counts as loaded.
  Routine Stage(std::shared_ptr<BonusMinigameContainer> container);
  /// An empty name starts no voice, so the chain never waits for one.
  std::string FindVoice(const std::string& voice) override;
  void Leave() override;

  std::shared_ptr<BonusMinigameContainer> _container;
  minigame::ResourceLoader _resourceLoader;

 private:
  Routine Start() override;
  void StartLoads();
  void PlacePictures();

  DateEffectSlots _slots;
  std::string _lastVoice;
};

}  // namespace meridian::bonus_minigame
