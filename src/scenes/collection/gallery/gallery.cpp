/*
 * Decides by keeper code and by period which entries a gallery shows and which keepers its picker
 * offers. The functions are free and stateless, and both list functions keep the order of their
 * input.
 */
#include "scenes/collection/gallery/gallery.h"

#include <set>

#include "foundation/log.h"
#include "foundation/text/date_time.h"

namespace meridian::collection {

std::string GetSelectCharaCode(const std::string& code) {
  return code == CommonChara1000 || code == CommonChara1001 ? SelectAll : code;
}

bool MatchesChara(const Card& card, const std::string& code) { return card.CharaCode == code; }

bool MatchesChara(const Still& still, const std::string& code) {
  // Choosing "1001" brings the stills of "1000" and "1001", whereas "1000" matches only its own.
  if (code == CommonChara1001) {
    return still.CharaCode == CommonChara1000 || still.CharaCode == CommonChara1001;
  }
  return still.CharaCode == code;
}

std::vector<JsonObject> KeepRowsInPeriod(const std::vector<JsonObject>& rows, std::string_view key,
                                         std::string_view startKey, std::string_view endKey,
                                         int64_t now) {
  std::vector<JsonObject> kept;
  std::set<std::string> seen;
  for (const JsonObject& row : rows) {
    const std::string code = row.GetAsString(key);
    // A code counts as seen before its period is checked, so an expired row still shuts out a
    // later row with the same code.
    if (code.empty() || !seen.insert(code).second) {
      LogWarning("A master row without a code, or with a repeated one, is left out: '{}'", code);
      continue;
    }
    if (IsInPeriod(now, row.GetAsLong(startKey), row.GetAsLong(endKey))) kept.push_back(row);
  }
  return kept;
}

std::vector<std::string> ListPickerCharas(std::vector<std::string> codes) {
  codes.push_back(SelectAll);
  std::vector<std::string> unique;
  std::set<std::string> seen;
  for (std::string& code : codes) {
    // `insert` has copied the string by the time it is moved. {"7", "3", "7"} gives {"7", "3",
    // "0"}.
    if (seen.insert(code).second) unique.push_back(std::move(code));
  }
  return unique;
}

}  // namespace meridian::collection
