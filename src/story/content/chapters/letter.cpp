/*
 * Joins a received letter with its master row, then uses the sender's code from that row to look
 * up the sender's name. Both lookups scan their list linearly.
 */
#include "story/content/chapters/letter.h"

namespace meridian::collection {
namespace {

/// An empty row when none matches.
JsonObject FindLast(const std::vector<JsonObject>& rows, std::string_view key,
                    const std::string& code) {
  JsonObject found;
  for (const JsonObject& row : rows) {
    // There is no early exit, so the last of several matching rows wins.
    if (row.GetAsStringOption(key) == Some(code)) found = row;
  }
  return found;
}

}  // namespace

Letter::Letter(const JsonObject& userLetter, const std::vector<JsonObject>& masterLetters,
               const std::vector<JsonObject>& masterCharas)
    : UserLetterID(userLetter.GetAsLong("user_letter_id")),
      LetterCode(userLetter.GetAsString("letter_cd")),
      ReadFlag(userLetter.GetAsLong("read_flg") == 1),
      ReceiptDate(userLetter.GetAsLong("receipt_date")) {
  // The order matters: LetterCode selects the master row, and CharaCode must be filled from it
  // before the sender can be searched for.
  const JsonObject master = FindLast(masterLetters, "cd", LetterCode);
  CharaCode = master.GetAsString("chara_cd");
  CharaName = FindLast(masterCharas, "chara_cd", CharaCode).GetAsString("chara_name");
  LetterTitle = master.GetAsString("title");
  LetterText = master.GetAsString("text");
  GetSituation = master.GetAsString("get_situation");
  EventFlag = master.GetAsLong("event_flg") == 1;
  StartAt = master.GetAsLong("start");
  EndAt = master.GetAsLong("end");
}

}  // namespace meridian::collection
