/*
 * Keeps what a vote scene knows of the keepers and of the player's standing with them. The factory
 * turns the character master into a list of names, and the constructor joins the vote, those names
 * and the player's status into the route table. Later a ranking reply is laid over that table:
 * records whose rank changes are replaced in place, so their order and indexes hold. An empty
 * keeper code means the random choice in the table's lookup, but no keeper at all in the
 * database's own queries.
 */
#include "events/elect/frame/scene_database.h"

#include <algorithm>
#include <map>

#include "foundation/log.h"
#include "ui/localize.h"

namespace meridian::elect_event {

// A place counts when it is positive and flagged as ranked in: a ranking of 12 without
// `rankin_flg` gives -1, just as no ranking does.
int ElectEventRouteTable::Record::GetRank() const {
  if (!_score || !_score->ranking_score) return -1;
  const ElectScore::RankingScore& ranking = *_score->ranking_score;
  return ranking.ranking > 0 && ranking.rankin_flg ? ranking.ranking : -1;
}

// With rank 5, a new ranking of 5 gives none and one of 4 gives a clone. Losing the ranking
// altogether also gives a clone, so that an old rank does not linger. Votes, name and selection
// mark are carried over unchanged.
std::optional<ElectEventRouteTable::Record> ElectEventRouteTable::Record::CreateUpdatedRankClone(
    const Option<ElectScore::RankingScore>& ranking) const {
  if (!_score) return std::nullopt;
  const bool had = _score->ranking_score.NonEmpty();
  if (!had && !ranking) return std::nullopt;
  if (had && ranking && GetRank() == ranking->ranking) return std::nullopt;
  return Record(RouteElectScore(_score->vote_chara_cd, _score->vote_count, ranking), _routeName,
                _selectFlg);
}

ElectEventRouteTable ElectEventRouteTable::CreateElectEventRouteTable(
    const ElectEvent& master, const std::function<std::string(const std::string&)>& names,
    const UserStatus& userStatus) {
  ElectEventRouteTable table;
  for (const RouteElectScore& score : userStatus.vote_chara_list) {
    // An empty code finds the random record here, so a row without a code is skipped too and
    // cannot become a keeper's record.
    if (table.GetRecord(score.vote_chara_cd)) {
      LogWarning("The vote's status lists the keeper {} twice; the first counts",
                 score.vote_chara_cd);
      continue;
    }
    const auto chara = std::ranges::find(master.vote_chara_list, score.vote_chara_cd,
                                         &events::VoteChara::vote_chara_cd);
    // A keeper whom the vote does not list still gets his record, with an empty name.
    const std::string name = chara == master.vote_chara_list.end() ? "" : names(chara->chara_cd);
    // No record has an empty code, so when the status names no keeper nothing is marked and the
    // random record counts as the selected one.
    table._records.emplace_back(score, name,
                                score.vote_chara_cd == userStatus.mypage_select_chara_cd);
  }
  return table;
}

void ElectEventRouteTable::ApplyCharacterRanking(const JsonObject& data, bool rankingTallyFlg) {
  std::map<std::string, JsonObject, std::less<>> rows;
  for (const JsonObject& row : data.GetAsArray("rank_list")) {
    rows.try_emplace(row.GetAsString("vote_chara_cd"), row);  // The first row of a keeper counts.
  }
  for (Record& record : _records) {
    const auto row = rows.find(record.GetVoteCharacterCode());
    if (row == rows.end()) continue;
    // No clone means that nothing changed, and the old record stays.
    auto updated = record.CreateUpdatedRankClone(
        RouteElectScore::CreateUpdatedRankingClone(row->second, rankingTallyFlg));
    if (updated) record = std::move(*updated);
  }
}

std::optional<ElectEventRouteTable::Record> ElectEventRouteTable::GetRecord(
    std::string_view routeCode) const {
  if (routeCode.empty()) return GetChangePartnerModalContentRandomCellRecord();
  const auto found = std::ranges::find_if(
      _records, [&](const Record& record) { return record.GetVoteCharacterCode() == routeCode; });
  return found == _records.end() ? std::nullopt : std::optional<Record>(*found);
}

// The pointer leads into the table itself: it must not outlive the table, and a ranking update can
// change the record behind it.
const ElectEventRouteTable::Record* ElectEventRouteTable::GetSelectingRecord() const {
  const auto found = std::ranges::find_if(_records, &Record::SelectFlg);
  return found == _records.end() ? nullptr : &*found;
}

ElectEventRouteTable::Record ElectEventRouteTable::GetChangePartnerModalContentRandomCellRecord()
    const {
  return Record(std::nullopt, Localize("ELECT_EVENT_CHANGE_PARTNER_RANDOM"),
                GetSelectingRecord() == nullptr);
}

// `_routeTable` must stay declared after the other members: building it reads `_master` and
// `_userStatus` and calls `GetCharacterName`, which searches `_characters`. `master` must not be
// null.
VariableElectSceneDatabase::VariableElectSceneDatabase(ElectMst::EventPtr master,
                                                       std::vector<Chara> characters,
                                                       const JsonObject& userStatus)
    : _master(std::move(master)),
      _characters(std::move(characters)),
      _userStatus(userStatus),
      _routeTable(ElectEventRouteTable::CreateElectEventRouteTable(
          *_master, [this](const std::string& code) { return GetCharacterName(code); },
          _userStatus)) {}

std::shared_ptr<VariableElectSceneDatabase>
VariableElectSceneDatabase::CreateVariableElectSceneDatabase(
    ElectMst::EventPtr master, const Option<JsonObject>& characterMaster,
    const JsonObject& userStatus) {
  std::vector<Chara> characters;
  if (characterMaster) {
    for (const auto& [code, value] : *characterMaster) {
      if (const auto row = value.AsObject()) characters.emplace_back(*row);
    }
  }
  // The constructor is private, so `std::make_shared` could not call it.
  return std::shared_ptr<VariableElectSceneDatabase>(
      new VariableElectSceneDatabase(std::move(master), std::move(characters), userStatus));
}

std::string VariableElectSceneDatabase::GetCharacterName(const std::string& charaCode) const {
  const auto found = std::ranges::find(_characters, charaCode, &Chara::charaCode);
  return found == _characters.end() ? "" : found->charaName;
}

std::string VariableElectSceneDatabase::CharaCodeToVoteCharaCode(std::string_view charaCode) const {
  if (charaCode.empty()) return "";
  const auto found =
      std::ranges::find(_master->vote_chara_list, charaCode, &events::VoteChara::chara_cd);
  return found == _master->vote_chara_list.end() ? "" : found->vote_chara_cd;
}

bool VariableElectSceneDatabase::IsRouteTopRankRankIn(std::string_view routeCode) const {
  if (routeCode.empty()) return false;
  const auto record = _routeTable.GetRecord(routeCode);
  const int rank = record ? record->GetRank() : -1;
  if (rank <= 0) return false;
  const auto& bonuses = _master->bonus_list.ranking_bonus;
  // The first range is the one that starts at 1. If it runs from 1 to 10, rank 7 is in it and rank
  // 11 is not; a keeper without such a range gives false.
  const auto first = std::ranges::find_if(bonuses, [&](const events::RankingBonus& bonus) {
    return bonus.vote_chara_cd == routeCode && bonus.from == 1;
  });
  return first != bonuses.end() && first->to >= rank;
}

}  // namespace meridian::elect_event
