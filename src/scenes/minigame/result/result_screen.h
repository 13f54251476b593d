#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"

// What a play earned: gold and points before and after, the staging's last words over the
// partner's card, the voice and the jingle, and the way on. The lesson and the secret date, and
// later the events' mini-games, show theirs through this one screen.
namespace meridian {

class Button;
class ExcellentCountController;
class Image;
class MixerSoundPlayer;
class Text;

struct ResultShow {
  /// The next button leads to the secret date rather than the lesson.
  bool toBonus = false;
  std::string resultText;
  int64_t afterGold = 0;
  int64_t addGold = 0;
  int64_t afterPoints = 0;
  int64_t addPoints = 0;
  /// A built-in sprite; empty shows none.
  std::string titleSprite;
  /// The crowns after the play, for a screen that shows them.
  std::optional<int64_t> crowns;
  std::function<bool()> isCardLoaded;
  std::function<Sprite()> card;
  std::string voiceSheet;
  std::string voiceCode;
  /// Of "BUILDIN_SE"; the music starts when it ends.
  std::string jingleCode;
  /// Shows the item notice.
  bool grantsItem = false;
  /// Asks what the play earned for the running collect event, and announces it.
  bool reportsCollectItems = false;
  /// The server's time of the play, which decides the event and its fever ribbons.
  int64_t timestamp = 0;
};

class ResultScreen : public Component {
 public:
  static void Describe(Schema<ResultScreen>& schema);
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<ResultScreen>();
  }

  /// Both next buttons.
  virtual void OnButtonNextScene() = 0;

 protected:
  /// Fills the screen, waits for the card, fades in and starts the sounds.
  Routine Present(ResultShow show);
  void OnDestroy() override;

 private:
  /// False when a notice is leading back to the title.
  Task<bool> ShowCollectEvent(bool reportsItems, int64_t timestamp);
  void OnJingleEnd(const std::string& cue);

  Ref<GameObject> _minigameButton;
  Ref<GameObject> _bonusMinigameButton;
  Ref<Text> _beforeGoldAmountText;
  Ref<Text> _afterGoldAmountText;
  Ref<Text> _beforeMinigamePointText;
  Ref<Text> _afterMinigamePointText;
  Ref<Image> _resultMessageImage;
  Ref<Image> _resultBGImage;
  Ref<Text> _resultMessageText;
  Ref<ExcellentCountController> _excellentCountController;
  Ref<MixerSoundPlayer> _mixerSoundPlayer;
  Template _grantBonusModal;

  std::string _seCode;
  Subscription _jingleListener;
};

}  // namespace meridian
