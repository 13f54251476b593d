// The special stories that a player keeps to read again, and the keepers whose stories they can
// browse in the collection.

#include <algorithm>

#include "server/core/prepared_player.h"
#include "server/features/story/keepsakes.h"
#include "server/features/story/missions.h"
#include "server/features/story/progress.h"
#include "server/features/story/tutorial_steps.h"

namespace meridian::server {
namespace {

constexpr char kSpecialMaster[] = "story/special";
/// Read flags by special story code.
constexpr char kReadStories[] = "read_special_stories";
/// Chapter codes of special stories bought with keys or gems, or won at the stamp exchange.
constexpr char kOwnedStories[] = "pov_stories";
/// Special story codes that came in a shop's set.
constexpr char kShopStories[] = "special_stories";
/// Special story codes given outright.
constexpr char kGivenStories[] = "given_special_stories";
/// The step at which the prologue has been read to its end.
constexpr int64_t kPrologueRead = 1007;
/// What every new player finds among the saved stories: the eve of the centenary, and a walk.
constexpr const char* kWelcomeStories[] = {"1001_evt", "12_extra"};

bool Contains(const JsonArray& list, const Json& value) { return std::ranges::count(list, value); }

bool Owns(const Call& call, const JsonObject& story) {
  const std::string type = story.GetAsString("type");
  const std::string code = story.GetAsString("special_story_cd");
  if (type == "prl") return call.player.GetNumber("tutorial_id") >= kPrologueRead;
  if (type == "prm") return HasEarnedSpecialPremiumStory(call, story);
  return Contains(call.player.Get(kOwnedStories).Elements(), story.Get("chapter_cd")) ||
         call.player.HasMarked(kShopStories, code) ||
         Contains(call.player.Get(kGivenStories).Elements(), code);
}

Json ListSpecial(Call& call) {
  JsonArray stories;
  const JsonObject& read = call.player.Get(kReadStories).Members();
  for (const Json& row : call.Master(kSpecialMaster).Elements()) {
    const JsonObject& story = row.Members();
    if (story.GetAsString("type") == "nml" || !Owns(call, story)) continue;
    const std::string code = story.GetAsString("special_story_cd");
    stories.push_back(
        JsonObject{{"special_story_cd", code}, {"read_flg", read.Contains(code) ? 1 : 0}});
  }
  return JsonObject{{"story_list", stories}};
}

/// Reading a kept story again changes nothing but its mark.
Json ReadSpecial(Call& call) {
  const std::string ticketCode = call.GetText("ticket_cd");
  const auto story = call.FindRow(kSpecialMaster, "ticket_cd", ticketCode);
  if (!story) throw Refusal("0634", "SpecialStoryMstDataError");
  if (!Owns(call, *story)) throw Refusal("0601", "UserStoryDataError", "這篇故事尚未解鎖。");
  call.player.Table(kReadStories).Set(story->GetAsString("special_story_cd"), 1);
  return JsonObject{{"ticket_cd", ticketCode}};
}

/// Every keeper whose story was opened, by choosing him as partner, in the master's order.
Json ListSelected(Call& call) {
  const JsonObject& stories = call.player.Get("stories").Members();
  const bool hasPartner = call.player.GetNumber("tutorial_id") >= kPartnerChosen;
  const std::string partner = call.player.GetText("chara_cd");
  JsonArray codes;
  for (const Json& row : call.Master("chara/mst").Elements()) {
    const std::string code = row.Members().GetAsString("chara_cd");
    if (stories.Contains(code) || (hasPartner && code == partner)) codes.push_back(code);
  }
  return JsonObject{{"chara_cd_list", codes}};
}

}  // namespace

bool GiveSpecialStory(Call& call, const std::string& code) {
  JsonArray& given = call.player.List(kGivenStories);
  if (code.empty() || Contains(given, code)) return false;
  given.push_back(code);
  return true;
}

namespace {

void GiveWelcomeStories(Call& call) {
  JsonArray& given = call.player.List(kGivenStories);
  for (const char* code : kWelcomeStories) given.push_back(code);
}

const UserAction kListSpecial("story/listspecial", ListSpecial);
const UserAction kReadSpecial("story/readspecial", ReadSpecial);
const UserAction kListSelected("chara/listselected", ListSelected);
const PlayerStep kWelcome(kNewPlayer, GiveWelcomeStories);

}  // namespace
}  // namespace meridian::server
