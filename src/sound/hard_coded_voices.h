#pragma once

#include <string>
#include <vector>

#include "sound/voice_master.h"

namespace meridian {

struct VoiceInfo {
  std::string Key;
  std::string VoiceCode;
};

/// Base of a screen's fixed table of which voice belongs to which situation.
class HardCodedVoices : public Component {
 public:
  static void Describe(Schema<HardCodedVoices>& schema);

  bool IsReady() const { return _isReady; }
  Option<Voice> Find(const std::string& section, const std::string& key) const;

  /// Fetches the voice master at the start, unless the template names one to wait for.
  bool LoadVoiceMaster = false;

 protected:
  Routine Start() override;
  /// Empty for an unknown section.
  virtual std::vector<VoiceInfo> GetVoiceInfo(const std::string& section) const = 0;

 private:
  Ref<VoiceMaster> _api;
  bool _isReady = false;
};

}  // namespace meridian
