#pragma once

#include <filesystem>
#include <string>

/// Which version of each download is on the device, kept in the preferences.
namespace meridian::DownloadHistoryManager {

/// Written to disk at once.
void Save(const std::string& key, const std::string& version);
/// Written at the end of the frame, on another thread, for a file that a kill may cost only a
/// second download of.
void SaveAtEndOfFrame(const std::string& key, const std::string& version);
/// Whether the file `dst` exists and is recorded as this version.
bool Exists(const std::string& key, const std::string& version, const std::filesystem::path& dst);

}  // namespace meridian::DownloadHistoryManager
