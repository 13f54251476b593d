#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"

// The staging of a play: a chain of sprite animations that a tap or a voice's end moves on, then
// the way to the result. The lesson, the secret date and the events' mini-games each give only
// their pictures, their voices and their result scene.
namespace meridian {

class Button;
class MixerSoundPlayer;
class Sprite;
class SpriteAnimation;

/// Where a picture goes: one animation object and the texture slots of it that show the picture.
struct EffectSlots {
  int object = 0;
  std::vector<int> slots;
};

/// Reads a picture with `load` into `sprite` and marks it loaded. An empty name reads nothing and
/// leaves the mark as it is, which an empty name has set already.
Routine LoadEffectPicture(std::function<Task<Sprite>(std::string)> load, std::string name,
                          Sprite* sprite, bool* loaded);

/// The template gives the animation objects, how many animations of each the chain plays, a
/// sound effect for each step (optional, entries may be empty), the tap button and the music.
class EffectStepChain : public Component {
 public:
  static void Describe(Schema<EffectStepChain>& schema);
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<EffectStepChain>();
  }

  /// The number of the step being played, from 1.
  int GetCurrentStep() const { return _currentAnimationPlayNum; }
  bool IsWaitingForVoice() const { return _playingVoice; }

 protected:
  /// Each plays once and then moves the chain on; key frames' texts may start sounds.
  void PrepareAnimations();
  /// Removes the bars, fades in, starts the music and the first step, and takes taps.
  Routine BeginChain();
  /// The cue of `VOICE_MINIGAME` that a key frame's "voice" names; empty plays nothing.
  virtual std::string FindVoice(const std::string& voice) = 0;
  /// Goes to the result; the chain calls it once.
  virtual void Leave() = 0;
  /// Puts the picture into the slots; no picture, or an object that the staging lacks, places
  /// nothing.
  void Place(const EffectSlots& slots, const Sprite& sprite);
  const std::vector<Ref<SpriteAnimation>>& GetAnimations() const { return _animationObjects; }
  void OnDestroy() override;

 private:
  Routine Advance();
  void OnTap();
  void OnUserData(const std::string& text);
  void PlaySoundEffect(const std::string& cue);
  void StartVoice(const std::string& cue);
  void OnVoiceEnd(const std::string& cue);

  std::vector<Ref<SpriteAnimation>> _animationObjects;
  std::vector<int> _animationCounts;
  std::vector<std::string> _stepSounds;
  Ref<Button> tapButton;
  Ref<MixerSoundPlayer> _mixerSoundPlayer;

  int _currentAnimationPlayNum = 0;
  bool _playingVoice = false;
  bool _hasLeft = false;
  std::string _voiceCode;
  Subscription _voiceListener;
};

}  // namespace meridian
