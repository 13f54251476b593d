#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// The text form of the preference file (docs/storage.md).
namespace meridian {

using PreferenceValue = std::variant<std::string, int, bool, float, int64_t>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

std::string ToPreferenceText(const PreferenceValue& value);
std::string SerializePreferences(const PreferenceTable& table);
/// An entry that cannot be read is logged and left out.
PreferenceTable DeserializePreferences(std::string_view text);

}  // namespace meridian
