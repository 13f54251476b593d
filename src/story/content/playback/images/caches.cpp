/*
 * Keeps opened bundles without a limit, and picture files within a budget of bytes. The picture
 * list is ordered by use: a fetch moves its entry to the back, and room is made at the front. The
 * usage must equal the summed sizes of the listed files, so adding and removing entries both
 * adjust it.
 */
#include "story/content/playback/images/caches.h"

#include <algorithm>

namespace meridian::story {

std::shared_ptr<AssetBundle> AssetBundleCacheController::Fetch(const std::string& key) const {
  const auto found = _cache.find(key);
  return found == _cache.end() ? nullptr : found->second;
}

void AssetBundleCacheController::Set(const std::string& key, std::shared_ptr<AssetBundle> bundle) {
  _cache.try_emplace(key, std::move(bundle));
}

std::list<CacheController::CacheEntry>::iterator CacheController::Find(const std::string& key) {
  return std::ranges::find(_entries, key, &CacheEntry::Key);
}

CacheController::File CacheController::Fetch(const std::string& key) {
  const auto entry = Find(key);
  if (entry == _entries.end()) return nullptr;
  // Splicing relinks the entry without copying it, so the iterator stays valid for the next line.
  _entries.splice(_entries.end(), _entries, entry);
  return entry->Data;
}

bool CacheController::TrySet(const std::string& key, std::string bytes) {
  if (IsLeftOut(key, bytes.size())) return true;
  if (_usage + bytes.size() > _capacity) return false;
  Add(key, std::move(bytes));
  return true;
}

CacheController::File CacheController::Set(const std::string& key, std::string bytes) {
  if (const auto known = Find(key); known != _entries.end()) return known->Data;
  if (IsLeftOut(key, bytes.size())) return std::make_shared<const std::string>(std::move(bytes));
  // Files larger than the capacity were turned away above, so this ends at the latest with an
  // empty list. With capacity 100, usage 90 and 30 new bytes, entries go until at most 70 are in
  // use.
  while (_usage + bytes.size() > _capacity) {
    _usage -= _entries.front().Data->size();
    _entries.pop_front();
  }
  return Add(key, std::move(bytes));
}

bool CacheController::IsLeftOut(const std::string& key, std::uint64_t size) {
  return Find(key) != _entries.end() || size > _capacity;
}

CacheController::File CacheController::Add(const std::string& key, std::string bytes) {
  _usage += bytes.size();
  return _entries.emplace_back(key, std::make_shared<const std::string>(std::move(bytes))).Data;
}

}  // namespace meridian::story
