#include "foundation/json_rows.h"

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

Option<std::string> GetNonEmptyString(const JsonObject& row, std::string_view key) {
  std::string text = row.GetAsString(key);
  if (text.empty()) return {};
  return text;
}

}  // namespace meridian
