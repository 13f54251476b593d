#include <algorithm>
#include <random>

#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/core/world.h"
#include "server/features/collect_rewards.h"
#include "server/features/events/collect_event.h"
#include "server/features/events/sample_events.h"
#include "server/features/friends.h"

// A vote: a collect event whose item is a ticket, cast for a keeper in one of its categories. The
// votes of each player are kept per keeper; the sample's players hold the votes that its data
// gives them, so that every keeper has a ranking to read.
namespace meridian::server {
namespace {

constexpr char kVotes[] = "collect_votes";
const Refusal kOver{"3101", "NotPeriodCollectEventError"};
const Refusal kTooMany{"3103", "CollectEventUseCollectItemOverError"};
const Refusal kNonPositive{"3104", "CollectEventUseCollectItemNonPositiveNumberError"};
/// The places that the border list shows, by position in the ranking.
constexpr size_t kBorders[] = {1, 10, 50, 100, 150};

/// The player's state in the vote: "keepers" (votes by vote keeper), "used" and "mypage".
JsonObject ReadVotes(const Player& player, const std::string& event) {
  return player.Get(kVotes).Members().GetAsDictionary(event);
}

void WriteVotes(Player& player, const std::string& event, JsonObject votes) {
  player.Table(kVotes).Set(event, std::move(votes));
}

/// A player's votes by keeper: the sample's from its data, anyone else's from her state.
JsonObject VotesOf(const MasterCall& call, const Player& player, const std::string& event) {
  if (player.GetNumber("sample_player") != 0) {
    return events::ReadEventData(call, "vote_voters")
        .Members()
        .GetAsDictionary(event)
        .GetAsDictionary(player.GetText("friend_search_code"));
  }
  return ReadVotes(player, event).GetAsDictionary("keepers");
}

int64_t Sum(const JsonObject& votes) {
  int64_t total = 0;
  for (const auto& member : votes) total += member.value.AsLong().GetOrElse(0);
  return total;
}

/// The ballots a player used in all, a page's among them: the sample's are all for keepers.
int64_t BallotsUsedBy(const MasterCall& call, const Player& player, const std::string& event) {
  if (player.GetNumber("sample_player") != 0) return Sum(VotesOf(call, player, event));
  return ReadVotes(player, event).GetAsLong("used");
}

Option<JsonObject> FindVoteKeeper(const JsonObject& event, const std::string& code) {
  return FindRowIn(event.Get("vote_chara_list"), "vote_chara_cd", Json(code));
}

struct Ranked {
  JsonArray list;
  JsonArray borders;
  /// The caller's place, -1 while she has none.
  int64_t myRank = -1;
};

std::vector<Player> LoadVoters(Call& call) {
  EnsureRelations(call);
  return call.world.database.LoadPlayersWithCode();
}

/// Everyone with votes, most first, by `key` ("total_collect_count", the ballots used in all, or
/// "vote_count" for the keeper `keeper`); equal counts share a place.
/// `players` are those of `LoadVoters`, loaded once for all the rankings of one request.
Ranked Rank(Call& call, const JsonObject& event, const std::string& keeper,
            const std::vector<Player>& players) {
  const std::string code = event.GetAsString("event_cd");
  const std::string myCode = CodeOf(call.player);
  struct Entry {
    int64_t count;
    JsonObject row;
  };
  std::vector<Entry> entries;
  const char* key = keeper.empty() ? "total_collect_count" : "vote_count";
  for (const Player& player : players) {
    const Player& shown = CodeOf(player) == myCode ? call.player : player;
    const int64_t count = keeper.empty() ? BallotsUsedBy(call, shown, code)
                                         : VotesOf(call, shown, code).GetAsLong(keeper);
    if (count <= 0 || CodeOf(shown).empty()) continue;
    entries.push_back({count, JsonObject{{"nickname", shown.GetText("nickname")},
                                         {"friend_search_code", CodeOf(shown)},
                                         {"chara_cd", shown.GetText("chara_cd")},
                                         {key, count}}});
  }
  std::ranges::stable_sort(entries, std::greater(), &Entry::count);
  Ranked ranked;
  int64_t rank = 0;
  for (size_t index = 0; index < entries.size(); ++index) {
    if (index == 0 || entries[index].count != entries[index - 1].count) {
      rank = static_cast<int64_t>(index) + 1;
    }
    JsonObject row = std::move(entries[index].row);
    row.Set("rank", rank);
    if (row.GetAsString("friend_search_code") == myCode) ranked.myRank = rank;
    if (std::ranges::find(kBorders, index + 1) != std::end(kBorders)) {
      JsonObject border = row;
      border.Set("rank", static_cast<int64_t>(index) + 1);
      ranked.borders.push_back(std::move(border));
    }
    ranked.list.push_back(std::move(row));
  }
  return ranked;
}

JsonObject RequireVote(const Call& call) {
  JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  if (!IsVote(event)) throw Refusal::BadParameters("the event is no vote");
  return event;
}

Json TotalRanking(Call& call, const JsonObject& event) {
  Ranked ranked = Rank(call, event, "", LoadVoters(call));
  return JsonObject{{"ranking_list", std::move(ranked.list)},
                    {"border_ranking_list", std::move(ranked.borders)}};
}

Json ListKeeperRanking(Call& call) {
  const JsonObject event = RequireVote(call);
  const std::string keeper = call.GetText("vote_chara_cd");
  if (!FindVoteKeeper(event, keeper)) throw Refusal::BadParameters("no one votable as " + keeper);
  Ranked ranked = Rank(call, event, keeper, LoadVoters(call));
  return JsonObject{{"vote_chara_cd", keeper},
                    {"ranking_list", std::move(ranked.list)},
                    {"border_ranking_list", std::move(ranked.borders)}};
}

/// The caller's place in each keeper's ranking, -1 where she has none.
Json ListKeeperRanks(Call& call) {
  const JsonObject event = RequireVote(call);
  const std::vector<Player> players = LoadVoters(call);
  JsonArray ranks;
  for (const JsonObject& keeper : event.GetAsArray("vote_chara_list")) {
    const std::string code = keeper.GetAsString("vote_chara_cd");
    ranks.push_back(
        JsonObject{{"vote_chara_cd", code}, {"rank", Rank(call, event, code, players).myRank}});
  }
  return JsonObject{{"rank_list", std::move(ranks)}};
}

/// The keeper shown on the my page. None, from the event's first visit, picks one at random.
Json SelectMypageKeeper(Call& call) {
  const JsonObject event = RequireVote(call);
  const std::vector<JsonObject> keepers = event.GetAsArray("vote_chara_list");
  if (keepers.empty()) throw Refusal::BadParameters("no one is votable");
  std::string code = call.GetText("vote_chara_cd");
  if (code.empty()) {
    std::mt19937_64 random(static_cast<uint64_t>(call.player.GetId() * 7919 + call.now));
    code =
        keepers[std::uniform_int_distribution<size_t>(0, keepers.size() - 1)(random)].GetAsString(
            "vote_chara_cd");
  }
  const auto keeper = FindVoteKeeper(event, code);
  if (!keeper) throw Refusal::BadParameters("no one votable as " + code);
  const std::string eventCode = event.GetAsString("event_cd");
  JsonObject votes = ReadVotes(call.player, eventCode);
  votes.Set("mypage", code);
  WriteVotes(call.player, eventCode, std::move(votes));
  return JsonObject{{"vote_chara_cd", code},
                    {"voice_cd", keeper->GetAsString("voice_cd")},
                    {"sheet", keeper->GetAsString("voice_sheet")},
                    {"message_text", keeper->GetAsString("message_text")}};
}

bool EveryKeeperHas(const JsonObject& event, const JsonObject& keepers, int64_t votes) {
  return std::ranges::all_of(event.GetAsArray("vote_chara_list"), [&](const JsonObject& keeper) {
    return keepers.GetAsLong(keeper.GetAsString("vote_chara_cd")) >= votes;
  });
}

/// The per-keeper bonuses that `keepers` reached, and the one for all keepers once each has its
/// count.
void EarnKeeperBonuses(Call& call, const JsonObject& event, const JsonObject& keepers,
                       CollectModal& modal) {
  for (const JsonObject& bonus : Bonuses(event)) {
    const std::string group = bonus.GetAsString("bonus_group_type");
    const int64_t count = bonus.GetAsInt("collect_item_count");
    bool reached = false;
    if (group == "vote_chara") {
      reached = keepers.GetAsLong(bonus.GetAsString("vote_chara_cd")) >= count;
    } else if (group == "vote_all_chara") {
      reached = EveryKeeperHas(event, keepers, count);
    }
    const std::string code = bonus.GetAsString("bonus_cd");
    if (reached && GrantOnce(call, event, code, bonus)) {
      modal.bonuses.push_back(JsonObject{{"bonus_cd", code}});
    }
  }
}

/// The early bonuses that a vote reached within their seconds from the event's start: silver for a
/// first vote, gold for its count of votes in all, the special one once every keeper has a vote.
void EarnEarlyVoteBonuses(Call& call, const JsonObject& event, const JsonObject& keepers,
                          int64_t used, CollectModal& modal) {
  for (const JsonObject& bonus : Bonuses(event)) {
    const std::string group = bonus.GetAsString("bonus_group_type");
    if (call.now > event.GetAsLong("started_at") + bonus.GetAsLong("early_seconds")) continue;
    const bool reached = group == "early_silver" ||
                         (group == "early_gold" && used >= bonus.GetAsInt("collect_item_count")) ||
                         (group == "early_special" && EveryKeeperHas(event, keepers, 1));
    const std::string code = bonus.GetAsString("bonus_cd");
    if (reached && GrantOnce(call, event, code, bonus)) {
      modal.bonuses.push_back(JsonObject{{"bonus_cd", code}});
    }
  }
}

}  // namespace

Json ListTotalRanking(Call& call, const JsonObject& event) { return TotalRanking(call, event); }

bool IsVote(const JsonObject& event) { return event.GetAsString("event_type") == "vote"; }

Json UseVotes(Call& call, const JsonObject& event) {
  const int64_t tickets = call.GetNumber("item_count");
  if (tickets <= 0) throw kNonPositive;
  // A page's vote names neither a keeper nor a category: its ballots count in the total alone.
  const bool isFromAPage =
      !call.params.Contains("vote_chara_cd") && !call.params.Contains("vote_category");
  const std::string keeper = isFromAPage ? std::string() : call.GetText("vote_chara_cd");
  if (!isFromAPage && !FindVoteKeeper(event, keeper)) {
    throw Refusal::BadParameters("no one votable as " + keeper);
  }
  const auto category = isFromAPage ? Option<JsonObject>()
                                    : FindRowIn(event.Get("vote_category_list"), "category_cd",
                                                Json(call.GetText("vote_category")));
  if (!isFromAPage && !category) throw Refusal::BadParameters("no such vote category");
  const std::string item = event.GetAsString("item_cd");
  const int64_t held = CountOwned(call, Goods::Item, item);
  const int64_t most = event.GetAsInt("max_use_count");
  if (most > 0 && tickets > most) throw kTooMany;
  Take(call, Goods::Item, item, tickets, kTooMany);
  events::RecordCollectHistory(
      call, event, 2, category ? "投票・" + category->GetAsString("category_name") : "投票",
      tickets, held, held - tickets);
  const std::string code = event.GetAsString("event_cd");
  JsonObject votes = ReadVotes(call.player, code);
  JsonObject keepers = votes.GetAsDictionary("keepers");
  if (!isFromAPage) keepers.Set(keeper, keepers.GetAsLong(keeper) + tickets);
  const int64_t before = votes.GetAsLong("used");
  votes.Set("used", before + tickets);
  votes.Set("keepers", keepers);
  WriteVotes(call.player, code, votes);
  CollectModal modal;
  EarnCollectionBonuses(call, event, before, before + tickets, modal);
  if (!isFromAPage) {
    EarnKeeperBonuses(call, event, keepers, modal);
    EarnEarlyVoteBonuses(call, event, keepers, before + tickets, modal);
  }
  return JsonObject{{"vote_chara_cd", keeper},
                    {"vote_count", isFromAPage ? 0 : keepers.GetAsLong(keeper)},
                    {"total_collect_count", before + tickets},
                    {"collect_modal", modal.ToJson()}};
}

/// The event's special page, which opens to a player once she has voted; none before.
JsonObject FindSpecialPage(const Call& call, const std::string& event, int64_t used) {
  if (used <= 0) return {};
  return events::ReadEventData(call, "vote_pages").Members().GetAsDictionary(event);
}

Json DescribeVoteStatus(Call& call, const JsonObject& event) {
  const std::string code = event.GetAsString("event_cd");
  const JsonObject votes = ReadVotes(call.player, code);
  const JsonObject keepers = votes.GetAsDictionary("keepers");
  const int64_t used = votes.GetAsLong("used");
  const int64_t held = CountOwned(call, Goods::Item, event.GetAsString("item_cd"));
  JsonArray keeperList;
  // Every keeper, so that a level on the my page can be read for anyone.
  for (const JsonObject& keeper : event.GetAsArray("vote_chara_list")) {
    const std::string keeperCode = keeper.GetAsString("vote_chara_cd");
    keeperList.push_back(
        JsonObject{{"vote_chara_cd", keeperCode}, {"vote_count", keepers.GetAsLong(keeperCode)}});
  }
  const int64_t rank = used > 0 ? Rank(call, event, "", LoadVoters(call)).myRank : -1;
  const std::string shown = votes.GetAsString("mypage");
  JsonObject status{{"tutorial_end_flg", shown.empty() ? 0 : 1},
                    {"total_get_collect_count", held + used},
                    {"total_collect_count", used},
                    {"ranking_tally_flg", 1},
                    {"ranking", rank},
                    {"rankin_flg", rank > 0 ? 1 : 0},
                    {"mypage_select_chara_cd", shown},
                    {"vote_chara_list", std::move(keeperList)},
                    {"vote_specialpage_scene", FindSpecialPage(call, code, used)}};
  if (const auto next = NextCollectionBonus(event, used)) {
    status.Set("next_collect_count", next->GetAsInt("collect_item_count") - used);
    status.Set("collect_bonus_cd", next->GetAsString("collect_bonus_cd"));
  }
  return status;
}

namespace {

/// Past the tutorial with forty ballots, before her first visit to the vote.
const PreparedPlayer kVoter("voter", "after_tutorial",
                            [](Call& call) { Give(call, Goods::Item, "ballot", 40); });

/// With Corin on her my page, five votes given him, and five ballots left.
const PreparedPlayer kCorinsVoter("corins_voter", "after_tutorial", [](Call& call) {
  Give(call, Goods::Item, "ballot", 5);
  WriteVotes(call.player, "keeper_election",
             JsonObject{{"keepers", JsonObject{{"5", 5}}}, {"used", 5}, {"mypage", "5"}});
});

/// With Corin on her my page at the height of his looks: thirty votes given him.
const PreparedPlayer kCorinsDevotee("corins_devotee", "after_tutorial", [](Call& call) {
  WriteVotes(call.player, "keeper_election",
             JsonObject{{"keepers", JsonObject{{"5", 30}}}, {"used", 30}, {"mypage", "5"}});
});

const UserAction kSelect("collect/mypage/select", SelectMypageKeeper);
const UserAction kKeeperRanking("collect/ranking/votelist", ListKeeperRanking);
const UserAction kKeeperRanks("collect/ranking/votestatus", ListKeeperRanks);

}  // namespace
}  // namespace meridian::server
