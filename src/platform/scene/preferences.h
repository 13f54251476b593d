#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/files.h"
#include "foundation/json/json.h"
#include "platform/scene/ref.h"

namespace meridian {

/// The engine's key-value store, used as `Service<Preferences>()`. Changes are written at the end
/// of their frame, on another thread, or at once by `Save`, and reach the disk before they replace
/// the file. A value of another kind reads as the default. A damaged file keeps the values that
/// come before the damage, and is set aside under a name of its own.
class Preferences : public Tracked {
 public:
  static constexpr char kFileName[] = "preferences.json";

  Preferences();
  Preferences(const Preferences&) = delete;
  ~Preferences() override;

  bool HasKey(std::string_view key) const { return _values.Contains(key); }
  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// For times in Unix seconds, which outgrow an int.
  int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  const JsonObject& GetAll() const { return _values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetLong(std::string_view key, int64_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, value); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// When the file cannot be written it logs the reason and answers false; the values stay.
  bool Save();
  /// From a failed save until one succeeds. A write at the end of a frame has its outcome known
  /// by the end of the next one.
  bool HasSaveFailed() const { return _hasSaveFailed; }
  /// Where the file that was found damaged at the start of this run now lies; empty when it was
  /// sound.
  const std::filesystem::path& GetDamagedCopy() const { return _damagedCopy; }

 private:
  enum class State { Saved, Changed, SaveFailed };

  void Load();
  /// Has the end of a frame write the values.
  void Change();
  void Set(std::string_view key, Json value);
  /// Takes the outcome of the write that the last frame started: its error, or "".
  std::string FinishWriting();

  std::filesystem::path _file;
  std::filesystem::path _damagedCopy;
  JsonObject _values;
  State _state = State::Saved;
  bool _hasSaveFailed = false;
  BackgroundWrite _writing;
};

}  // namespace meridian
