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

Option<std::string> CacheController::Fetch(const std::string& key) {
  const auto entry = Find(key);
  if (entry == _entries.end()) return {};
  _entries.splice(_entries.end(), _entries, entry);
  return entry->Data;
}

bool CacheController::TrySet(const std::string& key, const std::string& bytes) {
  if (Find(key) != _entries.end() || bytes.size() > _capacity) return true;
  if (_usage + bytes.size() > _capacity) return false;
  _entries.push_back({key, bytes});
  _usage += bytes.size();
  return true;
}

void CacheController::Set(const std::string& key, const std::string& bytes) {
  while (!TrySet(key, bytes)) {
    _usage -= _entries.front().Data.size();
    _entries.pop_front();
  }
}

}  // namespace meridian::story
