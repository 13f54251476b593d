#pragma once

#include <exception>
#include <string>

namespace meridian {

/// The length rule of every message to another player, counted in display width.
class FriendMessageValidator {
 public:
  struct FriendMessageExceptionShortMessageLength : std::exception {};
  struct FriendMessageExceptionOverMessageLength : std::exception {};

  explicit FriendMessageValidator(std::string message) : message(std::move(message)) {}

  /// Throws one of the two exceptions; a text of white space alone is too short.
  void ValidLength() const;
  void Valid() const { ValidLength(); }
  /// The key of the text that tells what is wrong, or empty when the message may go.
  static std::string ProblemKey(const std::string& message);

  std::string message;
};

}  // namespace meridian
