#include "core/user/user_identifier.h"

#include <re2/re2.h>

#include "core/user/user_config.h"
#include "foundation/crypto.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/text/strings.h"
#include "net/client_conf.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"

namespace meridian {
namespace {

constexpr char kEntry[] = "vCLqIp78gzr2X6iMhAsD9hngU97QHyqA";
constexpr Setting kKey{"device_id_key", "Hc8vYe1MuJ6sGd0A"};
constexpr Setting kVector{"device_id_vector", "nW4kXz7PbF2tRy5C"};

/// Beside the preferences, in a file that changes only with the id, so that damage to the
/// preferences cannot take the only link to the account with it.
constexpr char kFileName[] = "device_id";

constexpr char kIdPattern[] = "[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}";

std::filesystem::path GetFile() { return Engine::Get().GetDataDir() / kFileName; }

std::string ReadKept() { return Trim(ReadFile(GetFile()).GetOrElse("")); }

void Keep(std::string_view enciphered) {
  std::string error;
  if (!WriteFileDurably(GetFile(), enciphered, &error)) {
    LogError("The device id was not kept beside the preferences. {}", error);
  }
}

/// The whole text is one hyphenated UUID. A damaged character of the stored text garbles a whole
/// block of what it deciphers to, which then is no id.
bool IsId(std::string_view text) { return RE2::FullMatch(std::string(text), kIdPattern); }

/// Nothing when the stored text does not decipher to an id.
Option<std::string> Decipher(const std::string& stored) {
  if (stored.empty()) return {};
  try {
    std::string uuid = Crypt::DecryptUTF8Base64(stored, kKey.Get(), kVector.Get());
    if (IsId(uuid)) return uuid;
  } catch (const CryptoError&) {
  }
  return {};
}

/// A wrong key in the settings must not cost the player the only link to the account.
void KeepAside(const std::string& stored) {
  Preferences& preferences = Service<Preferences>();
  std::string name;
  for (int n = 1; name.empty() || preferences.HasKey(name); ++n) {
    name = fmt::format("{}.unreadable{}", kEntry, n);
  }
  preferences.SetString(name, stored);
  LogError("The stored device id does not decipher to an id. It is kept as the preference {}",
           name);
}

/// Of this run.
struct LostId {
  bool isLost = false;
};

/// Something of an id was there before: a copy that does not decipher, the file beside the
/// preferences, preferences that were found damaged, or the code of an account that the device
/// played. A first run has none of these, and an id saved empty on purpose leaves its entry in
/// sound preferences.
bool HadId(const std::string& stored, const std::string& kept) {
  const Preferences& preferences = Service<Preferences>();
  if (!stored.empty() || !kept.empty() || !preferences.GetDamagedCopy().empty()) return true;
  if (preferences.HasKey(kEntry)) return false;
  return FileExists(GetFile()) || !UserConfig::GetFrinendSearchCode().empty();
}

}  // namespace

std::string UserIdentifier::GetUUID() {
  Preferences& preferences = Service<Preferences>();
  const std::string stored = preferences.GetString(kEntry);
  if (const Option<std::string> uuid = Decipher(stored)) {
    if (ReadKept() != stored) Keep(stored);
    return *uuid;
  }
  if (!stored.empty()) KeepAside(stored);
  const std::string kept = ReadKept();
  if (const Option<std::string> uuid = Decipher(kept)) {
    LogWarning("The preferences had lost the device id; it is taken from {}", kFileName);
    preferences.SetString(kEntry, kept);
    preferences.Save();
    return *uuid;
  }
  // The new id takes the file's place too; without the preferences' copy, this one is the last.
  if (!kept.empty() && kept != stored) KeepAside(kept);
  if (HadId(stored, kept)) {
    LogError("Neither copy of the device id can be read; the device begins a new account");
    Service<LostId>().isLost = true;
  }
  const std::string uuid = GenerateUUID();
  SaveUUID(uuid);
  return uuid;
}

bool UserIdentifier::HasLostId() { return Service<LostId>().isLost; }

std::string UserIdentifier::GetUUID(std::string_view uuid) {
  SaveUUID(uuid);
  return GetUUID();
}

std::string UserIdentifier::GenerateUUID() { return MakeUuid(); }

void UserIdentifier::SaveUUID(std::string_view uuid) {
  // Read back, it would count as damage; and it must not take the place of the kept copy.
  if (!uuid.empty() && !IsId(uuid)) return LogError("A device id that is no UUID is not stored");
  // An empty id leaves both copies empty, so that the next read makes a new one.
  const std::string enciphered =
      uuid.empty() ? "" : Crypt::EncryptUTF8Base64(uuid, kKey.Get(), kVector.Get());
  // Within a group of preferences, the id reaches the disk with them. Until then the preferences
  // still hold the old id, which wins over the file and writes it back.
  UserConfig::SaveTogether([&] { Service<Preferences>().SetString(kEntry, enciphered); });
  Keep(enciphered);
}

void UserIdentifier::SwitchAccount(std::string_view uuid, const std::function<void()>& alsoSet) {
  if (!IsId(uuid)) return LogError("The device keeps its account: the other id is no UUID");
  // Cut short, the write leaves the device on its old account with all of that account's data,
  // or on the other one with none of it.
  UserConfig::SaveTogether([&] {
    if (uuid != GetUUID()) UserConfig::ClearByInitUser();
    GetUUID(uuid);
    if (alsoSet) alsoSet();
  });
  WWWClientConf::UpdateUuid(std::string(uuid));
}

bool UserIdentifier::isUUID(std::string_view text) {
  return RE2::PartialMatch(std::string(text), kIdPattern);
}

bool UserIdentifier::IsDeviceId(std::string_view text) { return IsId(text); }

void UserTakeoverRecovery::RecoveryAtPreMypage(std::string_view nickname) {
  if (!nickname.empty()) UserConfig::SetNickname(nickname);
}

void UserTakeoverRecovery::RecoverPendingTakeOver(std::string_view friendSearchCode) {
  const std::string from = UserConfig::GetTakeOverPendingFrom();
  if (from.empty() || friendSearchCode.empty()) return;
  UserConfig::SaveTogether([&] {
    if (friendSearchCode != from) {
      LogInfo("The device was handed to the account taken over; the old account's data goes");
      UserConfig::ClearByInitUser();
    }
    UserConfig::SetTakeOverPendingFrom("");
  });
}

}  // namespace meridian
