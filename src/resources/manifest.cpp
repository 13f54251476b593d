/*
 * Builds a manifest and its partitions from the server's JSON, judging each expiry against the one
 * timestamp passed in.
 */
#include "resources/manifest.h"

#include <algorithm>
#include <cctype>

#include "foundation/json/json.h"

namespace meridian {
namespace {

FileSystemType ParseFileSystem(const std::string& name) {
  if (name == "dir") return FileSystemType::Directory;
  if (name == "ab") return FileSystemType::AssetBundle;
  // Any other name, an empty one included, counts as a whole archive.
  return FileSystemType::PAK;
}

}  // namespace

// `isExpired` reads `expiredAt`, so it must stay declared after it. An expiry of 100 has not
// passed at time 100 but has at 101, and 0 never expires.
Partition::Partition(std::string packageCode, const JsonObject& partition, std::int64_t timestamp)
    : code(std::move(packageCode)),
      number(partition.GetAsInt("number")),
      url(partition.GetAsString("url")),
      version(std::to_string(partition.GetAsInt("version"))),
      size(partition.GetAsLong("size")),
      expiredAt(partition.GetAsLong("expired_at")),
      isExpired(UnlimitedExpiredAt < expiredAt && expiredAt < timestamp),
      sha256(partition.GetAsString("sha256")) {
  // The `unsigned char` parameter matters, as `tolower` is undefined for negative values other
  // than EOF.
  std::ranges::transform(sha256, sha256.begin(), [](unsigned char c) { return std::tolower(c); });
}

Manifest::Manifest(const JsonObject& manifest, std::int64_t timestamp)
    : code(manifest.GetAsString("code")),
      filesystem(ParseFileSystem(manifest.GetAsString("filesystem"))) {
  for (const JsonObject& partition : manifest.GetAsArray("partitions")) {
    partitions.emplace_back(code, partition, timestamp);
  }
}

}  // namespace meridian
