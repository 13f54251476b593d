/*
 * Opens, checks and closes the mission that holds a reader between tickets, and answers which
 * missions count as cleared. An open mission is noted in two places, the progress and the player's
 * status list, and OpenMission and CloseMission change both together. CompleteOpenMission loads
 * and saves the progress itself, while OpenMission and PassMission change the caller's copy, which
 * the caller has to save. The clear type recorded for an avatar mission, "p" or "n", later decides
 * whether its premium story is earned.
 */
#include "server/features/story/missions.h"

#include <algorithm>

#include "server/core/wallet.h"

namespace meridian::server {
namespace {

constexpr char kParameter[] = "parameter";
constexpr char kAvatar[] = "avatar";
constexpr char kRoute[] = "route";
constexpr char kPremium[] = "p";
constexpr char kNormal[] = "n";
/// What the player's status lists while a mission stands in her way.
constexpr char kStatusMissions[] = "mission_list";
constexpr char kPointBase[] = "mission_minigame_p_base";

struct MissionRow {
  std::string kind;
  JsonObject row;
};

/// Only the kinds that stand between tickets.
Option<MissionRow> FindMission(const MasterCall& call, const std::string& code) {
  // Rows of other kinds are not searched. For a code that is not found, OpenMission opens nothing
  // and CompleteOpenMission refuses.
  for (const char* kind : {kParameter, kAvatar}) {
    if (auto row = FindRowIn(call.Master("mission/mst")[kind], "mission_cd", code)) {
      return MissionRow{kind, std::move(*row)};
    }
  }
  return {};
}

Refusal Lacking(const std::string& message) { return {"0617", "MissionConditionError", message}; }

// Points are measured from the base, which is the player's total when CompleteOpenMission last
// cleared a parameter mission. With a base of 120 and a parameter of 50 the target is 170;
// clearing at 180 makes the base 180, so the surplus of 10 does not count towards the next
// mission.
int64_t GetTarget(const Call& call, const JsonObject& conditions) {
  return conditions.GetAsLong("parameter") + call.player.GetNumber(kPointBase);
}

/// Whether an equipped piece of the player's is the avatar that the master lists as `itemCode`.
bool IsWearing(const Call& call, const std::string& itemCode) {
  const auto master = call.FindRow("avatar/mst", "item_cd", itemCode);
  if (itemCode.empty() || !master) return false;
  // The player's pieces carry avatar_item_cd, so the master row translates the item code first. A
  // piece that is owned but not equipped does not count.
  const Json& avatarCode = master->Get("avatar_item_cd");
  return std::ranges::any_of(call.player.Get("avatar_pieces").Members(), [&](const auto& piece) {
    return piece.value["avatar_item_cd"] == avatarCode && piece.value["equip_flg"] == 1;
  });
}

/// Answers the clear type.
std::string CheckCondition(Call& call, const MissionRow& mission) {
  const JsonObject conditions = mission.row.GetAsDictionary("conditions");
  if (mission.kind == kParameter) {
    const int64_t lack = GetTarget(call, conditions) - call.player.GetNumber("minigame_point");
    if (lack > 0) throw Lacking("還差 " + std::to_string(lack) + " 點才能挑戰。");
    return "";
  }
  // Only the outfit that the request chose is checked: with select_avatar 1, a player who wears
  // just the normal one is refused.
  const bool isPremium = call.GetNumber("select_avatar") == 1;
  const std::string wanted = isPremium ? "premiere_item_cd" : "normal_item_cd";
  if (!IsWearing(call, conditions.GetAsString(wanted))) throw Lacking("請先換上任務指定的服裝。");
  return isPremium ? kPremium : kNormal;
}

void RecordClear(Progress& progress, const std::string& kind, const std::string& code,
                 const std::string& clearType) {
  // Keeps one entry for each mission, the latest: a "p" followed by an "n" on another reading
  // leaves "n".
  std::erase_if(progress.clearedMissions,
                [&](const Json& cleared) { return cleared["mission_cd"] == code; });
  progress.clearedMissions.push_back(
      JsonObject{{"mission_cd", code}, {"type", kind}, {"clear_type", clearType}});
}

void CloseMission(Call& call, Progress& progress) {
  progress.mission.clear();
  progress.missionTicketCode.clear();
  // The player's list changes at once, the two progress fields only in the caller's copy until it
  // is saved.
  call.player.Set(kStatusMissions, JsonArray());
}

JsonObject Describe(const Call& call, const Progress& progress, const MissionRow& mission) {
  // Completing a ticket moves the progress on before its mission opens, so this describes the
  // ticket that waits behind the mission, not the one in missionTicketCode.
  const TicketRule next = TicketRule::Get(call, progress.ticketCode);
  return {{"mission_cd", mission.row["mission_cd"]},
          {"type", mission.kind},
          {"complete_message", mission.row["complete_message"]},
          {"ticket_cd", next.code},
          {"chapter_cd", next.chapterCode},
          {"ticket_no", next.number},
          {"chapter_order_no", next.chapterNumber},
          {"ticket_order_no", next.number},
          {"last_ticket_order_no", next.lastNumber}};
}

}  // namespace

void OpenMission(Call& call, Progress& progress, const TicketRule& ticket) {
  const std::string code = ticket.details.GetAsString("mission_cd");
  const auto mission = FindMission(call, code);
  if (!mission) return;
  progress.mission = code;
  progress.missionTicketCode = ticket.code;
  call.player.Set(kStatusMissions,
                  JsonArray{JsonObject{{"mission_cd", code}, {"type", mission->kind}}});
}

// An avatar mission passed this way is recorded as "n", which earns no premium story. A code that
// the master does not list is closed without a record.
void PassMission(Call& call, Progress& progress) {
  if (!progress.IsOnMission()) return;
  if (const auto mission = FindMission(call, progress.mission)) {
    // Has to come before CloseMission, which empties progress.mission.
    RecordClear(progress, mission->kind, progress.mission, mission->kind == kAvatar ? kNormal : "");
  }
  CloseMission(call, progress);
}

JsonObject CompleteOpenMission(Call& call, const std::string& missionCode) {
  Progress progress = Progress::Load(call);
  const auto mission = FindMission(call, missionCode);
  // A mission that exists but is not the open one is refused too. Clearing a mission empties
  // progress.mission, so a repeated request ends here and grants no second set of presents.
  if (!mission || progress.mission != missionCode) throw Refusal("0609", "MissionMstDataError");

  // Throws when the condition is not met, before anything is granted or changed.
  const std::string clearType = CheckCondition(call, *mission);
  const auto presents = mission->row.GetAsArray<std::string>("presents");
  for (const std::string& present : presents) Grant(call, present);
  // The next parameter mission counts the points earned after this one.
  if (mission->kind == kParameter)
    call.player.Set(kPointBase, call.player.GetNumber("minigame_point"));
  RecordClear(progress, mission->kind, missionCode, clearType);
  CloseMission(call, progress);
  progress.Save(call);

  JsonObject reply = Describe(call, progress, *mission);
  reply.Set("present_list", presents);
  const std::string bonus = mission->row.GetAsString("premium_ticket_cd");
  // The bonus story is announced only for the premium outfit, and only when the mission names one.
  if (clearType == kPremium && !bonus.empty()) {
    reply.Set("bonus_story_ticket_cd", bonus);
    reply.Set("bonus_story_chapter_cd", TicketRule::Get(call, bonus).chapterCode);
  }
  if (!clearType.empty()) reply.Set("avatar_mission_clear_type", clearType);
  return reply;
}

JsonArray ListClearedMissions(const Call& call, const Progress& progress) {
  JsonArray cleared;
  // The route choice is derived from the flag and not stored among clearedMissions, so RecordClear
  // cannot replace it.
  if (progress.hasChosenRoute) {
    // "p" opens the premium story of the chapter before the routes.
    cleared.push_back(
        JsonObject{{"mission_cd", GetRouteMission(call, progress.charaCode)["mission_cd"]},
                   {"type", kRoute},
                   {"clear_type", kPremium}});
  }
  std::ranges::copy(progress.clearedMissions, std::back_inserter(cleared));
  return cleared;
}

bool HasEarnedPremiumStory(const Call& call, const JsonObject& chapter) {
  const Progress progress = Progress::Load(call, chapter.GetAsString("chara_cd"));
  const Json& code = chapter["mission"]["mission_cd"];
  // Code and clear type have to match in the same entry. A parameter mission is recorded with an
  // empty clear type and so does not match.
  return std::ranges::any_of(ListClearedMissions(call, progress), [&](const Json& cleared) {
    return cleared["mission_cd"] == code && cleared["clear_type"] == kPremium;
  });
}

// The mission is found through the first chapter whose side ticket is this story's; that chapter
// then decides alone, even when the answer is no.
bool HasEarnedSpecialPremiumStory(const Call& call, const JsonObject& specialStory) {
  const Json& ticketCode = specialStory["ticket_cd"];
  for (const Json& chapter : call.Master("story/list").Elements()) {
    if (chapter["sub"]["ticket_cd"] == ticketCode)
      return HasEarnedPremiumStory(call, chapter.Members());
  }
  return Progress::Load(call, specialStory.GetAsString("chara_cd")).hasChosenRoute;
}

}  // namespace meridian::server
