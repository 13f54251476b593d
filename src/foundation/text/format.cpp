#include "foundation/text/format.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/text/number_pattern.h"
#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"

namespace meridian {
namespace {

constexpr int kMaxAlignment = 1000;

std::string Align(std::string text, int width) {
  const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
  return width < 0 ? text + padding : padding + text;
}

/// `item` is "index[,alignment][:pattern]".
Option<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  const size_t colon = item.find(':');
  const std::string_view pattern = colon == item.npos ? "" : item.substr(colon + 1);
  const auto fields = Split(item.substr(0, colon), ",");
  const Option<int> index = ParseInt(fields[0]);
  const Option<int> width = fields.size() == 1 ? Some(0) : ParseInt(fields[1]);
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return {};
  if (!width || *width < -kMaxAlignment || *width > kMaxAlignment) return {};
  return Align(arguments[*index].ToString(pattern), *width);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
  return std::visit(
      [pattern]<typename T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else if constexpr (std::same_as<T, DateTime>) {
          return value.ToString(pattern);
        } else {
          return ApplyNumberPattern(ToDecimalText(value), pattern);
        }
      },
      _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::string_view rest = format; !rest.empty();) {
    if (!rest.starts_with('{') || rest.starts_with("{{")) {
      text += rest.front();
      rest.remove_prefix(rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1);
      continue;
    }
    const size_t close = rest.find('}');
    const std::string_view item = close == rest.npos ? rest : rest.substr(0, close + 1);
    const auto filled =
        close == rest.npos ? std::nullopt : FormatItem(item.substr(1, close - 1), arguments);
    if (!filled) LogError("Cannot fill {} in the format \"{}\"", item, format);
    text += filled.GetOrElse(std::string(item));
    rest.remove_prefix(item.size());
  }
  return text;
}

}  // namespace meridian
