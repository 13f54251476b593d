#include "foundation/storage/custom_player_prefs.h"

#include "foundation/crypto.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/text/strings.h"
#include "platform/device/device_identifier.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr Setting kKeyPrefix{"preference_key_prefix", "mrdn"};
constexpr std::string_view MASTER_API_CACHE_FILE_NAME = "Cache000";
/// An older layout kept master replies in the preference table, under keys with this text.
constexpr std::string_view kOldCacheMark = "action_cache_20170612";

std::string MakeKey(std::string_view deviceId) {
  return fmt::format("{:0<4.4}{:0<4.4}", kKeyPrefix.Get(), deviceId);
}

}  // namespace

CustomPlayerPrefs::CustomPlayerPrefs()
    : CustomPlayerPrefs(Engine::Get().GetDataDir(), GetDeviceUniqueIdentifier()) {}

CustomPlayerPrefs::CustomPlayerPrefs(std::filesystem::path folder, std::string_view deviceId)
    : _folder(std::move(folder)),
      _key(MakeKey(deviceId)),
      _masterAPICache(_folder / MASTER_API_CACHE_FILE_NAME, _key, _key),
      _wasEncrypted(FileExists(FilePath(true))) {
  try {
    _table = DeserializePreferences(ReadText());
  } catch (const std::runtime_error& error) {
    LogError("The preferences in {} start empty: {}", FilePath(_wasEncrypted).string(),
             error.what());
  }
  _masterAPICache.Load();
  std::erase_if(_table, [](const auto& entry) { return Contains(entry.first, kOldCacheMark); });
  // As with the engine's preferences, a frame takes the outcome of the last one's flush.
  Engine::Get().On(Phase::EndOfFrame).AddListener(this, [this] {
    FinishFlushing();
    if (std::exchange(_isFlushDue, false)) StartFlushing();
    if (_flushing.IsPending()) Engine::KeepAwake();
  });
}

CustomPlayerPrefs::~CustomPlayerPrefs() {
  FinishFlushing();
  if (_isFlushDue) Flush();
}

std::filesystem::path CustomPlayerPrefs::FilePath(bool encrypted) const {
  return _folder / (encrypted ? "AdvancedPlayerPrefs.txt" : "PlayerPrefs.txt");
}

std::string CustomPlayerPrefs::ReadText() const {
  if (!FileExists(FilePath(_wasEncrypted))) return "";
  std::string error;
  const auto file = ReadFile(FilePath(_wasEncrypted), &error);
  if (!file) throw std::runtime_error(error);
  return _wasEncrypted ? Des::DecryptBase64(*file, _key, _key) : *file;
}

template <typename T>
T CustomPlayerPrefs::Get(std::string_view key) const {
  const auto found = _table.find(key);
  if (found == _table.end()) return T();
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  throw std::logic_error(fmt::format("The preference \"{}\" holds another kind of value", key));
}

template <typename T>
void CustomPlayerPrefs::Set(std::string_view key, T value) {
  if (!HasKey(key) || Get<T>(key) != value) Store(key, value);
}

void CustomPlayerPrefs::Store(std::string_view key, PreferenceValue value) {
  _table[std::string(key)] = std::move(value);
  _tableChanged = true;
}

std::string CustomPlayerPrefs::GetString(std::string_view key) const {
  const auto found = _table.find(key);
  return found == _table.end() ? "" : ToPreferenceText(found->second);
}

int CustomPlayerPrefs::GetInt(std::string_view key) const { return Get<int>(key); }
int64_t CustomPlayerPrefs::GetLong(std::string_view key) const { return Get<int64_t>(key); }
float CustomPlayerPrefs::GetFloat(std::string_view key) const { return Get<float>(key); }
bool CustomPlayerPrefs::GetBool(std::string_view key) const { return Get<bool>(key); }

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (!HasKey(key) || GetString(key) != value) Store(key, std::string(value));
}

void CustomPlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void CustomPlayerPrefs::SetLong(std::string_view key, int64_t value) { Set(key, value); }
void CustomPlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void CustomPlayerPrefs::SetBool(std::string_view key, bool value) { Set(key, value); }

void CustomPlayerPrefs::DeleteKey(std::string_view key) {
  _table.erase(std::string(key));
  _tableChanged = true;
}

void CustomPlayerPrefs::DeleteAll() {
  _table.clear();
  _tableChanged = true;
}

void CustomPlayerPrefs::FlushAtEndOfFrame() {
  _isFlushDue = true;
  // That of this frame may be past already.
  Engine::KeepAwake();
}

bool CustomPlayerPrefs::Flush() {
  LogInfo("call CustomPlayerPrefs Flush Call");
  // A flush still under way would otherwise land after this one.
  FinishFlushing();
  _isFlushDue = false;
  if (!_tableChanged) {
    LogInfo("HashTable No Diff");
    return true;
  }
  LogInfo("HashTable Diff!!");
  std::string error;
  const bool isWritten = WriteFileAtomically(FilePath(_securityModeEnabled), WriteText(), &error);
  _tableChanged = false;
  TakeOutcome(isWritten ? std::string() : error);
  return !_tableChanged;
}

std::string CustomPlayerPrefs::WriteText() const {
  std::string text = SerializePreferences(_table);
  if (_securityModeEnabled && !text.empty()) text = Des::EncryptBase64(text, _key, _key);
  return text;
}

void CustomPlayerPrefs::StartFlushing() {
  if (!_tableChanged) return;
  _flushing.Start(FilePath(_securityModeEnabled), std::make_shared<const std::string>(WriteText()));
  _tableChanged = false;
}

void CustomPlayerPrefs::FinishFlushing() {
  if (const std::optional<std::string> error = _flushing.Finish()) TakeOutcome(*error);
}

void CustomPlayerPrefs::TakeOutcome(const std::string& error) {
  _hasFlushFailed = !error.empty();
  if (!_hasFlushFailed) return;
  LogError("The preferences were not saved. {}", error);
  _tableChanged = true;
}

void CustomPlayerPrefs::SetMasterAPICache(std::string_view key, std::string_view val) {
  _masterAPICache.SetData(key, val);
  if (const auto parsed = _parsedMasters.find(key); parsed != _parsedMasters.end()) {
    _parsedMasters.erase(parsed);
  }
}

Option<std::string> CustomPlayerPrefs::GetMasterAPICache(std::string_view key) const {
  return _masterAPICache.GetData(key);
}

Option<Json> CustomPlayerPrefs::GetParsedMasterAPICache(std::string_view key) const {
  if (const auto parsed = _parsedMasters.find(key); parsed != _parsedMasters.end()) {
    return parsed->second;
  }
  const Option<std::string> text = _masterAPICache.GetData(key);
  Option<Json> data = text ? Json::TryParse(*text) : Option<Json>();
  if (data) _parsedMasters.emplace(std::string(key), *data);
  return data;
}

}  // namespace meridian
