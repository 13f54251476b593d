#pragma once

#include <memory>
#include <string>

#include "scenes/minigame/effect/effect_step_chain.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"

// A play staged: the player's cards against the rival's, the cut-ins and their lines. An
// event's staging is this scene with its own result scene.
namespace meridian::minigame {

/// The slots of the staging's two animation objects that show each picture.
struct PlayEffectSlots {
  EffectSlots playerPartner{0, {82, 92}};
  EffectSlots rivalPartner{0, {122, 132}};
  EffectSlots playerSub{0, {102, 112}};
  EffectSlots rivalSub{0, {142, 152}};
  EffectSlots background{1, {62, 72}};
  EffectSlots mainCutin{1, {202, 212}};
  EffectSlots subCutin{1, {222, 232}};
  EffectSlots mainMessage{1, {342, 352}};
  EffectSlots subMessage{1, {382, 392}};
};

class MinigameEffectScene : public EffectStepChain {
 public:
  using EffectStepChain::Describe;

 protected:
  /// Reads the pictures, waits for them, places them and plays the chain. Without a play it
  /// goes back.
  Routine Stage(std::shared_ptr<MinigameContainer> container);
  /// "1" is the main cut-in's line and "2" the sub cut-in's; anything else repeats the last.
  std::string FindVoice(const std::string& voice) override;
  void Leave() override;

  std::shared_ptr<MinigameContainer> _container;
  ResourceLoader _resourceLoader;

 private:
  Routine Start() override;
  void StartLoads();
  void PlacePictures();

  PlayEffectSlots _slots;
  std::string _lastVoice;
};

}  // namespace meridian::minigame
