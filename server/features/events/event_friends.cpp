#include <algorithm>
#include <functional>

#include "server/core/world.h"
#include "server/features/avatar.h"
#include "server/features/events/event_friends.h"
#include "server/features/events/event_ranking.h"
#include "server/features/events/sample_events.h"
#include "server/features/events/scenario_state.h"
#include "server/features/friend_circle.h"
#include "server/features/friends.h"

// A scenario event's own friends, kept apart from the hub's in tables of the event's code, with
// its ranking by the event parameter. Every action names its event by "event_cd".
namespace meridian::server::events {
namespace {

constexpr size_t kRecommendCount = 20;
/// The places whose scores the border list shows.
constexpr int64_t kBorders[] = {1, 10, 50, 100, 120, 150, 300, 500, 1000};

/// The sample's players take part in every event; a real player once she has entered it.
bool TakesPart(const Player& player, const std::string& eventCode) {
  return player.GetNumber("sample_player") != 0 ||
         player.Get("scenario_events").Members().Contains(eventCode);
}

/// Refuses a player who has not entered the event, as her profile there is refused.
void RequireTakingPart(const Player& player, const std::string& eventCode) {
  if (!TakesPart(player, eventCode)) {
    throw Refusal("3007", "ScenarioEventFriendSearchNoError", "not in the event");
  }
}

/// An event's circle, whose badge and counts are taken from its tables when they are asked for.
/// As its withdrawal names the standings of both sides, two players who apply to each other
/// become friends rather than stand in two applications that neither could withdraw.
FriendCircle CircleOf(const std::string& eventCode) {
  const std::string prefix = "event_" + eventCode + "_";
  return {
      .tables = {.friends = prefix + "friends",
                 .sent = prefix + "requests_out",
                 .received = prefix + "requests_in",
                 .refused = prefix + "refused",
                 .refusedBy = prefix + "refused_by"},
      .maxFriends = 30,
      .maxApplications = 20,
      .befriendsMutualApplicants = true,
      .takesPart = [eventCode](const Player& player) { return TakesPart(player, eventCode); },
  };
}

/// A player entering the event's friends finds the sample's players in every standing towards
/// her, once per event.
void EnsureEventRelations(Call& call, const std::string& eventCode, const FriendCircle& c) {
  EnsureRelations(call);
  Player& me = call.player;
  const std::string seeded = "event_friends_seeded_" + eventCode;
  if (me.GetNumber(seeded) || CodeOf(me).empty()) return;
  me.Set(seeded, 1);
  int64_t step = 0;
  for (const Json& row : SamplePlayerRows(call)) {
    const JsonObject sample = row.Members();
    const std::string relation = sample.GetAsString("event_relation");
    if (relation.empty()) continue;
    Player other = LoadOther(call, sample.GetAsString("friend_search_code"));
    const int64_t when = call.now - 3600 * (++step * 5);
    if (relation == "friend") {
      BefriendIn(c, me, other, when);
    } else if (relation == "applied_to_me") {
      ApplyIn(c, other, me, sample.GetAsString("message"), when);
    } else if (relation == "i_applied") {
      ApplyIn(c, me, other, "活動期間請多指教！", when);
    } else if (relation == "refused_me") {
      me.Table(c.tables.refusedBy).Set(CodeOf(other), when);
      other.Table(c.tables.refused).Set(CodeOf(me), when);
    }
    SaveOther(call, other);
  }
}

struct Circle {
  JsonObject event;
  std::string code;
  FriendCircle friends;
};

Circle Open(Call& call) {
  Circle circle{RequireScenarioEvent(call), "", {}};
  circle.code = circle.event.GetAsString("event_cd");
  circle.friends = CircleOf(circle.code);
  EnsureEventRelations(call, circle.code, circle.friends);
  return circle;
}

JsonObject EventRow(const Call& call, const Player& other, const std::string& eventCode) {
  JsonObject row = FriendRow(call, other);
  row.Set("event_parameter", GetEventParameter(other, eventCode));
  return row;
}

/// One table of the event's, newest first, each dated by "friend_date": a friendship by when it
/// was made, an application by when it was sent.
JsonArray EventRowsOf(Call& call, const std::string& eventCode, const std::string& table,
                      const char* dateKey = "friend_date") {
  JsonArray list;
  for (const Json& entry : FriendRowsOf(call, table, dateKey)) {
    JsonObject row = entry.Members();
    row.Set("friend_date", row.GetAsLong(dateKey));
    auto other = call.world.database.LoadPlayerByCode(row.GetAsString("friend_search_code"));
    if (!other) continue;
    row.Set("event_parameter", GetEventParameter(*other, eventCode));
    row.Set("apply_message", row.GetAsString("message"));
    list.push_back(std::move(row));
  }
  return list;
}

Json ListFriends(Call& call) {
  const Circle circle = Open(call);
  const FriendTables& t = circle.friends.tables;
  // The top asks without a key: the friends, whose new ones it counts.
  switch (call.params.GetAsInt("friend_key", 1)) {
    case 1:
      return JsonObject{{"friend_list", EventRowsOf(call, circle.code, t.friends)}};
    case 2:
      return JsonObject{
          {"friend_list", EventRowsOf(call, circle.code, t.received, "request_date")}};
    case 3:
      return JsonObject{{"friend_list", EventRowsOf(call, circle.code, t.sent, "request_date")}};
    default:
      throw Refusal("0311", "FriendKeyError", "unknown friend_key");
  }
}

/// 1: players of the event who stand in no way to the player; 2: her friends of the hub who are
/// not yet her friends here.
Json Search(Call& call) {
  const Circle circle = Open(call);
  const FriendTables& t = circle.friends.tables;
  const Player& me = call.player;
  JsonArray list;
  const auto offer = [&](const std::string& code) {
    if (list.size() == kRecommendCount || StatusIn(t, me, code) != 0) return;
    auto other = call.world.database.LoadPlayerByCode(code);
    if (!other || !TakesPart(*other, circle.code)) return;
    try {
      CheckNotBlocked(me, *other);
    } catch (const Refusal&) {
      return;
    }
    list.push_back(EventRow(call, *other, circle.code));
  };
  const int key = call.params.GetAsInt("friend_key");
  if (key == 1) {
    for (const Json& sample : SamplePlayerRows(call)) {
      const std::string code = sample.Members().GetAsString("friend_search_code");
      if (!HasIn(me, HubFriends().tables.friends, code)) offer(code);
    }
  } else if (key == 2) {
    for (const auto& [code, since] : me.Get(HubFriends().tables.friends).Members()) offer(code);
  } else {
    throw Refusal("0311", "FriendKeyError", "unknown friend_key");
  }
  return JsonObject{{"friend_list", std::move(list)}};
}

std::string RouteOf(const Player& player, const std::string& eventCode) {
  return player.Get("scenario_events")[eventCode].Members().GetAsString("event_route_cd");
}

Json GetStatus(Call& call) {
  const Circle circle = Open(call);
  const std::string code = call.GetText("friend_search_code");
  auto found = call.world.database.LoadPlayerByCode(code);
  if (!found || code == CodeOf(call.player)) {
    throw Refusal("3006", "ScenarioEventFriendSearchCodeError", "no other player " + code);
  }
  const Player& other = *found;
  RequireTakingPart(other, circle.code);
  CheckNotBlocked(call.player, other);
  JsonObject row = EventRow(call, other, circle.code);
  row.Set("friend_nickname", other.GetText("nickname"));
  row.Set("friend_count", static_cast<int64_t>(CountIn(other, circle.friends.tables.friends)));
  row.Set("friend_status", StatusIn(circle.friends.tables, call.player, code));
  const std::string route = RouteOf(other, circle.code);
  row.Set("event_route_cd", route.empty() ? other.GetText("event_route_cd") : route);
  // What the player's room shows of her.
  row.Set("gold", other.GetNumber("gold"));
  row.Set("point", other.GetNumber("point"));
  row.Set("avatar_chara_cd", other.GetText("avatar_chara_cd"));
  return row;
}

/// Only a player who has entered the event applies there.
Json Request(Call& call) {
  const Circle circle = Open(call);
  RequireTakingPart(call.player, circle.code);
  RequestFriendship(call, circle.friends, call.GetText("friend_search_code"),
                    call.params.GetAsString("message"));
  return JsonObject();
}

/// Withdraws an application that still stands as both sides say; asked without the two
/// standings, the profile's release of a friend, whose friendship in the hub stays.
Json Cancel(Call& call) {
  const Circle circle = Open(call);
  const std::string code = call.GetText("friend_search_code");
  if (!call.params.Contains("self_friend_status_key")) {
    EndFriendship(call, circle.friends, code);
  } else {
    WithdrawApplication(call, circle.friends, code,
                        Standings{.mine = call.params.GetAsInt("self_friend_status_key", 3),
                                  .theirs = call.params.GetAsInt("to_friend_status_key", 2)});
  }
  return JsonObject();
}

Json Approve(Call& call) {
  const Circle circle = Open(call);
  ApproveApplications(call, circle.friends, NamedPlayers(call));
  return JsonObject();
}

Json Refuse(Call& call) {
  const Circle circle = Open(call);
  for (const JsonObject& target : NamedPlayers(call)) {
    RefuseApplication(call, circle.friends, target.GetAsString("friend_search_code"));
  }
  return JsonObject();
}

Json GetBadge(Call& call) {
  const Circle circle = Open(call);
  return JsonObject{
      {"friend", static_cast<int64_t>(CountIn(call.player, circle.friends.tables.received))}};
}

struct Ranked {
  JsonArray list;
  JsonArray borders;
  /// The caller's place, 0 when she has none.
  int64_t myRank = 0;
};

/// What a ranking counts of a player, and under which key its rows show it.
struct Score {
  std::function<int64_t(const Player&)> of;
  const char* key = "event_parameter";
};

/// Her parameter in the event.
Score ParameterIn(const std::string& eventCode) {
  return {[eventCode](const Player& player) { return GetEventParameter(player, eventCode); }};
}

/// The votes a player has given one character of a vote: the sample's from its data, anyone
/// else's from her state.
Score VotesFor(const MasterCall& call, const std::string& eventCode, const std::string& character) {
  return {[&call, eventCode, character](const Player& player) {
            const Json& votes =
                player.GetNumber("sample_player") != 0
                    ? ReadEventData(call,
                                    "vote_voters")[eventCode][player.GetText("friend_search_code")]
                    : player.Get("scenario_events")[eventCode]["votes"];
            return votes[character].AsLong().GetOrElse(0);
          },
          "vote_parameter"};
}

/// Everyone with some of the score, best first; equal scores share a place.
Ranked RankEveryone(Call& call, const std::string& eventCode, const Score& score) {
  struct Entry {
    int64_t point;
    JsonObject row;
  };
  std::vector<Entry> entries;
  const std::string myCode = CodeOf(call.player);
  for (const Player& player : call.world.database.LoadPlayersWithCode()) {
    const bool isMe = CodeOf(player) == myCode;
    const Player& shown = isMe ? call.player : player;
    const int64_t point = score.of(shown);
    if (point <= 0 || CodeOf(shown).empty() || !TakesPart(shown, eventCode)) continue;
    entries.push_back({point, JsonObject{{"nickname", shown.GetText("nickname")},
                                         {"chara_cd", shown.GetText("chara_cd")},
                                         {score.key, point},
                                         {"avatar_point", CountCharm(call, shown)},
                                         {"friend_search_code", CodeOf(shown)}}});
  }
  std::ranges::stable_sort(entries, std::greater(), &Entry::point);
  Ranked ranked;
  int64_t rank = 0;
  for (size_t index = 0; index < entries.size(); ++index) {
    if (index == 0 || entries[index].point != entries[index - 1].point) {
      rank = static_cast<int64_t>(index) + 1;
    }
    JsonObject row = entries[index].row;
    row.Set("rank", rank);
    if (row.GetAsString("friend_search_code") == myCode) ranked.myRank = rank;
    if (std::ranges::find(kBorders, static_cast<int64_t>(index) + 1) != std::end(kBorders)) {
      JsonObject border = row;
      border.Set("rank", static_cast<int64_t>(index) + 1);
      ranked.borders.push_back(std::move(border));
    }
    ranked.list.push_back(std::move(row));
  }
  return ranked;
}

Json ListRanking(Call& call) {
  const Circle circle = Open(call);
  Ranked ranked = RankEveryone(call, circle.code, ParameterIn(circle.code));
  return JsonObject{{"ranking_list", std::move(ranked.list)},
                    {"border_ranking_list", std::move(ranked.borders)}};
}

/// The characters of the event's vote; refuses an event without one.
Json VoteCharacters(const Circle& circle) {
  if (circle.event.GetAsInt("vote_flg") != 1) throw Refusal::BadParameters("the event has no vote");
  return circle.event.Get("vote_chara_list");
}

/// The ranking of the players by their votes for one character.
Json ListVoteRanking(Call& call) {
  const Circle circle = Open(call);
  const std::string character = call.GetText("vote_chara_cd");
  if (!FindRowIn(VoteCharacters(circle), "vote_chara_cd", character)) {
    throw Refusal::BadParameters("no one may be voted for as " + character);
  }
  Ranked ranked = RankEveryone(call, circle.code, VotesFor(call, circle.code, character));
  return JsonObject{{"ranking_list", std::move(ranked.list)},
                    {"border_ranking_list", std::move(ranked.borders)}};
}

/// The player's place in each character's ranking, -1 where she has given no votes.
Json GetVoteStatus(Call& call) {
  const Circle circle = Open(call);
  JsonArray ranks;
  const Json characters = VoteCharacters(circle);
  for (const Json& row : characters.Elements()) {
    const std::string character = row["vote_chara_cd"].AsString().GetOrElse(std::string());
    const int64_t rank =
        RankEveryone(call, circle.code, VotesFor(call, circle.code, character)).myRank;
    ranks.push_back(JsonObject{{"vote_chara_cd", character}, {"rank", rank > 0 ? rank : -1}});
  }
  return JsonObject{{"rank_list", std::move(ranks)}};
}

const UserAction kList("event/friend/list", ListFriends);
const UserAction kSearch("event/friend/search", Search);
const UserAction kStatus("event/friend/status", GetStatus);
const UserAction kRequest("event/friend/request", Request);
const UserAction kCancel("event/friend/cancel", Cancel);
const UserAction kApprove("event/friend/approval", Approve);
const UserAction kRefuse("event/friend/refuse", Refuse);
const UserAction kBadge("event/user/badge", GetBadge);
const UserAction kRanking("event/ranking/list", ListRanking);
const UserAction kVoteRanking("event/ranking/votelist", ListVoteRanking);
const UserAction kVoteStatus("event/ranking/votestatus", GetVoteStatus);

}  // namespace

FriendTables EventFriendTables(const std::string& eventCode) { return CircleOf(eventCode).tables; }
int64_t FindEventRank(Call& call, const std::string& eventCode) {
  return RankEveryone(call, eventCode, ParameterIn(eventCode)).myRank;
}

size_t CountEventFriends(const Player& player, const std::string& eventCode) {
  return CountIn(player, EventFriendTables(eventCode).friends);
}

}  // namespace meridian::server::events
