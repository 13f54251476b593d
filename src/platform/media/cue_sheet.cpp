#include "platform/media/cue_sheet.h"

#include <mutex>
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

struct CueSheet::WaveBank {
  const std::optional<std::string>& Read() {
    std::call_once(isRead, [this] { bytes = read(fileName); });
    return bytes;
  }

  std::string fileName;
  FileReader read;
  std::once_flag isRead;
  std::optional<std::string> bytes;
};

std::shared_ptr<CueSheet> CueSheet::Load(const std::string& name, FileReader read) {
  std::istringstream index(read(name + kIndexSuffix).value_or(""));
  std::string line;
  if (!std::getline(index, line) || line != kSignature) return nullptr;

  auto sheet = std::make_shared<CueSheet>();
  sheet->_waveBank = std::make_shared<WaveBank>();
  sheet->_waveBank->fileName = name + kWaveBankSuffix;
  sheet->_waveBank->read = std::move(read);
  int skipped = 0;
  while (std::getline(index, line)) {
    std::istringstream fields(line);
    std::string cueName;
    Cue cue;
    fields >> cueName >> cue.offset >> cue.size >> cue.seconds;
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
  return [bank = _waveBank, cue]() -> MediaBytes {
    const std::optional<std::string>& bytes = bank->Read();
    if (!bytes || cue.offset > bytes->size() || cue.size > bytes->size() - cue.offset) {
      return nullptr;
    }
    return std::make_shared<const std::string>(*bytes, cue.offset, cue.size);
  };
}

}  // namespace meridian
