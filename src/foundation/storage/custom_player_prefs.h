#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/files.h"
#include "foundation/json/json.h"
#include "foundation/storage/dictionary_file_cache.h"
#include "foundation/storage/preference_table.h"
#include "platform/scene/ref.h"

namespace meridian {

/// The game's own preference file and the cache of master replies (docs/storage.md), used as
/// `Service<CustomPlayerPrefs>()`. Nothing reaches the disk before a flush.
///
/// An absent key reads as "", 0 or false. A key keeps its kind: a typed getter or setter of another
/// kind throws std::logic_error, except that every value can be read and replaced as a string.
class CustomPlayerPrefs : public Tracked {
 public:
  /// In the engine's data folder, with this device's key.
  CustomPlayerPrefs();
  CustomPlayerPrefs(std::filesystem::path folder, std::string_view deviceId);
  CustomPlayerPrefs(const CustomPlayerPrefs&) = delete;
  ~CustomPlayerPrefs() override;

  bool HasKey(std::string_view key) const { return _table.contains(key); }
  std::string GetString(std::string_view key) const;
  int GetInt(std::string_view key) const;
  int64_t GetLong(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  bool GetBool(std::string_view key) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetLong(std::string_view key, int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool WasReadPlayerPrefsFileEncrypted() const { return _wasEncrypted; }
  void EnableEncryption(bool enabled) { _securityModeEnabled = enabled; }
  /// Writes the table if it changed. When that fails it logs the reason and answers false, and the
  /// next flush tries again.
  bool Flush();
  /// The same at the end of the frame, on another thread, for what need not wait for the disk, or
  /// at the end of the run. A failure is logged, and the next flush tries again, by the end of the
  /// next frame.
  void FlushAtEndOfFrame();
  /// From a failed flush until one succeeds.
  bool HasFlushFailed() const { return _hasFlushFailed; }

  void SetMasterAPICache(std::string_view key, std::string_view val);
  Option<std::string> GetMasterAPICache(std::string_view key) const;
  /// The stored text parsed, once for each text that the key holds; empty when it is none or
  /// damaged. Its objects share their members with the copies that callers take.
  Option<Json> GetParsedMasterAPICache(std::string_view key) const;
  void FlushMasterAPICache() { _masterAPICache.Save(); }

 private:
  template <typename T>
  T Get(std::string_view key) const;
  template <typename T>
  void Set(std::string_view key, T value);
  void Store(std::string_view key, PreferenceValue value);
  std::filesystem::path FilePath(bool encrypted) const;
  std::string ReadText() const;
  std::string WriteText() const;
  void StartFlushing();
  /// Takes the outcome of the flush that the last frame started.
  void FinishFlushing();
  void TakeOutcome(const std::string& error);

  std::filesystem::path _folder;
  /// Both the DES key and its initialisation vector.
  std::string _key;
  DictionaryFileCache _masterAPICache;
  mutable std::map<std::string, Json, std::less<>> _parsedMasters;
  PreferenceTable _table;
  bool _tableChanged = false;
  bool _hasFlushFailed = false;
  bool _wasEncrypted = false;
  bool _securityModeEnabled = true;
  bool _isFlushDue = false;
  BackgroundWrite _flushing;
};

}  // namespace meridian
