#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace meridian {

/// The random id by which the server knows this device. It is kept enciphered and never deleted,
/// in the preferences and, flushed to the disk, in a file of its own beside them.
struct UserIdentifier {
  /// The stored id, from its own file when the preferences have lost it; a new one on the first
  /// run, or when neither deciphers.
  static std::string GetUUID();
  /// Replaces the id and answers the one now stored.
  static std::string GetUUID(std::string_view uuid);
  static std::string GenerateUUID();
  static void SaveUUID(std::string_view uuid);
  /// Makes the device answer to the account of another id. What it kept of the account it played
  /// goes, unless the id is its own, in the same write of the preferences as the id and what
  /// `alsoSet` sets.
  static void SwitchAccount(std::string_view uuid, const std::function<void()>& alsoSet = {});
  /// Whether the text contains a hyphenated UUID.
  static bool isUUID(std::string_view text);
  /// Whether the whole text is one hyphenated UUID, as every id that the device keeps is.
  static bool IsDeviceId(std::string_view text);
  /// Whether this run made a new id in place of one that the device had kept and could no longer
  /// read: its account is out of this device's reach.
  static bool HasLostId();
};

struct UserTakeoverRecovery {
  /// Restores the nickname from the server's, unless that is empty.
  static void RecoveryAtPreMypage(std::string_view nickname);
  /// Ends a take-over whose outcome the device never heard, now that the server has named the
  /// account that the device answers to by its friend code: if that is another account than the
  /// one whose data the device keeps, the server had handed the device over, and that data goes.
  /// A start that names no account leaves the take-over pending.
  static void RecoverPendingTakeOver(std::string_view friendSearchCode);
};

}  // namespace meridian
