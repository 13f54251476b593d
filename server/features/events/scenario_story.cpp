/*
 * Works out where a player stands in a route's story and decides which ticket, mission, ending or
 * epilogue is open to her. Locate joins the master's chapters with the stored progress into a
 * Position, which is a working copy: CompleteTicket, CompleteMission and ReturnToBranch alter its
 * progress and write it back through Store. CompleteTicket moves the place on and may leave a
 * mission pending, which blocks further tickets until CompleteMission removes it. ReturnToBranch
 * puts an ended route back before its route mission. The endings counted in "clear_chara_list"
 * outlive that return, and they open the secret ending and the epilogues.
 */
#include <algorithm>

#include "server/core/prepared_player.h"
#include "server/features/events/scenario_state.h"

// The scenario event's route story: its chapters are read in order, a love mission stands after
// the ticket that raises it, and the route mission before the endings chooses one of them. A
// route's progress is kept in the player's record of the event, under "routes" by route code.
namespace meridian::server::events {
namespace {

// Also what a record without "route_type" reads as, so a route just begun and one sent back to its
// branch look alike.
constexpr char kNotBranched[] = "0";
constexpr char kLoveMission[] = "119";
constexpr char kRouteMission[] = "117";
// Counted over the whole event: it comes with the first ending read on any of its routes.
constexpr char kFirstEndingBonus[] = "1eb";
constexpr const char* kEndings[] = {"a", "b", "c"};

// Thrown when the ticket or mission named by the call is not the one the record waits for, as when
// the same completion is sent twice. It shares the code 0601 with MissionFirst, so only the text
// tells them apart.
Refusal OutOfStep() { return {"0601", "UserStoryDataError", "故事進度已經變更，請重新開啟故事。"}; }
Refusal MissionFirst() { return {"0601", "UserStoryDataError", "請先完成眼前的任務。"}; }
Refusal ParameterShort() { return {"0602", "UserStoryDataError", "心動值還不夠。"}; }

// Anything other than "a" or "b" is taken for the secret ending, so a fourth ending would need its
// own case here.
std::string EndingBonusType(const std::string& ending) {
  if (ending == "a") return "seb";
  if (ending == "b") return "peb";
  return "sceb";
}

/// The chapters of a route in master order: the common ones, then its endings.
std::vector<JsonObject> ListChapters(const JsonObject& event, const std::string& route) {
  // The chapters come from "story_list", which ListScenarioEvents adds to the event. An event
  // taken straight from ListEvents is not given that list there.
  for (const JsonObject& story : event.GetAsArray("story_list")) {
    if (story.GetAsString("event_route_cd") == route) return story.GetAsArray("chapter_list");
  }
  return {};
}

/// Where a route stands, read from its record and its chapters.
struct Position {
  // Chapter() answers a pointer into this vector, so the pointer must not outlive the Position.
  std::vector<JsonObject> chapters;
  // A copy of the stored progress: a change to it is lost unless it goes back through Store.
  JsonObject progress;
  /// Index into `chapters`; none at the branch and after the route's end.
  int chapter = -1;
  /// Index of the next ticket in the chapter.
  int ticket = 0;

  const JsonObject* Chapter() const {
    return chapter >= 0 && chapter < static_cast<int>(chapters.size()) ? &chapters[chapter]
                                                                       : nullptr;
  }
  std::string RouteType() const { return progress.GetAsString("route_type", kNotBranched); }
  bool IsEnded() const { return progress.GetAsBool("ended"); }
  std::string PendingMission() const { return progress.GetAsString("mission_cd"); }
  // Empty at the branch, after the route's end and past the chapter's last ticket. A pending
  // mission does not empty it, so callers must check PendingMission as well before they let the
  // ticket be read.
  std::string NextTicket() const {
    const JsonObject* current = Chapter();
    if (!current || IsEnded()) return "";
    const auto tickets = current->GetAsArray<std::string>("ticket_list");
    return ticket < static_cast<int>(tickets.size()) ? tickets[ticket] : "";
  }
};

int FindChapter(const std::vector<JsonObject>& chapters, const std::string& code) {
  for (size_t i = 0; i < chapters.size(); ++i) {
    if (chapters[i].GetAsString("chapter_cd") == code) return static_cast<int>(i);
  }
  return -1;
}

// Answers the first chapter with this "route_type". Each ending is treated as a single chapter,
// found by its letter.
int FindEnding(const std::vector<JsonObject>& chapters, const std::string& type) {
  for (size_t i = 0; i < chapters.size(); ++i) {
    if (chapters[i].GetAsString("route_type") == type) return static_cast<int>(i);
  }
  return -1;
}

// A route without a record stands at the first ticket of its first chapter. The record names the
// chapter by its code, not its index, so the place is looked up afresh in the master's list each
// time.
Position Locate(const JsonObject& event, const JsonObject& entry, const std::string& route) {
  Position at{ListChapters(event, route), entry.GetAsDictionary("routes").GetAsDictionary(route)};
  // "ticket_no" counts from 1 and the index from 0: a stored 3 gives index 2, while a missing
  // number or a stored 0 gives index 0.
  at.ticket = std::max(0, at.progress.GetAsInt("ticket_no", 1) - 1);
  // Presence is tested, not content. At the branch the code is stored as an empty string, which
  // leads to no chapter; were the key removed instead, a route not yet branched would fall through
  // to its first chapter and start over.
  if (at.progress.Contains("chapter_cd")) {
    at.chapter = FindChapter(at.chapters, at.progress.GetAsString("chapter_cd"));
  } else if (at.RouteType() != kNotBranched) {
    at.chapter = FindEnding(at.chapters, at.RouteType());
  } else if (!at.chapters.empty()) {
    at.chapter = 0;
  }
  return at;
}

// Replaces the route's whole progress, so callers must start from the existing one to keep its
// other keys. The routes are read from the entry again here, so the progress of the other routes
// stays.
void Store(JsonObject& entry, const std::string& route, JsonObject progress) {
  JsonObject routes = entry.GetAsDictionary("routes");
  routes.Set(route, std::move(progress));
  entry.Set("routes", std::move(routes));
}

/// The mission that stands after the ticket at `order` of the chapter, if it is not cleared.
Option<JsonObject> FindMissionAfter(const Position& at, const JsonObject& chapter, int order) {
  // Cleared missions are passed over, so completing a ticket does not raise one of them again.
  const auto cleared = at.progress.GetAsArray<std::string>("clear_mission_list");
  for (const JsonObject& mission : chapter.GetAsArray("mission")) {
    // "order_no" counts tickets from 1, as `order` does: a mission with 2 is raised by completing
    // the chapter's second ticket.
    if (mission.GetAsInt("order_no") != order) continue;
    if (std::ranges::count(cleared, mission.GetAsString("mission_cd"))) continue;
    return mission;
  }
  return {};
}

// Answers an empty type for a code that the route's chapters do not hold, which CompleteMission
// then refuses.
std::string FindMissionType(const JsonObject& event, const std::string& route,
                            const std::string& missionCode) {
  for (const JsonObject& chapter : ListChapters(event, route)) {
    for (const JsonObject& mission : chapter.GetAsArray("mission")) {
      if (mission.GetAsString("mission_cd") == missionCode) {
        return mission.GetAsString("mission_type");
      }
    }
  }
  return "";
}

JsonArray ListClears(const JsonObject& entry) { return entry["clear_chara_list"].Elements(); }

// An empty `ending` asks whether any ending of the route has been read.
bool HasCleared(const JsonObject& entry, const std::string& route, const std::string& ending) {
  return std::ranges::any_of(ListClears(entry), [&](const Json& clear) {
    return clear["event_route_cd"] == Json(route) &&
           (ending.empty() || clear["route"] == Json(ending));
  });
}

// Asks for both first endings of this same route, and for a chapter "c" in the master: a route
// without one never opens it.
bool IsSecretOpen(const JsonObject& entry, const Position& at, const std::string& route) {
  return HasCleared(entry, route, "a") && HasCleared(entry, route, "b") &&
         FindEnding(at.chapters, "c") >= 0;
}

// The call's own route comes before the player's. Only the story list reads it this way; tickets
// and missions go by the route in the record, so looking at another route does not move her.
std::string RouteOf(const Call& call, const JsonObject& entry) {
  return call.params.GetAsString("event_route_cd", entry.GetAsString("event_route_cd"));
}

/// A route's progress; the route is the player's unless the call names another of the event's.
Json ListStory(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  const JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const std::string route = RouteOf(call, entry);
  const auto characters = FindRouteCharacters(event, route);
  // An empty route passes: a player who has entered but not chosen yet gets a list without a
  // character instead of a refusal.
  if (!route.empty() && characters.empty()) {
    throw Refusal::BadParameters("the event has no route " + route);
  }
  const Position at = Locate(event, entry, route);
  const JsonObject* chapter = at.Chapter();
  return JsonObject{
      {"chara_cd", characters.empty() ? "" : characters.front().GetAsString("chara_cd")},
      {"ticket_no", at.ticket + 1},
      {"chapter_cd", chapter ? chapter->GetAsString("chapter_cd") : ""},
      {"ticket_cd", at.NextTicket()},
      {"mission_cd", at.PendingMission()},
      {"clear_a1_flg", HasCleared(entry, route, "a") ? 1 : 0},
      {"clear_b1_flg", HasCleared(entry, route, "b") ? 1 : 0},
      {"clear_c1_flg", HasCleared(entry, route, "c") ? 1 : 0},
      {"clear_mission_list", at.progress["clear_mission_list"].Elements()},
      {"clear_chara_list", ListClears(entry)},
  };
}

Option<JsonObject> FindRow(const JsonObject& event, const char* list, const std::string& code) {
  for (const JsonObject& row : event.GetAsArray(list)) {
    if (row.GetAsString("mission_cd") == code) return row;
  }
  return {};
}

/// What stands before the player's next ticket: a mission and what it asks for.
Json GetNextTicket(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  const JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const std::string route = entry.GetAsString("event_route_cd");
  const Position at = Locate(event, entry, route);
  const std::string mission = at.PendingMission();
  const std::string group = mission.empty() ? "" : FindMissionType(event, route, mission);
  // Stays at zero when no mission is pending, or when the event has no row for the mission.
  JsonObject needs{{"a", 0}, {"b", 0}, {"c", 0}};
  if (group == kLoveMission) {
    const auto row = FindRow(event, "event_parameter_mission", mission);
    // A love mission has one target, and it is answered in the "b" place while "a" and "c" stay 0.
    needs.Set("b", row ? row->GetAsLong("comp_terms") : 0);
  } else if (group == kRouteMission) {
    const auto row = FindRow(event, "event_route_mission", mission);
    for (const char* ending : kEndings) {
      // Builds the column's name from the ending, so "a" reads "route_a_parameter".
      needs.Set(ending, row ? row->GetAsLong(std::string("route_") + ending + "_parameter") : 0);
    }
  }
  const JsonObject* chapter = at.Chapter();
  return JsonObject{
      {"ticket_cd", at.NextTicket()},
      {"mission_cd", mission},
      {"mission_group_cd", group},
      {"required_a_parameter", needs.Get("a")},
      {"required_b_parameter", needs.Get("b")},
      {"required_c_parameter", needs.Get("c")},
      {"next_chapter_cd", chapter ? chapter->GetAsString("chapter_cd") : ""},
      {"next_chapter_order_no", chapter ? chapter->GetAsInt("story_num") : 0},
  };
}

Json Validate(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  const JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const Position at = Locate(event, entry, entry.GetAsString("event_route_cd"));
  // The same conditions that CompleteTicket enforces, so a ticket found readable here is one it
  // would accept from the same record. The test for an empty ticket comes first, so that at the
  // branch or after the end an empty code cannot match.
  const bool readable = !at.NextTicket().empty() && at.NextTicket() == call.GetText("ticket_cd") &&
                        at.PendingMission().empty();
  return JsonObject{{"readable_flg", readable ? 1 : 0}};
}

/// The ending's bonuses, and the first ending's of the event, each once.
JsonArray GrantEndingBonuses(Call& call, JsonObject& entry, const JsonObject& event,
                             const std::string& route, const std::string& ending) {
  // Looks at the clears of every route, so it must be read before CompleteTicket adds the new one;
  // afterwards the list would never be empty.
  const bool isFirst = ListClears(entry).empty();
  std::vector<JsonObject> bonuses;
  for (const JsonObject& bonus : FindBonuses(event, EndingBonusType(ending))) {
    // The bonus names a character, which is compared with the route's code: the two have to be the
    // same in the master.
    if (bonus.GetAsString("event_chara_cd") == route) bonuses.push_back(bonus);
  }
  if (isFirst) {
    for (const JsonObject& bonus : FindBonuses(event, kFirstEndingBonus)) bonuses.push_back(bonus);
  }
  for (const char* type : {"egb", "esb"}) {
    for (const JsonObject& bonus : FindBonuses(event, type)) {
      // Zero seconds left still counts. With a "limit_hours" of 24, an ending read exactly 86,400
      // seconds after the first route choice earns the bonus, and one second later the answer is
      // -1.
      if (EarlyBonusTimeLeft(call, event, entry, bonus) >= 0) bonuses.push_back(bonus);
    }
  }
  // Bonuses that she already has are skipped by GrantAll, so reading an ending again answers only
  // what is new.
  return GrantAll(call, entry, bonuses);
}

/// Moves on past the ticket; at a route's end, counts the ending and brings its rewards.
Json CompleteTicket(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const std::string route = entry.GetAsString("event_route_cd");
  Position at = Locate(event, entry, route);
  // A ticket that is not empty also means that the chapter was found, which the dereference of
  // Chapter() below relies on.
  if (at.NextTicket().empty() || at.NextTicket() != call.GetText("ticket_cd")) throw OutOfStep();
  if (!at.PendingMission().empty()) throw MissionFirst();
  const JsonObject chapter = *at.Chapter();
  const int order = at.ticket + 1;
  const int last = static_cast<int>(chapter.GetAsArray<std::string>("ticket_list").size());
  // Common chapters carry no "route_type"; an ending carries its letter.
  const bool isEnding = !chapter.GetAsString("route_type").empty();
  JsonObject progress = at.progress;
  const auto mission = FindMissionAfter(at, chapter, order);
  // The place still moves on below while the mission is pending. Clearing a love mission therefore
  // only has to remove this code, and the next ticket is already in position.
  if (mission) progress.Set("mission_cd", mission->Get("mission_cd"));
  if (!isEnding) progress.Set("story_status", std::to_string(chapter.GetAsInt("story_num")));
  // In a chapter of three tickets, completing the first has order 1 and stores 2. Completing the
  // third has order 3, which is not below 3, and leaves the chapter.
  if (order < last) {
    progress.Set("ticket_no", order + 1);
    progress.Set("chapter_cd", chapter.Get("chapter_cd"));
  } else if (!isEnding) {
    progress.Set("ticket_no", 1);
    // Endings follow the common chapters in the list, so a next chapter with a "route_type" means
    // that the branch is reached and must not be entered by reading on.
    const bool hasNext = at.chapter + 1 < static_cast<int>(at.chapters.size()) &&
                         at.chapters[at.chapter + 1].GetAsString("route_type").empty();
    // At the branch the code is written empty instead of being removed, since Locate would take a
    // missing one for the route's beginning.
    progress.Set("chapter_cd",
                 hasNext ? at.chapters[at.chapter + 1].GetAsString("chapter_cd") : "");
  }
  JsonArray bonuses;
  bool firstClear = false;
  if (isEnding && order >= last) {
    const std::string ending = chapter.GetAsString("route_type");
    // The chapter and ticket stay on the ending's last ticket. It is this flag that makes
    // NextTicket answer empty, and that ReturnToBranch looks for.
    progress.Set("ended", true);
    // Whether this is the route's first ending, while the "1eb" bonus goes by the whole event.
    // Both this and the granting of bonuses must come before the clear is added below, or neither
    // would see a first time.
    firstClear = !HasCleared(entry, route, "");
    bonuses = GrantEndingBonuses(call, entry, event, route, ending);
    // Each ending is listed once per route, however often it is read.
    if (!HasCleared(entry, route, ending)) {
      entry["clear_chara_list"].MakeArray().push_back(
          JsonObject{{"event_chara_cd", route}, {"event_route_cd", route}, {"route", ending}});
    }
    // ChangePartner turns this status back to Normal when a route is chosen next.
    entry.Set("user_status", static_cast<int>(UserStatus::PostEnding));
  }
  Store(entry, route, progress);
  // Located anew from the record just stored, so the answer names the ticket of the new place. It
  // is given even when a mission now stands before it, and is empty at the branch and at the
  // route's end.
  const Position next = Locate(event, entry, route);
  const std::string missionCode = mission ? mission->GetAsString("mission_cd") : "";
  return JsonObject{
      {"chapter_order_no", chapter.GetAsInt("story_num")},
      {"ticket_order_no", order},
      {"last_ticket_order_no", last},
      {"mission_cd", missionCode},
      {"mission_group_cd", mission ? mission->GetAsString("mission_type") : ""},
      {"next_ticket_cd", next.NextTicket()},
      {"route_end", isEnding && order >= last ? 1 : 0},
      {"route_clear_bonus", bonuses},
      {"first_chara_clear_flg", firstClear ? 1 : 0},
  };
}

}  // namespace

// Changes nothing, and is false for a player who has not entered or has no route yet. The
// comparison matches CompleteMission's: a parameter equal to the target is enough, so 300 meets a
// target of 300.
bool IsLoveMissionReady(const Call& call, const JsonObject& event) {
  const JsonObject& entry = FindEntry(call, event.GetAsString("event_cd"));
  const std::string route = entry.GetAsString("event_route_cd");
  if (route.empty()) return false;
  const std::string mission = Locate(event, entry, route).PendingMission();
  if (mission.empty() || FindMissionType(event, route, mission) != kLoveMission) return false;
  const auto row = FindRow(event, "event_parameter_mission", mission);
  return row && GetEventParameter(call.player, event.GetAsString("event_cd")) >=
                    row->GetAsLong("comp_terms");
}

namespace {

/// Clears the mission in front of the next ticket: a love mission once the event parameter has
/// reached its target, the route mission with the ending chosen, "route_type".
Json CompleteMission(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const std::string route = entry.GetAsString("event_route_cd");
  const Position at = Locate(event, entry, route);
  const std::string mission = call.GetText("mission_cd");
  // The empty test keeps a call without a pending mission from matching an empty code.
  if (at.PendingMission().empty() || at.PendingMission() != mission) throw OutOfStep();
  const std::string group = FindMissionType(event, route, mission);
  const int64_t parameter = GetEventParameter(call.player, event.GetAsString("event_cd"));
  JsonObject progress = at.progress;
  if (group == kLoveMission) {
    const auto row = FindRow(event, "event_parameter_mission", mission);
    if (!row) throw Refusal::BadParameters("the event has no love mission " + mission);
    // The parameter is only compared, not spent: it is the same after the mission as before.
    if (parameter < row->GetAsLong("comp_terms")) throw ParameterShort();
  } else if (group == kRouteMission) {
    const std::string ending = call.GetText("route_type");
    const auto row = FindRow(event, "event_route_mission", mission);
    const int found = FindEnding(at.chapters, ending);
    if (!row || found < 0) throw Refusal::BadParameters("the route has no ending " + ending);
    // Checked here as well as by the parameter, since a high enough parameter alone must not open
    // the secret ending.
    if (ending == "c" && !IsSecretOpen(entry, at, route)) {
      throw Refusal::BadParameters("the secret ending is not open yet");
    }
    if (parameter < row->GetAsLong("route_" + ending + "_parameter")) throw ParameterShort();
    progress.Set("route_type", ending);
    // Moves from the branch to the first ticket of the chosen ending. "chapter_cd" has to be
    // replaced, because Locate reads it before "route_type" and would stay at the branch with the
    // empty one.
    progress.Set("chapter_cd", at.chapters[found].Get("chapter_cd"));
    progress.Set("ticket_no", 1);
    progress.Set("ended", false);
  } else {
    throw Refusal::BadParameters("there is no mission " + mission);
  }
  // This is what lets CompleteTicket go on; the list of cleared missions alone does not unblock a
  // ticket.
  progress.Remove("mission_cd");
  JsonArray cleared = progress["clear_mission_list"].Elements();
  if (!std::ranges::count(cleared, Json(mission))) cleared.push_back(mission);
  progress.Set("clear_mission_list", std::move(cleared));
  Store(entry, route, std::move(progress));
  return JsonObject();
}

bool OwnsStory(const Call& call, const std::string& story) {
  const auto& stories = call.player.Get("given_special_stories").Elements();
  return std::ranges::count(stories, Json(story)) > 0;
}

/// The epilogues of the event's routes: each is for sale once its route has an ending behind her.
Json GetEpilogues(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  // The shop opens from the route choice too, before she has entered: then nothing is cleared.
  const JsonObject& entry = FindEntry(call, event.GetAsString("event_cd"));
  JsonArray list;
  for (const JsonObject& epilog : event.GetAsDictionary("event_epilog").GetAsArray("chara_list")) {
    // The epilogue's character code serves as the route's code, as it does in the recorded clears.
    const std::string route = epilog.GetAsString("event_chara_cd");
    // 2 when she owns the story, 1 when it can be bought, 0 while no ending of the route is read.
    // Ownership is asked first, so a story she owns stays 2 whatever the route's clears say.
    const int status = OwnsStory(call, epilog.GetAsString("special_story_cd")) ? 2
                       : HasCleared(entry, route, "")                          ? 1
                                                                               : 0;
    list.push_back(JsonObject{{"epilog_item_cd", epilog.Get("epilog_item_cd")},
                              {"chara_cd", epilog.Get("chara_cd")},
                              {"event_chara_cd", route},
                              {"letter_limit_time", 0},
                              {"purchase_status", status}});
  }
  return JsonObject{{"avatar_max_flg", 0}, {"chara_list", list}};
}

}  // namespace

bool OwnsAllEpilogues(const Call& call, const JsonObject& event) {
  const auto epilogs = event.GetAsDictionary("event_epilog").GetAsArray("chara_list");
  // all_of holds for an empty list, so without the first test an event without epilogues would
  // count as complete and ListSpecialItems would grant its "aepi" bonuses.
  return !epilogs.empty() && std::ranges::all_of(epilogs, [&](const JsonObject& epilog) {
    return OwnsStory(call, epilog.GetAsString("special_story_cd"));
  });
}

void ReturnToBranch(JsonObject& entry, const JsonObject& event, const std::string& route) {
  const Position at = Locate(event, entry, route);
  // A route still being read keeps its place, so choosing it again in the middle loses nothing.
  if (!at.IsEnded()) return;
  JsonObject progress = at.progress;
  // The chapter just before ending "a" is taken for the last common one, so "a" must be the first
  // ending in master order. With three common chapters "a" has index 3, and index 2 is searched
  // for the route mission.
  const int first = FindEnding(at.chapters, "a");
  progress.Set("route_type", kNotBranched);
  progress.Set("ended", false);
  progress.Set("ticket_no", 1);
  progress.Set("chapter_cd", "");
  JsonArray cleared;
  for (const Json& code : progress["clear_mission_list"].Elements()) {
    // The route mission has to be cleared again for the next ending, so it leaves the list; love
    // missions stay cleared.
    if (FindMissionType(event, route, code.AsString().GetOrElse("")) != kRouteMission)
      cleared.push_back(code);
  }
  progress.Set("clear_mission_list", std::move(cleared));
  // The route mission stands on the last common ticket.
  if (first > 0) {
    for (const JsonObject& mission : at.chapters[first - 1].GetAsArray("mission")) {
      if (mission.GetAsString("mission_type") == kRouteMission) {
        // Pending again, as after the last common ticket, so CompleteMission can take another
        // "route_type". Without it the route would have neither a ticket nor a mission to go on
        // with.
        progress.Set("mission_cd", mission.Get("mission_cd"));
      }
    }
  }
  Store(entry, route, std::move(progress));
}

namespace {

// Searches by code among all scenario events, because RequireScenarioEvent goes by the call's own
// "event_cd" and wants the event to be running.
JsonObject FindEvent(const Call& call, const std::string& code) {
  for (const Json& event : ListScenarioEvents(call)) {
    if (event["event_cd"] == Json(code)) return event.Members();
  }
  return {};
}

/// On Evander's route, at the start of chapter `chapter` with so much of the event parameter.
void PrepareAt(Call& call, int chapter, int64_t parameter) {
  const std::string route = "star_night_1";
  JsonObject& entry = EnterRouteForStory(call, "star_night", route);
  const auto chapters = ListChapters(FindEvent(call, "star_night"), route);
  // Chapters count from 1 here: for chapter 2 the status is "1", the last chapter read, and the
  // code is taken from index 1. This progress replaces whatever the route had.
  JsonObject progress{{"story_status", std::to_string(chapter - 1)}, {"ticket_no", 1}};
  if (chapter - 1 < static_cast<int>(chapters.size())) {
    progress.Set("chapter_cd", chapters[chapter - 1].Get("chapter_cd"));
  }
  Store(entry, route, std::move(progress));
  SetEventParameter(call, "star_night", parameter);
}

/// Chapter 2 is next: its first ticket raises the love mission, which asks for more than she has.
void PrepareLoveMission(Call& call) { PrepareAt(call, 2, 250); }

/// The common chapters are read: the route mission waits, with enough for ending B.
void PrepareBranch(Call& call) {
  const std::string route = "star_night_1";
  PrepareAt(call, 4, 900);
  JsonObject& entry = GetEntry(call, "star_night");
  entry.Set("user_status", static_cast<int>(UserStatus::PreEnding));
  JsonObject progress = entry.GetAsDictionary("routes").GetAsDictionary(route);
  progress.Set("story_status", "3");
  // The same state that CompleteTicket leaves after the last common chapter: no chapter, and the
  // route mission pending.
  progress.Set("chapter_cd", "");
  progress.Set("mission_cd", route + "_route");
  progress.Set("clear_mission_list", JsonArray{Json(route + "_love")});
  Store(entry, route, std::move(progress));
}

/// Ending B is chosen and next: every chapter of the list is open or read.
void PrepareEndingNext(Call& call) {
  const std::string route = "star_night_1";
  PrepareBranch(call);
  JsonObject& entry = GetEntry(call, "star_night");
  JsonObject progress = entry.GetAsDictionary("routes").GetAsDictionary(route);
  // Takes the steps of CompleteMission by hand: the mission goes, the ending and its chapter are
  // set, and both missions count as cleared. "ticket_no" is still 1 from PrepareAt, so the ending
  // starts at its first ticket.
  progress.Remove("mission_cd");
  progress.Set("route_type", "b");
  progress.Set("chapter_cd", route + "_b");
  progress.Set("clear_mission_list", JsonArray{Json(route + "_love"), Json(route + "_route")});
  Store(entry, route, std::move(progress));
}

const PreparedPlayer kEndingNext("event_ending_next", "after_tutorial", PrepareEndingNext);
const PreparedPlayer kLove("event_love_mission", "after_tutorial", PrepareLoveMission);
const PreparedPlayer kBranch("event_branch", "after_tutorial", PrepareBranch);

const UserAction kStory("event/story/list", ListStory);
const UserAction kNext("event/story/nextticket", GetNextTicket);
const UserAction kValid("event/story/valid", Validate);
const UserAction kComplete("event/story/completeticket", CompleteTicket);
const UserAction kMission("event/story/completemission", CompleteMission);
const UserAction kEpilogues("event/epilogue/get", GetEpilogues);

}  // namespace
}  // namespace meridian::server::events
