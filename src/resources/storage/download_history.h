#pragma once

#include <filesystem>
#include <string>

/// Which version of each download is on the device, kept in the preferences.
namespace meridian::DownloadHistoryManager {

/// Written at the end of the frame, on another thread, once the file is whole on the disk: a kill
/// before then costs only a second download.
void SaveAtEndOfFrame(const std::string& key, const std::string& version);
/// Whether the file `dst` exists and is recorded as this version.
bool Exists(const std::string& key, const std::string& version, const std::filesystem::path& dst);

}  // namespace meridian::DownloadHistoryManager
