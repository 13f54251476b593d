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
/// until one of its cues is heard.
class CueSheet {
 public:
  /// Gives the bytes of a file beside the sheet, or nothing.
  using FileReader = std::function<std::optional<std::string>(const std::string& fileName)>;

  struct Cue {
    std::size_t offset = 0;
    std::size_t size = 0;
    double seconds = 0.0;
  };

  /// Null when the index is missing or is not one.
  static std::shared_ptr<CueSheet> Load(const std::string& name, FileReader read);

  const Cue* Find(const std::string& cueName) const;
  /// The cue's encoded sound; null when the wave bank is missing or too short.
  MediaBytes ReadSound(const Cue& cue);

 private:
  std::string _name;
  FileReader _read;
  std::map<std::string, Cue> _cues;
  std::optional<std::string> _waveBank;
};

}  // namespace meridian
