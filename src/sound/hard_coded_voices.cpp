/*
 * Waits for the voice master if asked to, then turns a section and key into a voice in two
 * lookups: table row, then voice code.
 */
#include "sound/hard_coded_voices.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

void HardCodedVoices::Describe(Schema<HardCodedVoices>& schema) {
  schema.Optional("_api", &HardCodedVoices::_api);
  schema.Field("LoadVoiceMaster", &HardCodedVoices::LoadVoiceMaster);
}

Routine HardCodedVoices::Start() {
  if (LoadVoiceMaster) {
    if (!_api) _api = Object().AddComponent<VoiceMaster>();
    co_await Until([this] { return _api->IsReady(); });
  }
  _isReady = true;
}

// Gives nothing without a voice master or a matching row; of rows with equal keys, the first wins.
Option<Voice> HardCodedVoices::Find(const std::string& section, const std::string& key) const {
  if (!_api) return {};
  const std::vector<VoiceInfo> rows = GetVoiceInfo(section);
  const auto found = std::ranges::find(rows, key, &VoiceInfo::Key);
  if (found == rows.end()) return {};
  return _api->Find(found->VoiceCode);
}

}  // namespace meridian
