#pragma once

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
  /// Whether the text contains a hyphenated UUID.
  static bool isUUID(std::string_view text);
};

struct UserTakeoverRecovery {
  /// Restores the nickname from the server's, unless that is empty.
  static void RecoveryAtPreMypage(std::string_view nickname);
};

}  // namespace meridian
