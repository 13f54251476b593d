#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace meridian {
class AssetBundle;
}

namespace meridian::story {

/// The character bundles that have been opened, by path.
class AssetBundleCacheController {
 public:
  std::shared_ptr<AssetBundle> Fetch(const std::string& key) const;
  /// The first bundle of a key stays.
  void Set(const std::string& key, std::shared_ptr<AssetBundle> bundle);
  /// What has been taken from a bundle keeps it alive.
  void Flush() { _cache.clear(); }

 private:
  std::map<std::string, std::shared_ptr<AssetBundle>> _cache;
};

/// Picture files within a budget of bytes. The least recently used go first. Files are shared
/// with those who fetch them, not copied.
class CacheController {
 public:
  using File = std::shared_ptr<const std::string>;

  explicit CacheController(std::uint64_t capacity) : _capacity(capacity) {}

  /// Null when it is not kept.
  File Fetch(const std::string& key);
  /// False only when others would have to go. A known key, or a file that could never fit, is
  /// left out.
  bool TrySet(const std::string& key, std::string bytes);
  /// Makes room as needed. Answers the file that is kept, or else the bytes given.
  File Set(const std::string& key, std::string bytes);

 private:
  struct CacheEntry {
    std::string Key;
    File Data;
  };

  std::list<CacheEntry>::iterator Find(const std::string& key);
  bool IsLeftOut(const std::string& key, std::uint64_t size);
  File Add(const std::string& key, std::string bytes);

  std::uint64_t _usage = 0;
  std::uint64_t _capacity;
  /// The most recently used is last.
  std::list<CacheEntry> _entries;
};

}  // namespace meridian::story
