/*
 * Names the store platform and orders versions by number. Arrays compare element by element, so
 * 1.9.5 is older than 1.10.0, though as text it would sort after it.
 */
#include "core/app_version.h"

#include <array>

#include "core/const.h"
#include "foundation/text/strings.h"

namespace meridian {
namespace {

std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
  std::array<int, 3> numbers{};
  const auto parts = Split(text, ".");
  if (parts.size() < numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto number = ParseInt(parts[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

std::string PlatformUtility::GetPlatformName() { return Const::Platform_GooglePlay; }

std::optional<bool> IsOlderVersion(std::string_view version, std::string_view other) {
  const auto first = ParseVersion(version);
  const auto second = ParseVersion(other);
  if (!first || !second) return std::nullopt;
  // Equal versions give false, not an empty result.
  return *first < *second;
}

}  // namespace meridian
