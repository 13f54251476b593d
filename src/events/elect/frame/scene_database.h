#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/elect/elect_mst.h"
#include "events/elect/user_elect_event.h"
#include "foundation/json/json.h"

namespace meridian::elect_event {

/// The keepers of a vote as the player sees them: one record per votable keeper of her status,
/// with his name, her votes and rank for him, and whether he stands on her my page. Records are
/// values; an update makes new records in the same places.
class ElectEventRouteTable {
 public:
  /// Her score for one keeper. A record without score is the "random" choice, which stands for
  /// no keeper in particular.
  class Record {
   public:
    Record(std::optional<RouteElectScore> score, std::string routeName, bool selectFlg)
        : _score(std::move(score)), _routeName(std::move(routeName)), _selectFlg(selectFlg) {}

    bool IsRandom() const { return !_score; }
    /// Empty for the random record.
    std::string GetVoteCharacterCode() const { return _score ? _score->vote_chara_cd : ""; }
    /// -1 outside the ranks, before the tally and for the random record.
    int GetRank() const;
    int HowManyVotes() const { return _score ? _score->vote_count : 0; }
    /// Empty for the random record.
    std::string GetDisplayRankString() const { return _score ? _score->DisplayRank() : ""; }
    const std::string& RouteName() const { return _routeName; }
    bool SelectFlg() const { return _selectFlg; }
    /// The record with `ranking`, or none when its rank would not change.
    std::optional<Record> CreateUpdatedRankClone(
        const Option<ElectScore::RankingScore>& ranking) const;

   private:
    std::optional<RouteElectScore> _score;
    std::string _routeName;
    bool _selectFlg;
  };

  /// `names` gives a keeper's name by his character code.
  static ElectEventRouteTable CreateElectEventRouteTable(
      const ElectEvent& master, const std::function<std::string(const std::string&)>& names,
      const UserStatus& userStatus);

  /// The ranks of a "collect/ranking/votestatus" reply. A keeper missing from its "rank_list"
  /// keeps his record; one listed twice takes his first row.
  void ApplyCharacterRanking(const JsonObject& data, bool rankingTallyFlg);

  int HowManyRecords() const { return static_cast<int>(_records.size()); }
  const Record& GetRecord(int index) const { return _records.at(index); }
  /// The empty code gives a new random record; an unknown one gives none.
  std::optional<Record> GetRecord(std::string_view routeCode) const;
  const Record* GetSelectingRecord() const;
  /// Chosen when no keeper is.
  Record GetChangePartnerModalContentRandomCellRecord() const;

 private:
  std::vector<Record> _records;
};

/// What the elect event's frame loaded for its scene: the vote, the keepers' names, the player's
/// status and the route table built from them.
class VariableElectSceneDatabase {
 public:
  /// `characterMaster` is "chara/mst" keyed by character code, none when it did not arrive.
  static std::shared_ptr<VariableElectSceneDatabase> CreateVariableElectSceneDatabase(
      ElectMst::EventPtr master, const Option<JsonObject>& characterMaster,
      const JsonObject& userStatus);

  const ElectMst::EventPtr& GetElectEventMaster() const { return _master; }
  const UserStatus& GetElectEventUserStatus() const { return _userStatus; }
  const ElectEventRouteTable& GetElectEventRouteTable() const { return _routeTable; }
  /// The keeper's name; empty without a character master or a row for him.
  std::string GetCharacterName(const std::string& charaCode) const;

  /// Only the status: the records keep what they were built with.
  void ApplyLatestUserStatus(const JsonObject& userStatus) { _userStatus = UserStatus(userStatus); }
  void ApplyRouteTableLatestCharacterRanking(const JsonObject& data) {
    _routeTable.ApplyCharacterRanking(data, _userStatus.ranking_tally_flg);
  }
  /// The vote keeper of a character code; empty for none.
  std::string CharaCodeToVoteCharaCode(std::string_view charaCode) const;
  /// Whether her rank for this keeper lies in the first range of his ranking's rewards.
  bool IsRouteTopRankRankIn(std::string_view routeCode) const;

 private:
  VariableElectSceneDatabase(ElectMst::EventPtr master, std::vector<Chara> characters,
                             const JsonObject& userStatus);

  ElectMst::EventPtr _master;
  std::vector<Chara> _characters;
  UserStatus _userStatus;
  ElectEventRouteTable _routeTable;
};

}  // namespace meridian::elect_event
