#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/option.h"

namespace meridian {

/// Texts by key, kept compressed in memory and in one encrypted file (docs/storage.md).
class DictionaryFileCache {
 public:
  DictionaryFileCache(std::filesystem::path filePath, std::string key, std::string iv);

  void SetData(std::string_view key, std::string_view val);
  /// Empty for an absent key, and, with a logged error, for a damaged value.
  Option<std::string> GetData(std::string_view key) const;

  /// Both log their errors. After a failed load, the entries before the fault stay.
  void Load();
  void Save();

 private:
  void Deserialize(std::string_view plaintext);

  std::filesystem::path _filePath;
  /// In stored form: Base64 of the key, to Base64 of the gzipped value.
  std::map<std::string, std::string> _data;
  std::string _key;
  std::string _iv;
  bool _isChanged = false;
};

}  // namespace meridian
