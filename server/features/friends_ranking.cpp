#include "server/features/friends_ranking.h"

#include <algorithm>

#include "server/core/clock.h"
#include "server/core/world.h"
#include "server/features/avatar.h"

namespace meridian::server {
namespace {

/// The most rows that one ranking lists.
constexpr size_t kMaxRows = 1000;

struct Ranking {
  const char* category;  // "avatar" or "minigame"
  const char* period;    // "daily" or "total"
  const char* pointKey;
  const char* dayKey;  // the day on which the day's points were counted; empty for all time
};

constexpr char kCharmDay[] = "daily_avatar_day";
constexpr char kFriendshipDay[] = "daily_minigame_day";

constexpr Ranking kRankings[] = {
    {"avatar", "daily", "daily_avatar_point", kCharmDay},
    {"avatar", "total", "avatar_point", ""},
    {"minigame", "daily", "daily_minigame_point", kFriendshipDay},
    {"minigame", "total", "minigame_point", ""},
};

/// A player's points in one ranking. The day's points count on the day they were counted; the
/// sample's players hold theirs every day. A real player's charm is what she owns now.
int64_t PointsOf(const MasterCall& call, const Player& player, const Ranking& ranking,
                 int64_t today) {
  const std::string dayKey = ranking.dayKey;
  if (!dayKey.empty() && !player.GetNumber("sample_player") && player.GetNumber(dayKey) < today) {
    return 0;
  }
  const bool isCharm = std::string_view(ranking.category) == "avatar";
  return isCharm && !player.GetNumber("sample_player") ? CountCharm(call, player)
                                                       : player.GetNumber(ranking.pointKey);
}

struct Row {
  int64_t rank = 0;
  int64_t point = 0;
  const Player* player = nullptr;
};

/// The players with points, best first; equal points share a place, and the next place skips.
std::vector<Row> Rank(const MasterCall& call, const std::vector<Player>& players,
                      const Ranking& ranking) {
  const int64_t now = call.now;
  const int64_t today = StartOfDay(now);
  std::vector<Row> rows;
  for (const Player& player : players) {
    const int64_t point = PointsOf(call, player, ranking, today);
    if (point > 0) rows.push_back({0, point, &player});
  }
  std::ranges::stable_sort(rows, std::greater(), &Row::point);
  if (rows.size() > kMaxRows) rows.resize(kMaxRows);
  for (size_t index = 0; index < rows.size(); ++index) {
    rows[index].rank = index > 0 && rows[index].point == rows[index - 1].point
                           ? rows[index - 1].rank
                           : static_cast<int64_t>(index) + 1;
  }
  return rows;
}

std::string PartnerCard(const Player& player) {
  const std::string sample = player.GetText("partner_card_cd");
  return sample.empty() ? player.GetText("card_cd") : sample;
}

JsonArray RowsOf(const std::vector<Row>& rows) {
  JsonArray list;
  for (const Row& row : rows) {
    const Player& player = *row.player;
    list.push_back(JsonObject{{"rank", row.rank},
                              {"nickname", player.GetText("nickname")},
                              {"point", row.point},
                              {"introduction", player.GetText("introduction")},
                              {"friend_search_code", player.GetText("friend_search_code")},
                              {"partner_card_cd", PartnerCard(player)},
                              {"sub_partner_card_cd", player.GetText("sub_partner_card_cd")}});
  }
  return list;
}

/// The charm or friendship rankings, of the day and of all time, with the time they were made:
/// the start of the hour, or -1 while a test has them being made.
Json ListRanking(Call& call) {
  const int64_t category = call.GetNumber("ranking_category");
  if (category != 0 && category != 1) {
    throw Refusal::BadParameters("ranking_category is 0 or 1");
  }
  const std::vector<Player> players = call.world.database.LoadPlayersWithCode();
  const Ranking& daily = kRankings[category * 2];
  const Ranking& total = kRankings[category * 2 + 1];
  const int64_t made = call.IsSwitchOn("ranking_aggregating") ? -1 : call.now - call.now % 3600;
  return JsonObject{{"ranking_category", category},
                    {"daily", RowsOf(Rank(call, players, daily))},
                    {"history", RowsOf(Rank(call, players, total))},
                    {"last_timestamp", made}};
}

const UserAction kList("ranking/list", ListRanking);

}  // namespace

void RecordCharm(Call& call, int64_t charm) {
  call.player.Set("avatar_point", charm);
  call.player.Set("daily_avatar_point", charm);
  call.player.Set(kCharmDay, StartOfDay(call.now));
}

void EarnFriendshipPoints(Call& call, int64_t points) {
  const int64_t today = StartOfDay(call.now);
  if (call.player.GetNumber(kFriendshipDay) < today) call.player.Set("daily_minigame_point", 0);
  call.player.Add("minigame_point", points);
  call.player.Add("daily_minigame_point", points);
  call.player.Set(kFriendshipDay, today);
}

JsonArray RankingDataOf(Call& call, const std::string& friendSearchCode) {
  const std::vector<Player> players = call.world.database.LoadPlayersWithCode();
  JsonArray entries;
  for (const Ranking& ranking : kRankings) {
    for (const Row& row : Rank(call, players, ranking)) {
      if (row.player->GetText("friend_search_code") != friendSearchCode) continue;
      entries.push_back(JsonObject{{"category_type", ranking.category},
                                   {"period_type", ranking.period},
                                   {"rank", row.rank}});
      break;
    }
  }
  return entries;
}

}  // namespace meridian::server
