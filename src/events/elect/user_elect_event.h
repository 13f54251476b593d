#pragma once

#include "events/common/models/item_replies.h"
#include "events/common/models/ranking.h"

// The elect event's own user actions and replies. The rest are in item_replies.h.
namespace meridian::elect_event {

using events::Record;

struct ActionNames : events::ActionNames {
  static constexpr char CollectUserAllRouteRanking[] = "collect/ranking/votestatus";
  static constexpr char CollectRouteRankingList[] = "collect/ranking/votelist";
  static constexpr char ElectMypageSelect[] = "collect/mypage/select";
};

/// The reply of `ElectMypageSelect`: its `route_cd` is the chosen vote character.
struct TouchSelect : events::TouchSelect {
  explicit TouchSelect(JsonObject data) : events::TouchSelect(std::move(data), "vote_chara_cd") {}
};

/// The player's votes, in total or for one character.
struct ElectScore {
  struct RankingScore {
    // Both give nothing until the ranking has been tallied.
    static Option<RankingScore> Create(int ranking, bool isRanked, bool isTallied);
    /// A ranking of -1 is outside the ranks.
    static Option<RankingScore> Create(int ranking, bool isTallied);

    int ranking = 0;
    bool rankin_flg = false;
  };

  std::string DisplayRank() const;

  std::string vote_chara_cd;
  int vote_count = 0;
  Option<RankingScore> ranking_score;
};

struct TotalElectScore : ElectScore {
  TotalElectScore(const JsonObject& status, bool isTallied);
};

struct RouteElectScore : ElectScore {
  /// The rank that a row of `CollectUserAllRouteRanking` gives.
  static Option<RankingScore> CreateUpdatedRankingClone(const JsonObject& source, bool isTallied);

  /// It is outside the ranks until such a row has been applied.
  RouteElectScore(const JsonObject& row, bool isTallied);
  RouteElectScore(std::string voteCharaCode, int voteCount, Option<RankingScore> rankingScore)
      : ElectScore{std::move(voteCharaCode), voteCount, rankingScore} {}
};

/// A page of the site on which votes can be cast.
struct VoteSpecialPageScene : Record {
  struct Params : Record {
    using Record::Record;

    std::string url = ReadText("url");
    std::string title = ReadText("title");
  };

  explicit VoteSpecialPageScene(JsonObject json);

  std::string name = ReadText("name");
  Option<Params> scene_params;
};

/// The reply of `CollectUserStatus`.
struct UserStatus : events::UserStatusBase {
  /// Fifteen made-up scores with random ranks.
  static std::vector<RouteElectScore> CreateElectEventRouteElectScores();

  explicit UserStatus(JsonObject data);

  int total_collect_count() const { return total_elect_score.vote_count; }
  /// -1 before the tally.
  int ranking() const;
  bool rankin_flg() const;
  std::string DisplayRank() const { return total_elect_score.DisplayRank(); }

  bool IsRouteVoteNormaCleared(std::string_view routeCode, int norma) const;
  bool IsAllRouteVoteNormaCleared(int norma) const;
  // An elect event has no touch routes to clear.
  bool IsRouteCleared(std::string_view) const { return false; }
  bool IsAllRouteCleared() const { return false; }

  /// Empty until a character has been chosen.
  std::string mypage_select_chara_cd = ReadText("mypage_select_chara_cd");
  TotalElectScore total_elect_score{Source(), ranking_tally_flg};
  std::vector<RouteElectScore> vote_chara_list =
      ReadList<RouteElectScore>("vote_chara_list", ranking_tally_flg);
  Option<VoteSpecialPageScene> vote_specialpage_scene;
};

/// A row of a vote's ranking. Scenario events have the same, with other keys.
class UserInfoBase : public events::RankingRow {
 public:
  /// Where a row keeps its numbers.
  struct Keys {
    /// A row without this member is a scenario event's.
    std::string_view votes;
    std::string_view scenarioVotes;
    bool hasAvatarPoint;
  };

  UserInfoBase(JsonObject row, const Keys& keys);

  bool IsScenarioEvent() const { return _isScenarioEvent; }
  int HowManyVotes() const { return _votes; }
  /// -1, except in a scenario event's total ranking.
  int AvatarPoint() const { return _avatarPoint; }

 private:
  bool _isScenarioEvent;
  int _votes;
  int _avatarPoint;
};

using RankingListBase = events::Ranking<UserInfoBase>;

/// Over all characters.
struct RankingList : RankingListBase {
  explicit RankingList(JsonObject data);
};

/// For one character.
struct RouteRankingList : RankingListBase {
  explicit RouteRankingList(JsonObject data);
};

}  // namespace meridian::elect_event
