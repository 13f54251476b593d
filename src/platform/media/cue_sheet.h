#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/files.h"
#include "platform/media/stream_decoder.h"

namespace meridian {

/// A bank of named sounds: an index and a wave bank (docs/sound.md). Of the wave bank, only the
/// cues that are heard are read, by the thread that mixes.
class CueSheet {
 public:
  /// Gives some of the bytes of a file beside the sheet, or nothing. It must be safe on any thread.
  using FileReader =
      std::function<std::optional<std::string>(const std::string& fileName, FilePart part)>;

  struct Cue {
    std::size_t offset = 0;
    std::size_t size = 0;
    double seconds = 0.0;
  };

  /// Null when the index is missing or is not one.
  static std::shared_ptr<CueSheet> Load(const std::string& name, FileReader read);

  const Cue* Find(const std::string& cueName) const;
  /// Gives the cue's encoded sound, on any thread; null when the wave bank is missing or too short.
  std::function<MediaBytes()> ReadSoundLater(const Cue& cue) const;

 private:
  std::string _name;
  FileReader _read;
  std::map<std::string, Cue> _cues;
};

}  // namespace meridian
