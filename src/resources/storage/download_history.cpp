/*
 * Keeps one preference per download key, whose value is the version last saved for it.
 */
#include "resources/storage/download_history.h"

#include "foundation/files.h"
#include "foundation/storage/custom_player_prefs.h"
#include "platform/scene/engine.h"

namespace meridian::DownloadHistoryManager {
namespace {

std::string GetKeyName(const std::string& key) { return "ResourceDataDownloadHistory::" + key; }

}  // namespace

void SaveAtEndOfFrame(const std::string& key, const std::string& version) {
  Service<CustomPlayerPrefs>().SetString(GetKeyName(key), version);
  Service<CustomPlayerPrefs>().FlushAtEndOfFrame();
}

bool Exists(const std::string& key, const std::string& version, const std::filesystem::path& dst) {
  // The file is checked as well as the record, so a record whose file has been deleted counts for
  // nothing.
  return FileExists(dst) && Service<CustomPlayerPrefs>().GetString(GetKeyName(key)) == version;
}

}  // namespace meridian::DownloadHistoryManager
