#include <algorithm>
#include <regex>

#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/core/world.h"
#include "server/features/events/collect_event.h"
#include "server/features/events/event_ranking.h"
#include "server/features/events/sample_events.h"
#include "server/features/events/scenario_state.h"

// The scenario event's own actions: entry, the route partner, the my page's visit, the bonus list
// and the votes. Every one names its event by "event_cd" and is refused with 3001 once it is over.
namespace meridian::server::events {
namespace {

constexpr int64_t kFriendLimit = 30;
constexpr char kFirstEntryBonus[] = "feb";
constexpr char kEntryBonus[] = "eb";
constexpr char kStoryNotStarted[] = "0";
constexpr char kNotBranched[] = "0";
/// "p3k": reached at 3,000 of the event parameter.
const std::regex kParameterBonus("p([0-9]+)k");
constexpr int64_t kParameterBonusUnit = 1000;

std::string GetRoute(const JsonObject& entry) { return entry.GetAsString("event_route_cd"); }

JsonObject GetProgress(const JsonObject& entry, const std::string& route) {
  return entry.GetAsDictionary("routes").GetAsDictionary(route);
}

Option<JsonObject> FindRunningFever(const Call& call, const JsonObject& event) {
  const auto fevers =
      FindRunning(call, event.GetAsArray("fever_list"), "fever_started_at", "fever_ended_at");
  if (fevers.empty()) return {};
  return fevers.front();
}

JsonArray ListVotes(const JsonObject& entry) {
  JsonArray votes;
  for (const auto& [code, count] : entry.GetAsDictionary("votes")) {
    votes.push_back(JsonObject{{"vote_chara_cd", code}, {"vote_parameter", count}});
  }
  return votes;
}

JsonArray ListClears(const JsonObject& entry) { return entry["clear_chara_list"].Elements(); }

Json DescribeStatus(Call& call, const JsonObject& event) {
  const std::string code = event.GetAsString("event_cd");
  const JsonObject& entry = FindEntry(call, code);
  const int64_t rank = FindEventRank(call, code);
  const std::string route = GetRoute(entry);
  const JsonObject progress = GetProgress(entry, route);
  const auto fever = FindRunningFever(call, event);
  const auto character = FindRouteCharacters(event, route);
  return JsonObject{
      {"entry_flg", entry.empty() ? 0 : 1},
      {"chara_cd", character.empty() ? "" : character.front().GetAsString("chara_cd")},
      {"event_chara_cd", character.empty() ? "" : character.front().GetAsString("event_chara_cd")},
      {"event_route_cd", route},
      {"user_status", entry.GetAsInt("user_status")},
      {"fever_cd", fever ? fever->GetAsString("event_fever_cd") : ""},
      {"fever_time", fever ? fever->GetAsLong("fever_ended_at") - call.now : 0},
      {"event_p", GetEventParameter(call.player, code)},
      {"ranking_tally_flg", 1},
      {"ranking", rank},
      {"rankin_flg", rank > 0 ? 1 : 0},
      {"friend_count", static_cast<int64_t>(CountEventFriends(call.player, code))},
      {"friend_count_max", kFriendLimit},
      {"clear_count", static_cast<int64_t>(ListClears(entry).size())},
      {"max_clear_count", static_cast<int64_t>(event["end_name_list"].Elements().size())},
      {"route_type", progress.GetAsString("route_type", kNotBranched)},
      // The lessons spend the player's own stamina, which the my page's gauge shows.
      {"stamina_point", GetBalance(call, Currency::Stamina)},
      {"story_status", progress.GetAsString("story_status", kStoryNotStarted)},
      {"vote_parameter", entry.GetAsLong("vote_parameter")},
      {"vote_chara_list", ListVotes(entry)},
  };
}

Json GetStatus(Call& call) { return DescribeStatus(call, RequireScenarioEvent(call)); }

/// Entering twice changes nothing: the first entry stands.
Json EnterEvent(Call& call) {
  Enter(call, RequireScenarioEvent(call).GetAsString("event_cd"));
  return JsonObject();
}

/// The route's first choice brings the first-entry bonuses.
Json ChangePartner(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const std::string route = call.GetText("event_route_cd");
  if (FindRouteCharacters(event, route).empty()) {
    throw Refusal::BadParameters("the event has no route " + route);
  }
  entry.Set("event_route_cd", route);
  NoteRouteChoice(call, entry);
  // A route read to its end waits at its branch for another ending.
  ReturnToBranch(entry, event, route);
  const int status = entry.GetAsInt("user_status");
  if (status == static_cast<int>(UserStatus::First) ||
      status == static_cast<int>(UserStatus::PostEnding)) {
    entry.Set("user_status", static_cast<int>(UserStatus::Normal));
  }
  return JsonObject{{"bonus_list", GrantAll(call, entry, FindBonuses(event, kFirstEntryBonus))}};
}

/// The bonuses of the event parameter that the player has reached.
std::vector<JsonObject> FindReachedBonuses(const Call& call, const JsonObject& event) {
  const int64_t parameter = GetEventParameter(call.player, event.GetAsString("event_cd"));
  std::vector<JsonObject> reached;
  for (const JsonObject& bonus : event.GetAsArray("bonus_list")) {
    std::smatch match;
    const std::string type = bonus.GetAsString("bonus_type");
    if (!std::regex_match(type, match, kParameterBonus)) continue;
    if (parameter >= std::stoll(match[1]) * kParameterBonusUnit) {
      reached.push_back(bonus);
    }
  }
  return reached;
}

/// The day's first visit brings the entry bonuses of the day; each parameter bonus comes once.
Json VisitMyPage(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  JsonArray codes;
  const int64_t today = StartOfDay(call.now);
  if (entry.GetAsLong("visited_day") != today) {
    entry.Set("visited_day", today);
    JsonObject granted = entry.GetAsDictionary("bonuses");
    for (const JsonObject& bonus : FindBonuses(event, kEntryBonus)) {
      granted.Remove(bonus.GetAsString("event_bonus_cd"));
    }
    entry.Set("bonuses", std::move(granted));
    for (Json& code : GrantAll(call, entry, FindBonuses(event, kEntryBonus))) {
      codes.push_back(std::move(code));
    }
  }
  for (Json& code : GrantAll(call, entry, FindReachedBonuses(call, event))) {
    codes.push_back(std::move(code));
  }
  return JsonObject{{"bonus_list", codes}};
}

/// Which of the event's bonuses the player has, and how long the early ones can still be earned.
Json ListSpecialItems(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  // The bonus of every epilogue comes with the last of them.
  if (!FindEntry(call, event.GetAsString("event_cd")).empty() && OwnsAllEpilogues(call, event)) {
    JsonObject& entered = GetEntry(call, event.GetAsString("event_cd"));
    for (const JsonObject& bonus : FindBonuses(event, "aepi")) GrantBonus(call, entered, bonus);
  }
  const JsonObject& entry = FindEntry(call, event.GetAsString("event_cd"));
  JsonArray items;
  for (const JsonObject& bonus : event.GetAsArray("bonus_list")) {
    const bool isEarly = IsEarlyBonus(bonus);
    items.push_back(JsonObject{
        {"special_item_cd", bonus.Get("event_bonus_cd")},
        {"get_flg", HasBonus(entry, bonus.GetAsString("event_bonus_cd")) ? 1 : 0},
        {"is_limit_flg", isEarly ? 1 : 0},
        {"limit_time", isEarly ? EarlyBonusTimeLeft(call, event, entry, bonus) : 0},
    });
  }
  return JsonObject{{"special_item_list", items}};
}

Json ListBanners(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  return ListEventBanners(call, "scenario_banners", event.GetAsString("event_cd"));
}

/// Votes are spent out of the event parameter; the history keeps what was left before and after.
Json Vote(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  JsonObject& entry = GetEntry(call, event.GetAsString("event_cd"));
  const std::string character = call.GetText("vote_chara_cd");
  const int64_t count = call.GetNumber("vote_parameter");
  if (event.GetAsInt("vote_flg") != 1) throw Refusal::BadParameters("the event has no vote");
  if (!FindRowIn(event["vote_chara_list"], "vote_chara_cd", character)) {
    throw Refusal::BadParameters("no one may be voted for as " + character);
  }
  const int64_t left = GetEventParameter(call.player, event.GetAsString("event_cd")) -
                       entry.GetAsLong("vote_parameter");
  if (count <= 0 || count > left) {
    throw Refusal::BadParameters("votes must be between 1 and what is left");
  }
  // A save that still shares one parameter stays as it is; its row counts what was left of the
  // shared one, as the rows before it do, and reads as the event's own (`ListVoteHistory`).
  const auto shared = FindSharedParameter(call.player);
  const int64_t counted = shared ? *shared - entry.GetAsLong("vote_parameter") : left;
  JsonObject votes = entry.GetAsDictionary("votes");
  votes.Set(character, votes.GetAsLong(character) + count);
  entry.Set("votes", std::move(votes));
  entry.Set("vote_parameter", entry.GetAsLong("vote_parameter") + count);
  entry["history"].MakeArray().push_back(JsonObject{{"history_date", call.now},
                                                    {"vote_chara_cd", character},
                                                    {"history_param", count},
                                                    {"history_from", counted},
                                                    {"history_to", counted - count}});
  return JsonObject();
}

/// Newest first.
Json ListHistory(Call& call) {
  const JsonObject event = RequireScenarioEvent(call);
  JsonArray history = ListVoteHistory(call.player, event.GetAsString("event_cd"));
  std::ranges::reverse(history);
  return JsonObject{{"history", history}};
}

/// The hub's view: every running scenario event with the time of the player's entry, or -1.
Json GetEventStatus(Call& call) {
  JsonArray scenario;
  for (const JsonObject& event : FindRunningEvents(call, kScenario)) {
    const JsonObject& entry = FindEntry(call, event.GetAsString("event_cd"));
    scenario.push_back(JsonObject{{"event_cd", event.Get("event_cd")},
                                  {"entry_at", entry.GetAsLong("entry_at", -1)}});
  }
  return JsonObject{{"scenario", scenario}, {"collect", DescribeCollectStatus(call)}};
}

/// For the debug menu: ends an event of any kind, or its fevers, now.
Json EndEarly(Call& call) {
  const std::string code = call.GetText("event_cd");
  const std::string target = call.GetText("target");
  if (target != "event" && target != "fever") {
    throw Refusal::BadParameters("the target is event or fever");
  }
  for (const char* kind : {kScenario, kCollect}) {
    for (const JsonObject& event : ListEvents(call, kind)) {
      if (event.GetAsString("event_cd") != code) continue;
      call.world.EndNow(target, code);
      return JsonObject();
    }
  }
  throw Refusal::BadParameters("there is no event " + code);
}

void PrepareEntrant(Call& call) { EnterRouteForStory(call, "star_night", "star_night_1"); }

/// Both of Evander's first endings are behind her, so his secret one opens at the next look.
void PrepareEndings(Call& call) {
  const std::string route = "star_night_1";
  JsonObject& entry = EnterRouteForStory(call, "star_night", route);
  entry.Set("user_status", static_cast<int>(UserStatus::PostEnding));
  entry.Set(
      "routes",
      JsonObject{{route, JsonObject{{"story_status", "3"}, {"route_type", "b"}, {"ended", true}}}});
  JsonArray clears;
  for (const char* ending : {"a", "b"}) {
    clears.push_back(
        JsonObject{{"event_chara_cd", route}, {"event_route_cd", route}, {"route", ending}});
  }
  entry.Set("clear_chara_list", std::move(clears));
  SetEventParameter(call, "star_night", 1500);
}

/// Three votes to cast in the harbour's election.
void PrepareVoter(Call& call) {
  EnterRouteForStory(call, "harbour_vote", "harbour_vote_5");
  SetEventParameter(call, "harbour_vote", 3);
}

const PreparedPlayer kEntrant("event_entrant", "after_tutorial", PrepareEntrant);
/// Entered into the star night, with no route chosen yet, as a player who stopped at the choice.
const PreparedPlayer kUndecided("event_undecided", "after_tutorial",
                                [](Call& call) { Enter(call, "star_night"); });
const PreparedPlayer kEndings("event_endings", "after_tutorial", PrepareEndings);
const PreparedPlayer kVoter("event_voter", "after_tutorial", PrepareVoter);

const MasterAction kMaster("event/mst", [](MasterCall& call) {
  return JsonObject{{"event_list", ListScenarioEvents(call)}};
});
const UserAction kHubStatus("user/eventstatus", GetEventStatus);
const UserAction kStatus("event/user/status", GetStatus);
const UserAction kEntry("event/user/entry", EnterEvent);
const UserAction kPartner("event/chara/change", ChangePartner);
const UserAction kVisit("event/user/mypagevisited", VisitMyPage);
const UserAction kSpecialItems("event/bonus/specialitem", ListSpecialItems);
const UserAction kBanners("event/banner/list", ListBanners);
const UserAction kVote("event/parameter/vote", Vote);
const UserAction kHistory("event/parameter/history", ListHistory);
const UserAction kEnd("debug/event/end", EndEarly);

}  // namespace

/// Enters the event and chooses the route, as the partner choice would.
JsonObject& EnterRouteForStory(Call& call, const std::string& eventCode, const std::string& route) {
  JsonObject& entry = Enter(call, eventCode);
  entry.Set("event_route_cd", route);
  NoteRouteChoice(call, entry);
  entry.Set("user_status", static_cast<int>(UserStatus::Normal));
  for (const Json& event : ListScenarioEvents(call)) {
    if (event["event_cd"] != Json(eventCode)) continue;
    for (const JsonObject& bonus : FindBonuses(event.Members(), kFirstEntryBonus)) {
      GrantBonus(call, entry, bonus);
    }
  }
  return entry;
}

}  // namespace meridian::server::events
