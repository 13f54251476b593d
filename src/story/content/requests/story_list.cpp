/*
 * Loads the story list in two steps: the user's state and letters first, then the master rows for
 * the partner named in that state. The steps cannot be merged, since the second asks by the
 * chara_cd that the first brings. Chapters, the partner's name and the letters are then built from
 * the replies.
 */
#include "story/content/requests/story_list.h"

#include <set>

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "net/net_host.h"
#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story::apis {
namespace {

constexpr char UserStoryListAction[] = "story/list";
constexpr char CharacterMasterAction[] = "chara/mst";
// Same name as the user action; which list is meant depends on whether it goes to RequestUser or
// RequestMaster.
constexpr char MasterStoryListAction[] = "story/list";
constexpr char LetterListAction[] = "letter/list";
constexpr char LetterMasterAction[] = "letter/mst";

std::vector<StoryChapter> ReadChapters(const Response& master) {
  std::vector<StoryChapter> chapters;
  std::set<std::string> codes;
  for (const JsonObject& record : master.GetRows(MasterStoryListAction)) {
    auto chapter = StoryChapter::Create(record);
    // The first readable record of a code wins. An unreadable one does not take up its code,
    // because insert runs only for a chapter that was created, so a later good record with that
    // code still counts.
    if (chapter && codes.insert(chapter->main_chapter_cd).second) {
      chapters.push_back(std::move(*chapter));
    } else {
      LogWarning("Skipped the unreadable or repeated chapter '{}'",
                 record.GetAsString("main_chapter_cd"));
    }
  }
  return chapters;
}

LetterCollection ReadLetters(const Response& user, const Response& master) {
  LetterCollection collection;
  // Missing master rows leave the letters empty without failing the load.
  if (!master.GetData(LetterMasterAction).IsArray()) return collection;
  if (!master.GetData(CharacterMasterAction).IsArray()) return collection;

  const auto letters = master.GetRows(LetterMasterAction);
  const auto charas = master.GetRows(CharacterMasterAction);
  const auto received = user.GetObject(LetterListAction).GetAsArray("letter_list");
  for (const auto& [code, row] : KeyRows(received, "letter_cd")) {
    collection.Letters.try_emplace(code, row, letters, charas);
  }
  return collection;
}

}  // namespace

Task<bool> StoryList::Load() {
  // Cleared first, so that a failed user request leaves no state from an earlier load. The
  // chapters, name and letters are replaced only after both replies are in.
  _userStoryList = {};
  const auto user = co_await RequestUser(this, {{UserStoryListAction, GetUserStoryListParameter()},
                                                {LetterListAction, {{"letter_type", 0}}}});
  if (!user) co_return false;
  _timestamp = user->GetTimestamp();

  const auto state = UserStoryList::Create(user->GetObject(UserStoryListAction));
  if (!state || state->chara_cd.empty()) {
    LogError("The story list is unreadable or names no partner");
    GetNetHost().ShowUncachedNetworkErrorNotice();
    co_return false;
  }
  _userStoryList = state;

  const JsonObject partner{{"chara_cd", state->chara_cd}};
  const auto master = co_await RequestMaster(this, {{MasterStoryListAction, partner},
                                                    {CharacterMasterAction, partner},
                                                    {LetterMasterAction, partner}});
  if (!master) co_return false;
  _masterStoryList = ReadChapters(*master);
  _charaName = FindRow(master->GetRows(CharacterMasterAction), "chara_cd", state->chara_cd)
                   .GetAsString("chara_name");
  _letters = ReadLetters(*user, *master);
  co_return true;
}

MERIDIAN_COMPONENT(StoryList);

}  // namespace meridian::story::apis
