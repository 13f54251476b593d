/*
 * Turns a "SHEET/CUE" request into a cue on one of the channels of its kind. `GetSound()` finds or
 * makes the service, and `Awake()` loads the built-in sheets and creates the channels. `Play()`
 * checks the name against the loaded sheets, picks a channel and passes it the cue with the volume
 * now in force. When the cue ends or is stopped, the channel reports back and `CompletionDelegate`
 * passes the cue's name on. The sheets themselves live in the shared `MixerSoundSetting`.
 */
#include "sound/mixer_sound_sub_system.h"

#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "resources/binders.h"
#include "sound/mixer_sound_channel.h"

namespace meridian {
namespace {

constexpr int NumBgmChannels = 1;
constexpr int kSeChannels = 2;
constexpr int kVoiceChannels = 2;

struct CurrentSound {
  Ref<MixerSoundSubSystem> service;
};

}  // namespace

MERIDIAN_COMPONENT(MixerSoundSubSystem);

MixerSoundSubSystem& GetSound() {
  const CurrentSound& current = Service<CurrentSound>();
  if (!current.service) {
    const Ref<GameObject> object = GameObject::Create("Sound");
    object->KeepAcrossScenes();
    // `Awake()` has to store the new component in `CurrentSound` before this call returns, because
    // the last line dereferences it.
    object->AddComponent<MixerSoundSubSystem>();
  }
  return *current.service;
}

void MixerSoundSubSystem::Describe(Schema<MixerSoundSubSystem>& schema) {
  schema.Field("MixerFilePathInStreemingAssets", &MixerSoundSubSystem::_soundFolder);
  schema.Field("BuildInCueSheetNames", &MixerSoundSubSystem::_buildInCueSheetNames);
}

// Set up at creation, so that not even the very first request is lost.
void MixerSoundSubSystem::Awake() {
  Service<CurrentSound>().service = this;
  // Must precede the loop, or each sheet would be refused as `NotInitialized`.
  Service<MixerSoundSetting>().Initialize(_soundFolder);
  for (const std::string& name : _buildInCueSheetNames) {
    const AddCueSheetStatus status = AddCueSheet(name);
    // A sheet that fails costs only its own cues: the loop goes on and the service still starts.
    if (status != AddCueSheetStatus::Success) {
      LogWarning("AddCueSheet AddCueSheetStatus = {}", NameOf(status));
    }
  }
  AddChannels(SoundChannelKind::Bgm, "Bgm", NumBgmChannels);
  AddChannels(SoundChannelKind::Se, "Se", kSeChannels);
  AddChannels(SoundChannelKind::Voice, "Voice", kVoiceChannels);
  _initialized = true;
}

void MixerSoundSubSystem::AddChannels(SoundChannelKind kind, std::string_view name, int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<GameObject> object = GameObject::Create(fmt::format("{}{}", name, i), Object());
    // The kind's number is the index, so `_channels` needs a slot for each kind: Bgm 0, Voice 1,
    // Se 2.
    _channels[static_cast<int>(kind)].push_back(object->AddComponent<MixerSoundChannel>());
  }
}

SoundVolumeBase& MixerSoundSubSystem::GetVolume() {
  // Made on first use, when it takes its copy of the saved levels.
  if (!_volume) _volume = std::make_unique<MixerSoundVolume>(*this);
  return *_volume;
}

void MixerSoundSubSystem::Play(SoundChannelKind kind, const std::string& sourceName, bool doLoop,
                               std::optional<SoundFadeSetting> fadeSetting) {
  const Option<MixerCueInfo> cue = MixerSourceMap::Find(sourceName);
  const Ref<MixerSoundChannel> channel = FindSoundSource(kind);
  if (!cue || !channel) return;
  // Checked before any channel is stopped, so a request for an unknown cue leaves the current
  // sound alone.
  if (!Service<MixerSoundSetting>().Exists(*cue)) {
    LogError("The cue [{}] is not registered", sourceName);
    return;
  }
  // The new loop and fade settings are dropped along with the request. Effects and voices skip
  // this test, so the same cue can overlap itself.
  if (kind == SoundChannelKind::Bgm && FindPlaying(kind, sourceName)) return;
  channel->Stop(false);
  // A cue started while muted still plays, at volume 0, and becomes audible when unmuting sends
  // the levels to the channels.
  const float volume = GetVolume().IsMute() ? 0.0f : GetVolume().GetVolume(kind);
  channel->Play(*cue, doLoop, volume, fadeSetting,
                {this, [this](const std::string& cueName) { CompletionDelegate.Invoke(cueName); }});
}

// A stopped channel turns to its other source at once, so a cue already fading out no longer
// counts as playing. Even an immediate stop does not cut that fade short.
void MixerSoundSubSystem::Stop(SoundChannelKind kind, bool stopImmediately) {
  for (const auto& channel : ChannelsOf(kind)) {
    if (channel->IsPlaying()) channel->Stop(stopImmediately);
  }
}

void MixerSoundSubSystem::Stop(SoundChannelKind kind, const std::string& sourceName,
                               bool stopImmediately) {
  if (const auto channel = FindPlaying(kind, sourceName)) channel->Stop(stopImmediately);
}

void MixerSoundSubSystem::StopLoop(SoundChannelKind kind, bool stopImmediately) {
  for (const auto& channel : ChannelsOf(kind)) {
    if (channel->IsPlaying() && channel->IsLooping()) channel->Stop(stopImmediately);
  }
}

void MixerSoundSubSystem::Pause(SoundChannelKind kind, bool paused) {
  // Reaches each channel's current source, but not a cue that is fading out on the other one.
  for (const auto& channel : ChannelsOf(kind)) channel->Pause(paused);
}

void MixerSoundSubSystem::Mute(bool setMute) { GetVolume().SetMute(setMute); }

bool MixerSoundSubSystem::IsPlaying(SoundChannelKind kind) const {
  return std::ranges::any_of(ChannelsOf(kind), &MixerSoundChannel::IsPlaying);
}

bool MixerSoundSubSystem::IsPlaying(SoundChannelKind kind, const std::string& soundName) const {
  return FindPlaying(kind, soundName) != nullptr;
}

bool MixerSoundSubSystem::IsSoundAvailable(const std::string& soundName) const {
  const Option<MixerCueInfo> cue = MixerSourceMap::Find(soundName);
  return cue && Service<MixerSoundSetting>().Exists(*cue);
}

void MixerSoundSubSystem::SetVolume(SoundChannelKind kind, float volume) {
  for (const auto& channel : ChannelsOf(kind)) channel->SetVolume(volume);
}

AddCueSheetStatus MixerSoundSubSystem::AddCueSheet(const std::string& cueSheetName) {
  return Service<MixerSoundSetting>().AddCueSheet(cueSheetName);
}

AddCueSheetStatus MixerSoundSubSystem::AddCueSheet(const std::string& cueSheetName,
                                                   const std::shared_ptr<BaseBinder>& binder) {
  // A null binder fails this cast too and is refused in the same way.
  const auto* packed = dynamic_cast<const ArchiveBinder*>(binder.get());
  if (!packed) {
    LogError("The cue sheet \"{}\" needs a packed package", cueSheetName);
    return AddCueSheetStatus::AcbFileNotFound;
  }
  const ArchiveFileSystem& files = packed->GetArchiveFsBinder();
  // A package without archives falls back to the built-in folder.
  if (files.archives.empty()) return AddCueSheet(cueSheetName);
  return Service<MixerSoundSetting>().AddCueSheet(
      cueSheetName,
      [files](const std::string& fileName, FilePart part) { return files.Read(fileName, part); });
}

void MixerSoundSubSystem::RemoveCueSheet(const std::string& cueSheetName) {
  Service<MixerSoundSetting>().RemoveCueSheet(cueSheetName);
}

void MixerSoundSubSystem::RemoveAllCueSheet() { Service<MixerSoundSetting>().RemoveAllCueSheet(); }

Subscription MixerSoundSubSystem::ReplaceCompletionListener(CompletionListener listener) {
  // Drops the listeners of all other users as well, not just an earlier one set here.
  CompletionDelegate.RemoveAllListeners();
  return CompletionDelegate.AddListener(std::move(listener));
}

const MixerSoundSubSystem::Channels& MixerSoundSubSystem::ChannelsOf(SoundChannelKind kind) const {
  return _channels.at(static_cast<int>(kind));
}

// Prefers a free channel; when all are busy, takes the one whose cue started first. With effects
// started at 3.0 and 5.0 seconds, the channel from 3.0 is given up. Null only if the kind has no
// channels.
Ref<MixerSoundChannel> MixerSoundSubSystem::FindSoundSource(SoundChannelKind kind) const {
  Ref<MixerSoundChannel> oldest;
  for (const auto& channel : ChannelsOf(kind)) {
    if (!channel->IsPlaying()) return channel;
    if (!oldest || channel->GetLastPlayTime() < oldest->GetLastPlayTime()) oldest = channel;
  }
  return oldest;
}

Ref<MixerSoundChannel> MixerSoundSubSystem::FindPlaying(SoundChannelKind kind,
                                                        const std::string& sourceName) const {
  const Option<MixerCueInfo> cue = MixerSourceMap::Find(sourceName);
  if (!cue) return {};
  for (const auto& channel : ChannelsOf(kind)) {
    // Only the cue part is compared, so "A/2001" also finds "B/2001" playing on a channel of this
    // kind.
    if (channel->IsPlaying() && channel->GetMixerCueInfo().Cue == cue->Cue) return channel;
  }
  return {};
}

}  // namespace meridian
