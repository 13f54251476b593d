#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "sound/mixer_sound_setting.h"
#include "sound/sound_sub_system.h"
#include "sound/sound_volume.h"

namespace meridian {

class BaseBinder;
class MixerSoundChannel;

/// The application's sound service: one music channel, two for effects and two for voices.
class MixerSoundSubSystem : public Component, public ISoundSubSystem {
 public:
  using CompletionListener = Callback<const std::string&>;

  static void Describe(Schema<MixerSoundSubSystem>& schema);

  bool IsInitialized() const { return _initialized; }

  SoundVolumeBase& GetVolume() override;
  void Play(SoundChannelKind kind, const std::string& sourceName, bool doLoop = false,
            std::optional<SoundFadeSetting> fadeSetting = {}) override;
  void Stop(SoundChannelKind kind, bool stopImmediately = false) override;
  void Stop(SoundChannelKind kind, const std::string& sourceName, bool stopImmediately) override;
  void StopLoop(SoundChannelKind kind, bool stopImmediately) override;
  void Pause(SoundChannelKind kind, bool paused) override;
  void Mute(bool setMute) override;
  bool IsPlaying(SoundChannelKind kind) const override;
  bool IsPlaying(SoundChannelKind kind, const std::string& soundName) const override;
  bool IsSoundAvailable(const std::string& soundName) const override;

  /// Reaches the cues that are playing, but not those that are fading out.
  void SetVolume(SoundChannelKind kind, float volume);

  /// From the built-in files.
  AddCueSheetStatus AddCueSheet(const std::string& cueSheetName);
  /// From a packed package; any other binder is refused.
  AddCueSheetStatus AddCueSheet(const std::string& cueSheetName,
                                const std::shared_ptr<BaseBinder>& binder);
  void RemoveCueSheet(const std::string& cueSheetName);
  void RemoveAllCueSheet();

  /// Tells the cue part of a name ("2001") once for each played cue, when it ends or is stopped.
  /// `AddListener` adds a listener and its `Subscription` removes it.
  Event<const std::string&> CompletionDelegate;
  /// Makes `listener` the only one.
  Subscription ReplaceCompletionListener(CompletionListener listener);

 private:
  using Channels = std::vector<Ref<MixerSoundChannel>>;

  void Awake() override;
  void AddChannels(SoundChannelKind kind, std::string_view name, int count);
  const Channels& ChannelsOf(SoundChannelKind kind) const;
  Ref<MixerSoundChannel> FindSoundSource(SoundChannelKind kind) const;
  Ref<MixerSoundChannel> FindPlaying(SoundChannelKind kind, const std::string& sourceName) const;

  std::string _soundFolder = "Sounds";
  std::vector<std::string> _buildInCueSheetNames{"BUILDIN_SE", "BUILDIN_BGM", "BUILDIN_VOICE"};
  std::array<Channels, 3> _channels;
  std::unique_ptr<MixerSoundVolume> _volume;
  bool _initialized = false;
};

/// The run's sound service. Unless a template has brought one, it is made on first use.
MixerSoundSubSystem& GetSound();

}  // namespace meridian
