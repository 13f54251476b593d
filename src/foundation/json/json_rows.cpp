#include "foundation/json/json_rows.h"

#include "foundation/log.h"

namespace meridian {

RowsByCode KeyRows(const std::vector<JsonObject>& rows, std::string_view key) {
  RowsByCode keyed;
  for (const JsonObject& row : rows) {
    const std::string code = row.GetAsString(key);
    if (!keyed.emplace(code, row).second) LogWarning("Two rows have the {} '{}'", key, code);
  }
  return keyed;
}

JsonObject FindRow(const std::vector<JsonObject>& rows, std::string_view key,
                   std::string_view code) {
  for (const JsonObject& row : rows) {
    if (row.GetAsString(key) == code) return row;
  }
  return {};
}

std::vector<std::string> ListTexts(const std::vector<JsonObject>& rows, std::string_view key) {
  std::vector<std::string> texts;
  for (const JsonObject& row : rows) texts.push_back(row.GetAsString(key));
  return texts;
}

Option<std::string> GetNonEmptyString(const JsonObject& row, std::string_view key) {
  std::string text = row.GetAsString(key);
  if (text.empty()) return {};
  return text;
}

}  // namespace meridian
