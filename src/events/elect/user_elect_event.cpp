/*
 * Turns the elect event's JSON replies into scores, ranks and ranking rows. A score carries a rank
 * only once the ranking has been tallied, so "not tallied" (no RankingScore) and "tallied but
 * outside the ranks" (rankin_flg false) stay distinct up to DisplayRank. Ranking rows come in two
 * shapes, elect and scenario, and the key sets below tell UserInfoBase which members to read.
 */
#include "events/elect/user_elect_event.h"

#include <algorithm>
#include "events/elect/elect_kit.h"

#include "foundation/encoding.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/scene/engine.h"

namespace meridian::elect_event {
namespace {

using RankingScore = ElectScore::RankingScore;

constexpr int kUnranked = -1;
constexpr int kNoAvatarPoint = -1;
// Stands in `vote_chara_cd` of the total score, which belongs to no single character.
constexpr char kTotalCode[] = "-1";
// The `votes` key has two uses: it names the member to read, and its absence marks a scenario row.
constexpr UserInfoBase::Keys kTotalKeys{
    .votes = "total_collect_count", .scenarioVotes = "event_parameter", .hasAvatarPoint = true};
constexpr UserInfoBase::Keys kRouteKeys{
    .votes = "vote_count", .scenarioVotes = "vote_parameter", .hasAvatarPoint = false};

}  // namespace

Option<RankingScore> RankingScore::Create(int ranking, bool isRanked, bool isTallied) {
  if (!isTallied) return {};
  return RankingScore{ranking, isRanked};
}

Option<RankingScore> RankingScore::Create(int ranking, bool isTallied) {
  return Create(ranking, ranking != kUnranked, isTallied);
}

std::string ElectScore::DisplayRank() const {
  // Without a tally a default score (0, unranked) is passed; the last argument tells DescribeRank
  // that there is no rank yet.
  const RankingScore score = ranking_score.GetOrElse(RankingScore());
  return DescribeRank(events::kElectKit, score.ranking, score.rankin_flg, !!ranking_score);
}

// The total states its rank by `rankin_flg`, where 1 means ranked; the -1 rule of the route scores
// is not applied here.
TotalElectScore::TotalElectScore(const JsonObject& status, bool isTallied)
    : ElectScore{kTotalCode, status.GetAsInt("total_collect_count"),
                 RankingScore::Create(status.GetAsInt("ranking"),
                                      status.GetAsInt("rankin_flg") == 1, isTallied)} {}

Option<RankingScore> RouteElectScore::CreateUpdatedRankingClone(const JsonObject& source,
                                                                bool isTallied) {
  return RankingScore::Create(source.GetAsInt("rank"), isTallied);
}

// After the tally this gives a score with rankin_flg false; before it, no score at all.
RouteElectScore::RouteElectScore(const JsonObject& row, bool isTallied)
    : RouteElectScore(row.GetAsString("vote_chara_cd"), row.GetAsInt("vote_count"),
                      RankingScore::Create(kUnranked, isTallied)) {}

VoteSpecialPageScene::VoteSpecialPageScene(JsonObject json) : Record(std::move(json)) {
  // The parameters are JSON in a text: escaped as in an address, and perhaps with single quotes.
  const std::string text = ReplaceAll(ReadText("params"), "'", "\"");
  if (text.empty()) return;
  // Unescaping comes after the quotes are swapped, so an escaped apostrophe survives:
  // {'title':'a%27b'} gives the title a'b. When parsing fails, the page keeps its name and has no
  // `scene_params`.
  if (const auto params = Json::TryParseObject(UnescapeUrl(text))) {
    scene_params = Params(*params);
  } else {
    LogWarning("The parameters of the vote page \"{}\" are no JSON object", name);
  }
}

std::vector<RouteElectScore> UserStatus::CreateElectEventRouteElectScores() {
  constexpr int kCharacters = 15;
  constexpr int kRankLimit = 100;
  std::vector<RouteElectScore> scores;
  for (int code = 1; code <= kCharacters; ++code) {
    scores.emplace_back(std::to_string(code), 0, RankingScore{Random::Range(1, kRankLimit), true});
  }
  return scores;
}

UserStatus::UserStatus(JsonObject data) : UserStatusBase(std::move(data)) {
  const JsonObject page = ReadObject("vote_specialpage_scene");
  if (!page.empty()) vote_specialpage_scene = VoteSpecialPageScene(page);
}

int UserStatus::ranking() const {
  const auto& score = total_elect_score.ranking_score;
  return score ? score->ranking : kUnranked;
}

bool UserStatus::rankin_flg() const {
  const auto& score = total_elect_score.ranking_score;
  return score && score->rankin_flg;
}

// The norma is inclusive: with a norma of 10, 10 votes clear it and 9 do not. A code missing from
// the list is not cleared.
bool UserStatus::IsRouteVoteNormaCleared(std::string_view routeCode, int norma) const {
  const auto* score = FindBy(vote_chara_list, &ElectScore::vote_chara_cd, routeCode);
  return score && score->vote_count >= norma;
}

bool UserStatus::IsAllRouteVoteNormaCleared(int norma) const {
  // True for an empty list, as all_of is.
  return std::ranges::all_of(vote_chara_list, [&](const ElectScore& score) {
    return IsRouteVoteNormaCleared(score.vote_chara_cd, norma);
  });
}

// Members are initialised in declaration order, so `_isScenarioEvent` is known before the other
// two use it. A total row with total_collect_count 30 gives 30 votes and -1 avatar points; one
// without that member takes its votes from event_parameter and its points from avatar_point.
UserInfoBase::UserInfoBase(JsonObject row, const Keys& keys)
    : RankingRow(std::move(row)),
      _isScenarioEvent(!Source().Contains(keys.votes)),
      _votes(ReadInt(_isScenarioEvent ? keys.scenarioVotes : keys.votes)),
      _avatarPoint(_isScenarioEvent && keys.hasAvatarPoint ? ReadInt("avatar_point")
                                                           : kNoAvatarPoint) {}

RankingList::RankingList(JsonObject data) : RankingListBase(std::move(data), kTotalKeys) {}

RouteRankingList::RouteRankingList(JsonObject data)
    : RankingListBase(std::move(data), kRouteKeys) {}

}  // namespace meridian::elect_event
