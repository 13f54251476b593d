/*
 * Gives out letters, stills and point-of-view stories, and answers the requests that list, read,
 * unlock and check them. Letters and stills are tables keyed by their code and go in through Keep,
 * while the stories are a plain list of side chapter codes that UnlockPovStory extends and
 * OwnsPovStory searches. UnlockPovStory judges by the progress of the chapter's own character, who
 * need not be the current partner.
 */
#include "server/features/story/keepsakes.h"

#include <algorithm>

#include "server/core/wallet.h"
#include "server/features/story/missions.h"
#include "server/features/story/payment.h"
#include "server/features/story/progress.h"

namespace meridian::server {
namespace {

constexpr char kLetters[] = "letters";
constexpr char kStills[] = "stills";
constexpr char kPovStories[] = "pov_stories";

// The first row stays: a code given again leaves the old row as it is, with its read_flg, and
// answers false.
bool Keep(JsonObject& table, const std::string& code, const JsonObject& row) {
  if (code.empty() || table.Contains(code)) return false;
  table.Set(code, row);
  return true;
}

Json ListLetters(Call& call) {
  JsonArray letters;
  for (const JsonMember& letter : call.player.Table(kLetters)) letters.push_back(letter.value);
  return JsonObject{{"letter_list", letters}};
}

Json ReadLetter(Call& call) {
  const int64_t id = call.GetNumber("user_letter_id");
  JsonObject& letters = call.player.Table(kLetters);
  // The table is keyed by letter code but the request carries the running id, so the rows are
  // searched.
  const auto hasId = [id](const JsonMember& letter) {
    return letter.value["user_letter_id"] == id;
  };
  const JsonMember* letter = std::ranges::find_if(letters, hasId);
  if (letter == letters.end()) throw Refusal("0502", "UserLetterDataError");
  // Copied, since `letter` points into the table that the next line writes to.
  const std::string code = letter->key;
  letters[code].MakeObject().Set("read_flg", 1);
  return JsonObject{{"user_letter_id", id}};
}

/// A story that is owned already costs nothing, so a repeated request is harmless.
Json UnlockPovStory(Call& call) {
  const std::string ticketCode = call.GetText("ticket_cd");
  const JsonObject chapter = GetChapterOfSideStory(call, ticketCode);
  const Progress progress = Progress::Load(call, chapter.GetAsString("chara_cd"));
  // EndChapter enters the chapter in this list when its last ticket is completed, so the story
  // cannot be bought earlier.
  const bool isRead =
      std::ranges::count(progress.readChapters, chapter.GetAsString("main_chapter_cd")) > 0;
  if (chapter["pov"]["visible"] != 1 || !isRead) throw Refusal("0633", "SpecialStoryReadError");

  if (!OwnsPovStory(call, chapter)) {
    // The row is looked up before anything is paid: a story without one is refused unpaid.
    const auto special = call.FindRow("story/special", "ticket_cd", ticketCode);
    if (!special) throw Refusal("0634", "SpecialStoryMstDataError", "這篇故事暫時無法解鎖。");
    // An unknown pay_type or a refused payment leaves by exception here, before the story is
    // listed as owned or its present granted.
    PayForPovStory(call, chapter, call.GetText("pay_type"));
    call.player.List(kPovStories).push_back(chapter["sub"]["chapter_cd"]);
    const std::string presentCode = special->GetAsString("present_cd");
    if (!presentCode.empty()) Grant(call, presentCode);
  }
  return JsonObject{{"ticket_cd", ticketCode}};
}

/// A premium story is the reward for clearing its chapter's mission on the premium side; the
/// route choice counts so.
Json ValidateSpecial(Call& call) {
  const std::string ticketCode = call.GetText("ticket_cd");
  const JsonObject chapter = GetChapterOfSideStory(call, ticketCode);
  // A `visible` of 1 marks a story that is bought; any other is earned through the chapter's
  // mission.
  const bool isOwned = chapter["pov"]["visible"] == 1 ? OwnsPovStory(call, chapter)
                                                      : HasEarnedPremiumStory(call, chapter);
  if (!isOwned) throw Refusal("0601", "UserStoryDataError", "這篇故事尚未解鎖。");
  return JsonObject{{"ticket_cd", ticketCode}};
}

const UserAction kListLetters("letter/list", ListLetters);
const UserAction kReadLetter("letter/read", ReadLetter);
const UserAction kUnlockSpecial("story/unlockspecial", UnlockPovStory);
const UserAction kValidateSpecial("story/validspecial", ValidateSpecial);

}  // namespace

// The id is the number of letters kept plus one, taken before the row is added: with two kept, the
// next gets 3. Ids stay unique only as long as no letter is removed from the table. A letter that
// Keep turns down uses up no id.
bool GiveLetter(Call& call, const std::string& code) {
  JsonObject& letters = call.player.Table(kLetters);
  return Keep(letters, code,
              {{"user_letter_id", letters.size() + 1},
               {"letter_cd", code},
               {"read_flg", 0},
               {"receipt_date", call.now}});
}

bool GiveStill(Call& call, const std::string& code) {
  return Keep(call.player.Table(kStills), code, {{"still_cd", code}, {"read_flg", 0}});
}

// Has to compare the same side chapter_cd that UnlockPovStory stores, not the ticket code.
bool OwnsPovStory(const Call& call, const JsonObject& chapter) {
  const JsonArray& owned = call.player.Get(kPovStories).Elements();
  return std::ranges::count(owned, chapter["sub"]["chapter_cd"]) > 0;
}

}  // namespace meridian::server
