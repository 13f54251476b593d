#pragma once

#include <string_view>

namespace meridian {

enum class NicknameFault {
  None,
  /// A character outside the Basic Multilingual Plane, such as an emoji.
  Surrogate,
  /// More than six characters, or nothing but white space.
  Length,
};

/// What the device checks before a nickname is sent. The server has rules of its own.
NicknameFault CheckNickname(std::string_view name);

/// The key of the text that explains a fault.
inline const char* GetCautionKey(NicknameFault fault) {
  return fault == NicknameFault::Surrogate ? "NICKNAME_CAUTION1" : "NICKNAME_CAUTION2";
}

}  // namespace meridian
