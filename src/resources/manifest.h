#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace meridian {

class JsonObject;

/// How a package's partitions are stored.
enum class FileSystemType {
  /// Each partition is one archive, installed whole.
  PAK,
  /// Files are fetched one by one, when read.
  Directory,
  /// As `PAK`, but left out of size sums and never deleted on expiry.
  AssetBundle,
};

/// One separately downloaded piece of a package.
struct Partition {
  static constexpr std::int64_t UnlimitedExpiredAt = 0;

  Partition() = default;
  /// `timestamp` is the server's time, against which the expiry is judged once.
  Partition(std::string packageCode, const JsonObject& partition, std::int64_t timestamp);

  std::string code;
  int number = 0;
  /// The archive's address, or the base that the paths of single files are appended to.
  std::string url;
  std::string version;
  /// Of the archive; 0 when not given.
  std::int64_t size = 0;
  std::int64_t expiredAt = UnlimitedExpiredAt;
  bool isExpired = false;
  /// Of the archive, in lowercase hexadecimal; empty when not given.
  std::string sha256;
};

/// The server's description of one package.
struct Manifest {
  Manifest() = default;
  Manifest(const JsonObject& manifest, std::int64_t timestamp);

  std::string code;
  FileSystemType filesystem = FileSystemType::PAK;
  std::vector<Partition> partitions;
};

}  // namespace meridian
