/*
 * Builds fade settings and starts or stops sounds through the context's SoundSystem. The factories
 * fill in a missing effect, and the constructor used fixes the mode. Update runs down the delay
 * and Flush cuts it short; both end in SetSoundToSubSystem, which clears _isBusy, so a command
 * acts at most once.
 */
#include "story/driver/commands/sound_command.h"

#include "foundation/floats.h"
#include "platform/scene/engine.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

namespace {

// Drops the fraction: 0.25 seconds gives 250, while 0.0015 seconds gives 1.
int ToMilliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace

ISoundEffect SoundEffect::FadeIn(float fadeInSeconds) {
  return ISoundEffect(SoundFadeSetting{SoundFadeKind::FadeInOnly, ToMilliseconds(fadeInSeconds)});
}

ISoundEffect SoundEffect::FadeInOut(float fadeInSeconds, float fadeOutSeconds) {
  return ISoundEffect(SoundFadeSetting{SoundFadeKind::FadeInOut, ToMilliseconds(fadeInSeconds),
                                       ToMilliseconds(fadeOutSeconds)});
}

ISoundEffect SoundEffect::FadeOut(float fadeOutSeconds) {
  // The 0 fills the fade-in place, so that the given time lands in the fade-out place.
  return ISoundEffect(
      SoundFadeSetting{SoundFadeKind::FadeOutOnly, 0, ToMilliseconds(fadeOutSeconds)});
}

ISoundEffect SoundEffect::NoEffect() { return ISoundEffect(std::nullopt); }

// Leaving the effect out is not the same as passing NoEffect(): the first sends a fade-out of 200
// milliseconds with the sound, the second sends no fade at all.
CommandPtr SoundCommand::Play(SoundChannelKind kind, std::string sourceName,
                              std::optional<ISoundEffect> effect, float delay, bool willLoop) {
  return std::make_unique<SoundCommand>(kind, std::move(sourceName),
                                        effect.value_or(SoundEffect::FadeOut(StopSpeed)), delay,
                                        willLoop);
}

CommandPtr SoundCommand::Stop(SoundChannelKind kind, std::string sourceName,
                              std::optional<ISoundEffect> effect) {
  return std::make_unique<SoundCommand>(kind, std::move(sourceName),
                                        effect.value_or(SoundEffect::FadeOut(StopSpeed)));
}

// _isDelayed is settled here and does not change as the delay runs down, so IsAsync and
// IsFlushable give the same answer for the command's whole life.
SoundCommand::SoundCommand(SoundChannelKind kind, std::string sourceName, ISoundEffect effect,
                           float delay, bool willLoop)
    : _mode(Mode::Play),
      _kind(kind),
      _sourceName(std::move(sourceName)),
      _effect(effect),
      _delay(delay),
      _willLoop(willLoop),
      _isDelayed(!IsZero(delay)) {}

// Leaves _isDelayed false, so a stop is neither async nor flushable.
SoundCommand::SoundCommand(SoundChannelKind kind, std::string sourceName, ISoundEffect effect)
    : _mode(Mode::Stop), _kind(kind), _sourceName(std::move(sourceName)), _effect(effect) {}

void SoundCommand::Update(NovelContext& context) {
  if (!_isBusy) return;
  // The command loop calls Update in the frame that starts the command, so that frame's time
  // already counts towards the delay.
  _delay.Update(Time::Delta());
  if (_delay.IsFinished()) SetSoundToSubSystem(context, _effect);
}

// Skips both the remaining delay and the fade.
void SoundCommand::Flush(NovelContext& context) {
  if (_isBusy) SetSoundToSubSystem(context, SoundEffect::NoEffect());
}

void SoundCommand::SetSoundToSubSystem(NovelContext& context, const ISoundEffect& effect) {
  _isBusy = false;
  if (_mode == Mode::Play) {
    PlaySound(context, effect);
  } else {
    StopSound(context, effect);
  }
}

void SoundCommand::PlaySound(NovelContext& context, const ISoundEffect& effect) const {
  context.SoundSystem->Play(_kind, _sourceName, _willLoop, effect.FindEffect());
  // Comes with the sound itself, so a delayed voice does not show its icon early.
  if (_kind == SoundChannelKind::Voice) context.GetUiController().ShowVoiceIcon(_sourceName);
}

void SoundCommand::StopSound(NovelContext& context, const ISoundEffect& effect) const {
  // Only the presence of a fade matters here: FadeOut(0.2f) and FadeOut(2) both pass false, and
  // NoEffect() passes true.
  const bool immediately = !effect.FindEffect();
  if (_sourceName.empty()) {
    context.SoundSystem->Stop(_kind, immediately);
  } else {
    context.SoundSystem->Stop(_kind, _sourceName, immediately);
  }
}

}  // namespace meridian::story
