#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/text/date_time.h"

namespace meridian {

/// One argument of a composite format: a text, a number, a boolean or a
/// date-time.
class FormatArgument {
 public:
  FormatArgument(const char* text) : _value(std::string(text)) {}
  FormatArgument(std::string_view text) : _value(std::string(text)) {}
  FormatArgument(std::string text) : _value(std::move(text)) {}
  template <std::same_as<bool> T>
  FormatArgument(T value) : FormatArgument(value ? "True" : "False") {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  FormatArgument(T value) : _value(static_cast<int64_t>(value)) {}
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  FormatArgument(const DateTime& value) : _value(value) {}

  std::string ToString(std::string_view pattern) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime> _value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills a composite format, the form that the text table uses: "{0}",
/// "{1:#,0}", "{2,8}",
/// "{3:yyyy/MM/dd}", with "{{" and "}}" for braces. A malformed item, or one
/// without an argument, is logged as an error and left as it stands.
template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// Standard patterns ("N0", "D2", "f2") and custom ones ("#,0", "00", "0.##",
/// "+#,0;-#,0;"). Halves round away from zero.
inline std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
  return number.ToString(pattern);
}

}  // namespace meridian
