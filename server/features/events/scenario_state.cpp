#include "server/features/events/scenario_state.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "server/core/presents.h"
#include "server/features/events/sample_events.h"
#include "server/features/story/keepsakes.h"

namespace meridian::server::events {
namespace {

constexpr char kEntries[] = "scenario_events";
/// Each event's parameter, by its code.
constexpr char kParameters[] = "scenario_event_parameters";
/// The one parameter that every event shared, which older saves hold. The sample's players have
/// theirs in every event.
constexpr char kSharedParameter[] = "scenario_event_parameter";
constexpr char kBonuses[] = "bonuses";
/// The votes cast in an event, oldest first.
constexpr char kHistory[] = "history";
constexpr char kRouteChosenAt[] = "route_chosen_at";
constexpr const char* kEarlyBonuses[] = {"eab", "eapb", "easb", "eascb", "egb", "esb"};
/// Of those, the ones earned by an ending read soon enough after the route's choice.
constexpr const char* kEarlyClearBonuses[] = {"egb", "esb"};

/// The chapters of every event's routes, as the story scripts write them, by event code.
JsonArray FindStories(const MasterCall& call, const std::string& eventCode) {
  return ReadEventData(call, "stories")[eventCode].Elements();
}

std::vector<std::string> ListCodes(const JsonObject& bonus, const char* list, const char* key) {
  std::vector<std::string> codes;
  for (const JsonObject& row : bonus.GetAsArray(list)) codes.push_back(row.GetAsString(key));
  return codes;
}

/// The lessons' gains that the record of the event keeps.
int64_t SumLessonGains(const JsonObject& entry) {
  int64_t gains = 0;
  for (const JsonObject& lesson : entry.GetAsArray("minigame_history")) {
    gains += lesson.GetAsLong("add_event_parameter");
  }
  return gains;
}

/// The parameters of the events, the shared one handed out among those that she has entered: first
/// to each the votes cast in it, which it must hold, then its lessons' gains, as far as it goes,
/// and the rest to the one entered first. With no event entered, it waits for the first.
JsonObject SplitShared(const Player& player) {
  JsonObject parameters = player.Get(kParameters).Members();
  const auto shared = player.Get(kSharedParameter).AsLong();
  const JsonObject entries = player.Get(kEntries).Members();
  if (!shared || entries.empty()) return parameters;
  std::vector<std::pair<int64_t, std::string>> entered;
  for (const auto& [code, entry] : entries) {
    entered.emplace_back(entry.Members().GetAsLong("entry_at"), code);
  }
  std::ranges::sort(entered);
  std::map<std::string, int64_t> given;
  int64_t left = std::max<int64_t>(*shared, 0);
  const auto hand = [&](const std::string& code, int64_t claim) {
    const int64_t more = std::clamp<int64_t>(claim - given[code], 0, left);
    given[code] += more;
    left -= more;
  };
  for (const auto& [at, code] : entered)
    hand(code, entries[code].Members().GetAsLong("vote_parameter"));
  for (const auto& [at, code] : entered) hand(code, SumLessonGains(entries[code].Members()));
  given[entered.front().second] += left;
  for (const auto& [code, parameter] : given) parameters.Set(code, parameter);
  return parameters;
}

/// The votes' history of a save that shared one parameter counts what was left of the pool: it is
/// made to count what was left of the event's own `parameter`, as the votes cast since do. Each
/// row keeps what it cast. Between two votes, and since the last, the event is taken to have
/// earned what the pool did, as far as what was left of its own allows.
void RebaseHistory(JsonObject& entry, int64_t shared, int64_t parameter) {
  const int64_t votes = entry.GetAsLong("vote_parameter");
  int64_t poolAfter = shared - votes;
  int64_t ownAfter = std::max<int64_t>(parameter - votes, 0);
  JsonArray& history = entry[kHistory].MakeArray();
  for (auto row = history.rbegin(); row != history.rend(); ++row) {
    JsonObject& vote = row->MakeObject();
    const int64_t earnedSince = std::max<int64_t>(poolAfter - vote.GetAsLong("history_to"), 0);
    const int64_t to = ownAfter - std::min(earnedSince, ownAfter);
    poolAfter = vote.GetAsLong("history_from");
    ownAfter = to + vote.GetAsLong("history_param");
    vote.Set("history_from", ownAfter);
    vote.Set("history_to", to);
  }
}

}  // namespace

void KeepEventParametersApart(Player& player) {
  if (player.GetNumber("sample_player") != 0 || player.Get(kEntries).Members().empty()) return;
  if (player.Get(kSharedParameter).IsNull()) return;
  const int64_t shared = player.GetNumber(kSharedParameter);
  const JsonObject parameters = SplitShared(player);
  JsonObject& entries = player.Table(kEntries);
  std::vector<std::string> codes;
  for (const auto& [code, entry] : entries) codes.push_back(code);
  for (const std::string& code : codes) {
    RebaseHistory(entries[code].MakeObject(), shared, parameters.GetAsLong(code));
  }
  player.Set(kParameters, parameters);
  player.Remove(kSharedParameter);
}

Option<int64_t> FindSharedParameter(const Player& player) {
  if (player.GetNumber("sample_player") != 0) return {};
  return player.Get(kSharedParameter).AsLong();
}

JsonArray ListVoteHistory(const Player& player, const std::string& eventCode) {
  Player apart = player;
  KeepEventParametersApart(apart);
  return apart.Get(kEntries)[eventCode][kHistory].Elements();
}

int64_t GetEventParameter(const Player& player, const std::string& eventCode) {
  if (player.GetNumber("sample_player") != 0) return player.GetNumber(kSharedParameter);
  if (player.Get(kSharedParameter).IsNull()) {
    return player.Get(kParameters)[eventCode].AsLong().GetOrElse(0);
  }
  return SplitShared(player).GetAsLong(eventCode);
}

void SetEventParameter(Call& call, const std::string& eventCode, int64_t value) {
  KeepEventParametersApart(call.player);
  call.player.Table(kParameters).Set(eventCode, value);
}

void AddEventParameter(Call& call, const std::string& eventCode, int64_t amount) {
  SetEventParameter(call, eventCode, GetEventParameter(call.player, eventCode) + amount);
}

JsonArray ListScenarioEvents(const MasterCall& call) {
  JsonArray events;
  for (JsonObject event : ListEvents(call, kScenario)) {
    event.Set("story_list", FindStories(call, event.GetAsString("event_cd")));
    events.push_back(std::move(event));
  }
  return events;
}

JsonObject RequireScenarioEvent(const MasterCall& call) {
  const JsonObject running =
      RequireRunning(call, kScenario, {"3001", "NotPeriodScenarioEventError"});
  const std::string code = running.GetAsString("event_cd");
  for (const Json& event : ListScenarioEvents(call)) {
    if (event["event_cd"] == Json(code)) return event.Members();
  }
  return running;
}

const JsonObject& FindEntry(const Call& call, const std::string& eventCode) {
  return call.player.Get(kEntries)[eventCode].Members();
}

JsonObject& GetEntry(Call& call, const std::string& eventCode) {
  if (FindEntry(call, eventCode).empty()) {
    throw Refusal::BadParameters("the player has not entered the event " + eventCode);
  }
  return call.player.Table(kEntries)[eventCode].MakeObject();
}

JsonObject& Enter(Call& call, const std::string& eventCode) {
  // Entering another event must not move what the events entered before have earned.
  KeepEventParametersApart(call.player);
  Player& player = call.player;
  if (player.Get(kEntries).Members().empty() && !player.Get(kSharedParameter).IsNull() &&
      player.GetNumber("sample_player") == 0) {
    // The shared parameter waited for her first event, which may have earned some of its own
    // meanwhile: the two add up.
    const int64_t earned = player.Get(kParameters)[eventCode].AsLong().GetOrElse(0);
    player.Table(kParameters).Set(eventCode, earned + player.GetNumber(kSharedParameter));
    player.Remove(kSharedParameter);
  }
  JsonObject& entry = call.player.Table(kEntries)[eventCode].MakeObject();
  if (!entry.Contains("entry_at")) entry.Set("entry_at", call.now);
  return entry;
}

std::vector<JsonObject> FindBonuses(const JsonObject& event, const std::string& type) {
  std::vector<JsonObject> bonuses = event.GetAsArray("bonus_list");
  std::erase_if(bonuses,
                [&](const JsonObject& bonus) { return bonus.GetAsString("bonus_type") != type; });
  return bonuses;
}

bool IsEarlyBonus(const JsonObject& bonus) {
  return std::ranges::count(kEarlyBonuses, bonus.GetAsString("bonus_type")) > 0;
}

int64_t EarlyBonusTimeLeft(const Call& call, const JsonObject& event, const JsonObject& entry,
                           const JsonObject& bonus) {
  int64_t deadline = event.GetAsLong("ended_at");
  if (std::ranges::count(kEarlyClearBonuses, bonus.GetAsString("bonus_type")) > 0) {
    if (entry.GetAsString("event_route_cd").empty()) return 0;
    // A prepared player chose her route when she entered.
    const int64_t chosenAt = entry.GetAsLong(kRouteChosenAt, entry.GetAsLong("entry_at"));
    deadline = chosenAt + bonus.GetAsLong("limit_hours") * 3600;
  }
  return deadline < call.now ? -1 : deadline - call.now;
}

void NoteRouteChoice(const Call& call, JsonObject& entry) {
  if (!entry.Contains(kRouteChosenAt)) entry.Set(kRouteChosenAt, call.now);
}

bool HasBonus(const JsonObject& entry, const std::string& bonusCode) {
  return entry.GetAsDictionary(kBonuses).Contains(bonusCode);
}

bool GrantBonus(Call& call, JsonObject& entry, const JsonObject& bonus) {
  const std::string code = bonus.GetAsString("event_bonus_cd");
  if (HasBonus(entry, code)) return false;
  JsonObject granted = entry.GetAsDictionary(kBonuses);
  granted.Set(code, call.now);
  entry.Set(kBonuses, std::move(granted));
  const PresentOptions options{.message = bonus.GetAsString("bonus_name")};
  for (const auto& present : ListCodes(bonus, "present_list", "present_cd")) {
    SendPresent(call, present, options);
  }
  for (const auto& letter : ListCodes(bonus, "letter_list", "letter_cd")) GiveLetter(call, letter);
  for (const auto& story : ListCodes(bonus, "special_story_list", "special_story_cd")) {
    GiveSpecialStory(call, story);
  }
  return true;
}

JsonArray GrantAll(Call& call, JsonObject& entry, const std::vector<JsonObject>& bonuses) {
  JsonArray codes;
  for (const JsonObject& bonus : bonuses) {
    if (GrantBonus(call, entry, bonus)) codes.push_back(bonus.Get("event_bonus_cd"));
  }
  return codes;
}

std::vector<JsonObject> FindRouteCharacters(const JsonObject& event, const std::string& route) {
  std::vector<JsonObject> characters = event.GetAsArray("event_chara");
  std::erase_if(characters, [&](const JsonObject& chara) {
    return chara.GetAsString("event_route_cd") != route;
  });
  return characters;
}

}  // namespace meridian::server::events
