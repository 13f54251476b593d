#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/files.h"

struct zip;

namespace meridian {

/// A zip file, read-only and safe on any thread. Entries are only ever read into memory, so their
/// names never reach the file system. A path means the same with and without leading slashes.
class Archive {
 public:
  /// Larger entries are refused, which stops an archive that inflates without end.
  static constexpr std::uint64_t kMaxEntryBytes = 256 << 20;

  /// Both log an error and give null for what is no archive. `name` is for the log.
  static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
  static std::shared_ptr<Archive> FromBytes(std::string bytes, std::string name);

  Archive(std::string name, std::string bytes);
  Archive(const Archive&) = delete;
  ~Archive();

  bool Contains(std::string_view path) const;
  /// Nothing when the entry is absent; nothing and a logged error when it is damaged. Damage
  /// outside a part, which only a whole read finds, goes unnoticed.
  std::optional<std::string> Read(std::string_view path, FilePart part = {}) const;
  /// The entry's first `count` bytes, or all of it when it is shorter.
  std::optional<std::string> ReadStart(std::string_view path, std::size_t count) const;
  /// Whether a read has found an entry damaged.
  bool IsDamaged() const { return _isDamaged; }
  /// The file, or the name that was given for the log.
  const std::string& GetName() const { return _name; }

 private:
  /// Negative when absent. The caller holds the mutex.
  std::int64_t Locate(std::string_view path) const;

  std::string _name;
  /// What an archive in memory reads from.
  std::string _bytes;
  zip* _zip = nullptr;
  mutable std::mutex _mutex;
  mutable std::atomic<bool> _isDamaged = false;
};

std::string_view WithoutLeadingSlashes(std::string_view path);

}  // namespace meridian
