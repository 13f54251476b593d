#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/stream_decoder.h"

namespace meridian {

/// A bank of named sounds: an index and a wave bank (docs/sound.md). The wave bank is not read
/// until one of its cues is heard, and then by the thread that mixes.
class CueSheet {
 public:
  /// Gives the bytes of a file beside the sheet, or nothing. It must be safe on any thread.
  using FileReader = std::function<std::optional<std::string>(const std::string& fileName)>;

  struct Cue {
    std::size_t offset = 0;
    std::size_t size = 0;
    double seconds = 0.0;
  };

  /// Null when the index is missing or is not one.
  static std::shared_ptr<CueSheet> Load(const std::string& name, FileReader read);

  const Cue* Find(const std::string& cueName) const;
  /// Gives the cue's encoded sound, on any thread; null when the wave bank is missing or too short.
  /// The first call reads the wave bank, which the sheet then keeps.
  std::function<MediaBytes()> ReadSoundLater(const Cue& cue) const;

 private:
  struct WaveBank;

  std::map<std::string, Cue> _cues;
  std::shared_ptr<WaveBank> _waveBank;
};

}  // namespace meridian
