#include "foundation/storage/dictionary_file_cache.h"

#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"

namespace meridian {

DictionaryFileCache::DictionaryFileCache(std::filesystem::path filePath, std::string key,
                                         std::string iv)
    : _filePath(std::move(filePath)), _key(std::move(key)), _iv(std::move(iv)) {}

void DictionaryFileCache::SetData(std::string_view key, std::string_view val) {
  std::string value = Base64Encode(GZipCompressor::Compress(val));
  std::string& stored = _data[Base64Encode(key)];
  if (stored != value) _isChanged = true;
  stored = std::move(value);
}

Option<std::string> DictionaryFileCache::GetData(std::string_view key) const {
  const auto stored = _data.find(Base64Encode(key));
  if (stored == _data.end()) return {};
  auto text = Base64Decode(stored->second).FlatMap(GZipCompressor::Decompress);
  if (!text) LogError("DictionaryFileCache.GetData(): the value of \"{}\" is damaged", key);
  return text;
}

void DictionaryFileCache::Load() {
  if (!FileExists(_filePath)) return;
  _data.clear();
  try {
    std::string error;
    const auto file = ReadFile(_filePath, &error);
    if (!file) throw std::runtime_error(error);
    Deserialize(Des::DecryptBase64(*file, _key, _iv));
  } catch (const std::runtime_error& error) {
    LogError("DictionaryFileCache.Load(): {}", error.what());
  }
}

void DictionaryFileCache::Deserialize(std::string_view plaintext) {
  auto lines = Split(plaintext, "\n");
  if (lines.back().empty()) lines.pop_back();
  for (const std::string& line : lines) {
    const auto fields = Split(Trim(line), ":");
    if (fields.size() < 2) throw std::runtime_error("A line has no \":\"");
    _data[fields[0]] = fields[1];
  }
}

void DictionaryFileCache::Save() {
  if (!std::exchange(_isChanged, false)) return;
  std::string plaintext;
  for (const auto& [key, value] : _data) plaintext += key + ":" + value + "\n";
  try {
    std::string error;
    if (!WriteFileAtomically(_filePath, Des::EncryptBase64(plaintext, _key, _iv), &error)) {
      throw std::runtime_error(error);
    }
  } catch (const std::runtime_error& error) {
    LogError("DictionaryFileCache.Save(): {}", error.what());
    // The owner records these entries as current, so the next run must not find older ones.
    std::error_code ignored;
    std::filesystem::remove(_filePath, ignored);
  }
}

}  // namespace meridian
