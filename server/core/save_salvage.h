#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace meridian::server {

/// What a damaged players' database still gave up, once it was set aside.
struct SaveSalvage {
  /// Where the damaged file lies, unchanged; empty when the database was sound.
  std::filesystem::path damagedCopy;
  /// The devices whose players came through whole, but for those that the server holds itself.
  std::vector<std::string> keptDevices;
  /// The rows carried over, of every table.
  int keptRows = 0;
  /// Whether every row came through: the damage lay outside them, in an index say.
  bool isWhole = false;
};

/// Carries every row of the damaged database `damaged` that reads soundly into `fresh`, whose
/// tables are made and empty: the players that devices answer to first, so that no damaged row
/// takes a device's place. What the server made from its content is made again where a row of it
/// is lost. The damaged file is read through a copy beside it, and stays as it is; where it is set
/// aside is for the caller to fill in.
SaveSalvage SalvageSave(const std::filesystem::path& damaged, sqlite3* fresh);

}  // namespace meridian::server
