#pragma once

#include <string>

#include "foundation/option.h"

namespace meridian {

struct MixerCueInfo {
  std::string Name;
  std::string CueSheet;
  std::string Cue;
};

struct MixerSourceMap {
  /// Splits "SHEET/CUE"; nothing unless the name has exactly one slash.
  static Option<MixerCueInfo> Find(const std::string& sourceName) {
    const auto slash = sourceName.find('/');
    if (slash == std::string::npos || slash != sourceName.rfind('/')) return {};
    return MixerCueInfo{sourceName, sourceName.substr(0, slash), sourceName.substr(slash + 1)};
  }
};

}  // namespace meridian
