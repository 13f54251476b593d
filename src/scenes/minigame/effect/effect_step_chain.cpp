/*
 * Plays a staging as one run of numbered steps spread over several animation objects, then calls
 * Leave. The end of an animation and a tap both lead to Advance, which claims the next number,
 * waits for a playing voice and starts the matching animation. Key frames send text back during
 * play, which starts effects and voices. PrepareAnimations has to run before BeginChain, because
 * it adds the listeners that carry the chain from step to step.
 */
#include "scenes/minigame/effect/effect_step_chain.h"

#include <numeric>

#include "core/screen.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "platform/animation/sprite_animation.h"
#include "platform/controls/button.h"
#include "platform/graphics/sprite.h"
#include "sound/mixer_sound_player.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {
namespace {

constexpr char kVoiceSheet[] = "VOICE_MINIGAME";
// Ends with its slash, unlike kVoiceSheet, to which StartVoice adds one.
constexpr char kEffectSheet[] = "BUILDIN_SE/";

/// Key frames may have been typed with curly quotes.
std::string StraightenQuotes(std::string text) {
  for (const std::string_view curly : {"\u201c", "\u201d"}) {
    // A curly quote takes several bytes in UTF-8 and the straight one a single byte, so the text
    // shrinks with each replacement. The search resumes at the same place, where the new quote no
    // longer matches.
    for (size_t at = text.find(curly); at != std::string::npos; at = text.find(curly, at)) {
      text.replace(at, curly.size(), "\"");
    }
  }
  return text;
}

}  // namespace

// `load` and `name` are taken by value because the routine can outlive the call that started it.
// `sprite` and `loaded` are plain pointers, so their owner has to live until the load ends. The
// mark is set after the sprite, whatever the load returned, so a waiter that sees it finds the
// sprite in place.
Routine LoadEffectPicture(std::function<Task<Sprite>(std::string)> load, std::string name,
                          Sprite* sprite, bool* loaded) {
  if (name.empty()) co_return;
  *sprite = co_await load(std::move(name));
  *loaded = true;
}

void EffectStepChain::Place(const EffectSlots& slots, const Sprite& sprite) {
  if (!sprite) return;
  if (slots.object < 0 || slots.object >= std::ssize(_animationObjects)) {
    LogWarning("The staging has no animation object {}", slots.object);
    return;
  }
  for (const int slot : slots.slots) {
    _animationObjects[slots.object]->SetSlotTexture(slot, sprite.GetTexture());
  }
}

void EffectStepChain::Describe(Schema<EffectStepChain>& schema) {
  using Self = EffectStepChain;
  schema.Field("_animationObjects", &Self::_animationObjects);
  schema.Field("_animationCounts", &Self::_animationCounts);
  schema.Optional("_stepSounds", &Self::_stepSounds);
  // The button and the music may be absent, hence the tests in BeginChain. Without a button only
  // the ends of animations move the chain on.
  schema.Optional("tapButton", &Self::tapButton);
  schema.Optional("_mixerSoundPlayer", &Self::_mixerSoundPlayer);
}

void EffectStepChain::PrepareAnimations() {
  for (const Ref<SpriteAnimation>& animation : _animationObjects) {
    animation->Stop();
    animation->Object().SetActive(false);
    animation->OnUserData.AddListener(this, &EffectStepChain::OnUserData);
    animation->OnPlayEnd.AddListener(this, [this] { StartRoutine(Advance()); });
  }
}

// Taps are taken only once the bars are gone and Reveal has been called, so an earlier tap can't
// skip a step. The last line takes the step number from 0 to 1.
Routine EffectStepChain::BeginChain() {
  co_await RemoveBars();
  Reveal();
  if (_mixerSoundPlayer) StartRoutine(_mixerSoundPlayer->PlayBgm());
  if (tapButton) tapButton->OnClick.AddListener(this, &EffectStepChain::OnTap);
  StartRoutine(Advance());
}

Routine EffectStepChain::Advance() {
  // The number is claimed before the wait. If step 2 ends while its voice plays, this call claims
  // 3 and waits; a tap then claims 4 and frees the voice, the waiting call sees that 3 is not 4
  // and stops, and step 4 plays.
  const int step = ++_currentAnimationPlayNum;
  co_await Until([this] { return !_playingVoice; });
  // A later tap has moved on already; its own advance plays the step it names.
  if (step != _currentAnimationPlayNum || _hasLeft) co_return;
  const int total = std::accumulate(_animationCounts.begin(), _animationCounts.end(), 0);
  if (step > total) {
    _hasLeft = true;
    Leave();
    co_return;
  }
  // Turns the running number into an object and an animation of it. With counts {2, 3}, step 4
  // passes the first object (0 + 2 < 4), so `before` is 2, `object` is 1 and animation 4 - 2 - 1 =
  // 1 plays, the second of that object. Step 6 exceeds the total of 5 and leaves above.
  int before = 0;
  size_t object = 0;
  while (object < _animationCounts.size() && before + _animationCounts[object] < step) {
    before += _animationCounts[object++];
  }
  for (const Ref<SpriteAnimation>& animation : _animationObjects) {
    animation->Stop();
    animation->Object().SetActive(false);
  }
  if (object >= _animationObjects.size()) {
    LogWarning("The staging counts more animations than it has objects");
    co_return;
  }
  const Ref<SpriteAnimation>& animation = _animationObjects[object];
  animation->Object().SetActive(true);
  animation->Play(step - before - 1, 1);
  // The list of sounds may be shorter than the chain; steps beyond it are silent.
  if (std::ssize(_stepSounds) >= step) PlaySoundEffect(_stepSounds[step - 1]);
}

void EffectStepChain::OnTap() {
  // Clearing the flag releases an Advance that is waiting. The voice itself is not stopped here
  // and may sound on into the next step.
  _playingVoice = false;
  StartRoutine(Advance());
}

void EffectStepChain::OnUserData(const std::string& text) {
  const auto cue = Json::TryParseObject(StraightenQuotes(text));
  if (!cue) {
    LogWarning("A key frame's text is no sound cue: {}", text);
    return;
  }
  PlaySoundEffect(cue->GetAsString("se"));
  // The key frame holds a short name, which the subclass turns into the cue to play.
  if (const std::string voice = cue->GetAsString("voice"); !voice.empty()) {
    StartVoice(FindVoice(voice));
  }
}

void EffectStepChain::PlaySoundEffect(const std::string& cue) {
  if (!cue.empty()) GetSound().Play(SoundChannelKind::Se, kEffectSheet + cue);
}

/// Only a voice that really plays holds the next step: an empty or unknown cue never ends.
void EffectStepChain::StartVoice(const std::string& cue) {
  GetSound().Stop(SoundChannelKind::Voice, true);
  _voiceListener.Dispose();
  _playingVoice = false;
  if (cue.empty()) return;
  const std::string sound = std::string(kVoiceSheet) + "/" + cue;
  if (!GetSound().IsSoundAvailable(sound)) {
    LogWarning("There is no voice {}", sound);
    return;
  }
  _voiceCode = cue;
  _voiceListener = GetSound().CompletionDelegate.AddListener(this, &EffectStepChain::OnVoiceEnd);
  GetSound().Play(SoundChannelKind::Voice, sound);
  // Asks the player instead of assuming true, so a voice that did not start leaves the chain free
  // to go on.
  _playingVoice = GetSound().IsPlaying(SoundChannelKind::Voice, sound);
}

void EffectStepChain::OnVoiceEnd(const std::string& cue) {
  // Compared with the bare cue, without the sheet's name, so that the end of some other sound
  // doesn't release the step.
  if (cue != _voiceCode) return;
  _voiceListener.Dispose();
  _playingVoice = false;
}

void EffectStepChain::OnDestroy() {
  // The listener goes first, so that stopping the voice can't call back into a component that is
  // being destroyed.
  _voiceListener.Dispose();
  GetSound().Stop(SoundChannelKind::Se, true);
  GetSound().Stop(SoundChannelKind::Voice, true);
}

}  // namespace meridian
