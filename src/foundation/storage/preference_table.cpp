#include "foundation/storage/preference_table.h"

#include <algorithm>
#include <array>

#include "foundation/log.h"
#include "foundation/text/strings.h"

namespace meridian {
namespace {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";
constexpr size_t kFieldCount = 3;

struct Kind {
  std::string_view tag;
  Option<PreferenceValue> (*parse)(std::string_view);
};

Option<std::string> ParseText(std::string_view text) { return std::string(text); }

template <auto Parse>
Option<PreferenceValue> ParseAs(std::string_view text) {
  return Parse(text).Map([](const auto& value) { return PreferenceValue(value); });
}

/// In the order of the alternatives of `PreferenceValue`.
constexpr std::array<Kind, std::variant_size_v<PreferenceValue>> kKinds{{
    {"System.String", ParseAs<ParseText>},
    {"System.Int32", ParseAs<ParseInt>},
    {"System.Boolean", ParseAs<ParseBool>},
    {"System.Single", ParseAs<ParseFloat>},
    {"System.Int64", ParseAs<ParseLong>},
}};

std::string Escape(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), ";", "\\;"), ":", "\\:");
}

std::string Unescape(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\;", ";"), "\\:", ":"), "\\\\", "\\");
}

void ReadEntry(std::string_view entry, PreferenceTable& table) {
  const auto fields = Split(entry, kFieldSeparator);
  if (fields.size() != kFieldCount) {
    WriteLog(
        fields.size() < kFieldCount ? LogLevel::Error : LogLevel::Warning,
        fmt::format("PlayerPrefs::Deserialize() parameterContent has {} elements", fields.size()));
    if (fields.size() < kFieldCount) return;
  }
  const auto kind = std::ranges::find(kKinds, fields[2], &Kind::tag);
  if (kind == kKinds.end()) return LogError("Unsupported type: {}", fields[2]);
  const std::string key = Unescape(fields[0]);
  const auto value = kind->parse(Unescape(fields[1]));
  if (!value) return LogError("The preference \"{}\" is not a {}", key, kind->tag);
  table[key] = *value;
}

}  // namespace

std::string ToPreferenceText(const PreferenceValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const float* real = std::get_if<float>(&value)) return fmt::format("{:.7G}", *real);
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string SerializePreferences(const PreferenceTable& table) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : table) {
    const std::string tag(kKinds[value.index()].tag);
    entries.push_back(Join({Escape(key), Escape(ToPreferenceText(value)), tag}, kFieldSeparator));
  }
  return Join(entries, kEntrySeparator);
}

PreferenceTable DeserializePreferences(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
  PreferenceTable table;
  for (const std::string& entry : Split(text, kEntrySeparator)) {
    if (!entry.empty()) ReadEntry(entry, table);
  }
  return table;
}

}  // namespace meridian
