#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/cue_sheet.h"
#include "sound/mixer_cue_info.h"

namespace meridian {

enum class AddCueSheetStatus {
  NotInitialized = -3,
  AcbFileNotFound = -2,
  AlreadyRegistered = -1,
  Success = 1,
};

std::string_view NameOf(AddCueSheetStatus status);

/// The cue sheets that can be played; `Service<MixerSoundSetting>()`.
class MixerSoundSetting {
 public:
  /// `folder` holds the built-in sheets, among the built-in resources.
  void Initialize(std::string folder);
  bool IsInitialized() const { return _initialized; }

  /// Reads the sheet through `package`, or from the built-in folder when that is empty.
  AddCueSheetStatus AddCueSheet(const std::string& name, CueSheet::FileReader package = {});
  void RemoveCueSheet(const std::string& name);
  /// Keeps the sheets whose names start with "BUILDIN_".
  void RemoveAllCueSheet();

  bool Exists(const MixerCueInfo& cue) const;
  std::shared_ptr<CueSheet> FindCueSheet(const std::string& name) const;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<CueSheet> sheet;
  };

  std::string _folder;
  std::vector<Entry> _sheets;  // Oldest first.
  bool _initialized = false;
};

}  // namespace meridian
