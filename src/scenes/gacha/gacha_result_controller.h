/*
 * Declares the result screen of a draw. ChangeScene wraps the result in a SceneParam and enters
 * the scene; the reveal calls it when it ends, is left early or cannot be played.
 */
#pragma once

#include <memory>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class GachaSceneCommunicator;
class Text;
struct GachaResult;

namespace gacha {
class GachaResultViewController;
}

/// What a draw gave, with the buttons to draw the same gacha again.
class GachaResultController : public Component {
 public:
  struct SceneParam {
    // Shared ownership: the draw stays alive when the scene that handed it over is gone.
    std::shared_ptr<GachaResult> gachaResult;
  };

  static constexpr char VoiceSheetName[] = "VOICE_GACHA";

  static void ChangeScene(std::shared_ptr<GachaResult> gachaResult) {
    EnterScene("GachaResultScene", SceneParam{std::move(gachaResult)});
  }

  static void Describe(Schema<GachaResultController>& schema);

 private:
  Routine Start() override;
  void OnPressPresentButton();
  void OnPressStoryButton();
  void OnPressAnnounceBtn();

  Ref<Text> _gemFreeText;
  Ref<Text> _gemPurchasedText;
  Ref<Text> _goldText;
  Ref<Text> _medalText;
  Ref<gacha::GachaResultViewController> _resultOne;
  Ref<gacha::GachaResultViewController> _resultTen;
  Ref<GachaSceneCommunicator> _communicator;
  Template _announceEventModal;
  // Holds the draw for as long as the screen may need it, since its handlers take no arguments.
  std::shared_ptr<GachaResult> _gachaResult;
};

}  // namespace meridian
