/*
 * Turns a text index into a map of cues, each a byte range of the wave bank with its length in
 * seconds. `Load` reads the index alone; the bytes of a cue are read when the function from
 * `ReadSoundLater` is called.
 */
#include "platform/media/cue_sheet.h"

#include <sstream>

#include "foundation/log.h"

namespace meridian {
namespace {

constexpr std::string_view kSignature = "meridian-cues 1";
constexpr const char* kIndexSuffix = ".acb";
constexpr const char* kWaveBankSuffix = ".awb";
// Screens wait for cues to end, so an absurd length must not be believed.
constexpr double kLongestCue = 3600.0;

}  // namespace

std::shared_ptr<CueSheet> CueSheet::Load(const std::string& name, FileReader read) {
  std::istringstream index(read(name + kIndexSuffix, FilePart{}).value_or(""));
  std::string line;
  // A missing index has become empty text, so it fails here just as a wrong signature does.
  if (!std::getline(index, line) || line != kSignature) return nullptr;

  auto sheet = std::make_shared<CueSheet>();
  sheet->_name = name;
  sheet->_read = std::move(read);
  int skipped = 0;
  while (std::getline(index, line)) {
    std::istringstream fields(line);
    std::string cueName;
    Cue cue;
    fields >> cueName >> cue.offset >> cue.size >> cue.seconds;
    // A line such as "bell 4096 2048 1.5" passes; a missing or malformed number fails the stream.
    // Of two lines with the same name, `emplace` keeps the first.
    if (fields && cue.seconds >= 0.0 && cue.seconds <= kLongestCue) {
      sheet->_cues.emplace(cueName, cue);
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) LogError("Cue sheet {}: skipped {} unreadable lines", name, skipped);
  return sheet;
}

const CueSheet::Cue* CueSheet::Find(const std::string& cueName) const {
  const auto found = _cues.find(cueName);
  return found == _cues.end() ? nullptr : &found->second;
}

std::function<MediaBytes()> CueSheet::ReadSoundLater(const Cue& cue) const {
  // The function holds copies of the reader, the file name and the cue, so it may outlive the
  // sheet.
  return [read = _read, file = _name + kWaveBankSuffix, cue]() -> MediaBytes {
    std::optional<std::string> sound = read(file, {cue.offset, cue.size});
    if (!sound || sound->size() != cue.size) return nullptr;
    return std::make_shared<const std::string>(std::move(*sound));
  };
}

}  // namespace meridian
