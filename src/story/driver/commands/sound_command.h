#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/easing.h"
#include "sound/sound_sub_system.h"
#include "story/driver/novel_command.h"

namespace meridian::story {

/// How a sound fades, held by value. `SoundEffect` makes one.
class ISoundEffect {
 public:
  explicit ISoundEffect(std::optional<SoundFadeSetting> setting) : _setting(setting) {}

  /// Empty for no fade.
  std::optional<SoundFadeSetting> FindEffect() const { return _setting; }

 private:
  std::optional<SoundFadeSetting> _setting;
};

namespace SoundEffect {

ISoundEffect FadeIn(float fadeInSeconds);
ISoundEffect FadeInOut(float fadeInSeconds, float fadeOutSeconds);
ISoundEffect FadeOut(float fadeOutSeconds);
ISoundEffect NoEffect();

}  // namespace SoundEffect

/// Starts or stops a sound. Only a delayed start lasts; it runs in parallel, and a tap hastens it.
class SoundCommand : public INovelCommand {
 public:
  /// Seconds of the fade-out that stands in for a missing effect.
  static constexpr float StopSpeed = 0.2f;

  static CommandPtr Play(SoundChannelKind kind, std::string sourceName,
                         std::optional<ISoundEffect> effect = {}, float delay = 0,
                         bool willLoop = false);
  /// An empty name stops the whole channel.
  static CommandPtr Stop(SoundChannelKind kind, std::string sourceName = {},
                         std::optional<ISoundEffect> effect = {});

  /// Plays.
  SoundCommand(SoundChannelKind kind, std::string sourceName, ISoundEffect effect, float delay,
               bool willLoop);
  /// Stops.
  SoundCommand(SoundChannelKind kind, std::string sourceName, ISoundEffect effect);

  bool IsAsync() const override { return _isDelayed; }
  bool IsBusy() const override { return _isBusy; }
  bool IsFlushable() const override { return _isDelayed; }
  void Update(NovelContext& context) override;
  void Flush(NovelContext& context) override;

 private:
  enum class Mode { Play, Stop };

  void SetSoundToSubSystem(NovelContext& context, const ISoundEffect& effect);
  void PlaySound(NovelContext& context, const ISoundEffect& effect) const;
  void StopSound(NovelContext& context, const ISoundEffect& effect) const;

  Mode _mode;
  SoundChannelKind _kind;
  std::string _sourceName;
  ISoundEffect _effect;
  DurationFunction _delay;
  bool _willLoop = false;
  bool _isDelayed = false;
  bool _isBusy = true;
};

}  // namespace meridian::story
