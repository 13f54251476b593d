/*
 * Mixes the playing tracks into one interleaved stereo float stream, which SDL's audio thread
 * pulls through a callback into `Render`. The game's calls change entries of the track map under
 * the mutex that `Render` holds for a whole buffer, so a change is heard from the next buffer on.
 * `Stop` usually just turns a track's fade downwards, and `Render` erases the track once it is
 * silent or its decoder runs out. Opening the device comes with a temporary redirection of the
 * standard error, so that library messages can be logged after the game's own.
 */
#include "platform/media/audio_mixer.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/log.h"
#include "platform/media/ffmpeg.h"

namespace meridian {
namespace {

// At 32000 frames a second, 1024 frames are 32 ms of sound per callback.
constexpr int kDeviceBufferFrames = 1024;
// Even an immediate stop takes this long, or the cut would click.
constexpr float kShortestFadeOut = 0.004f;

void FillDeviceBuffer(void* mixer, Uint8* buffer, int size) {
  // SDL counts in bytes: 1024 frames of two 4-byte floats arrive as 8192 and are passed on as 2048
  // samples.
  static_cast<AudioMixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

/// Holds back what the sound libraries print on the standard error while the device opens, so
/// that the game's own sentence comes first and their details after it.
class HeldBackErrors {
 public:
  // Swaps the descriptor rather than the stream, so that text which libraries write straight to it
  // is caught too. If the temporary file or the copy fails, `_saved` stays -1 and nothing is
  // redirected.
  HeldBackErrors() {
    _file = std::tmpfile();
    _saved = _file ? dup(STDERR_FILENO) : -1;
    if (_saved < 0) return;
    std::fflush(stderr);
    dup2(fileno(_file), STDERR_FILENO);
  }
  ~HeldBackErrors() {
    Release();
    if (_file) std::fclose(_file);
  }
  HeldBackErrors(const HeldBackErrors&) = delete;
  HeldBackErrors& operator=(const HeldBackErrors&) = delete;

  /// Gives the standard error back and answers what was held back.
  std::string Release() {
    if (_saved < 0) return {};
    // Text still buffered in `stderr` must reach the file before the descriptor is switched back.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    _saved = -1;
    std::string text;
    // The redirected descriptor shares its file offset with `_file`, which therefore stands at the
    // end of what was written.
    std::rewind(_file);
    char buffer[512];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, _file)) > 0;) {
      text.append(buffer, read);
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

 private:
  std::FILE* _file = nullptr;
  int _saved = -1;
};

}  // namespace

AudioMixer::~AudioMixer() {
  // After a failed opening `_device` is 0 and `OpenDevice` has already given the subsystem back.
  // Closing the device waits for its callback to finish, so the tracks are destroyed when no
  // thread mixes them.
  if (_device == 0) return;
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::OpenDevice() {
  if (_device != 0) return true;
  PreloadFfmpeg();
  SDL_AudioSpec format{};
  format.freq = kMixRate;
  format.format = AUDIO_F32SYS;
  format.channels = kMixChannels;
  format.samples = kDeviceBufferFrames;
  format.callback = &FillDeviceBuffer;
  format.userdata = this;
  HeldBackErrors libraryErrors;
  const bool available = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no changes makes SDL convert for the hardware, so the callback gets the format asked
  // for above.
  if (available) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  const std::string details = libraryErrors.Release();
  if (_device == 0) {
    LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
    if (!details.empty()) LogInfo("The sound library said:\n{}", details);
    if (available) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (!details.empty()) LogInfo("The sound library said:\n{}", details);
  // SDL opens a device paused; the callbacks begin here.
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

AudioMixer::TrackId AudioMixer::Start(std::unique_ptr<AudioDecoder> decoder, float volume,
                                      float fadeInSeconds) {
  const std::lock_guard lock(_mutex);
  // Counting up before use makes the first id 1, so none equals `kNoTrack`, and an id left from a
  // finished track finds nothing.
  Track& track = _tracks[++_lastId];
  track.decoder = std::move(decoder);
  track.volume = volume;
  if (fadeInSeconds > 0.0f) {
    track.fade = 0.0f;
    // A fade-in of 0.5 s takes 16000 frames, so each adds 1/16000.
    track.fadeStep = 1.0f / (fadeInSeconds * kMixRate);
  }
  return _lastId;
}

void AudioMixer::Stop(TrackId id, float fadeOutSeconds) {
  const std::lock_guard lock(_mutex);
  const auto found = _tracks.find(id);
  if (found == _tracks.end()) return;
  Track& track = found->second;
  // A paused track is not mixed, so its fade would never move and the track would stay in the map;
  // one at zero is already silent.
  if (track.paused || track.fade <= 0.0f) {
    _tracks.erase(found);
    return;
  }
  // The step starts from the present fade, so stopping in the middle of a fade-in makes no jump.
  // With a fade of 0.5 and a fade-out of 0 s, it is -0.5 / 128, since 0.004 s are 128 frames.
  track.fadeStep = -track.fade / (std::max(fadeOutSeconds, kShortestFadeOut) * kMixRate);
}

void AudioMixer::SetVolume(TrackId id, float volume) {
  const std::lock_guard lock(_mutex);
  if (const auto found = _tracks.find(id); found != _tracks.end()) found->second.volume = volume;
}

void AudioMixer::SetPaused(TrackId id, bool paused) {
  const std::lock_guard lock(_mutex);
  if (const auto found = _tracks.find(id); found != _tracks.end()) found->second.paused = paused;
}

void AudioMixer::Render(std::span<float> samples) {
  const std::lock_guard lock(_mutex);
  std::ranges::fill(samples, 0.0f);
  for (auto entry = _tracks.begin(); entry != _tracks.end();) {
    // A paused track is kept without being read, so its decoder holds its place.
    const bool goesOn = entry->second.paused || MixTrack(entry->second, samples);
    entry = goesOn ? std::next(entry) : _tracks.erase(entry);
  }
  // Tracks add up beyond the range: 0.8 and 0.7 give 1.5, cut to 1 after all of them are summed.
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool AudioMixer::MixTrack(Track& track, std::span<float> samples) {
  _scratch.resize(samples.size());
  // `_scratch` serves one track after another, which the lock in `Render` allows. A short count
  // still has its samples mixed before the track is dropped.
  const std::size_t count = track.decoder->Read(_scratch);
  for (std::size_t i = 0; i + 1 < count; i += kMixChannels) {
    track.fade = std::clamp(track.fade + track.fadeStep, 0.0f, 1.0f);
    const float gain = track.fade * track.volume;
    samples[i] += _scratch[i] * gain;
    samples[i + 1] += _scratch[i + 1] * gain;
  }
  // The sign of the step tells a finished fade-out from a fade-in that is still at zero.
  const bool fadedOut = track.fadeStep < 0.0f && track.fade <= 0.0f;
  return count == samples.size() && !fadedOut;
}

}  // namespace meridian
