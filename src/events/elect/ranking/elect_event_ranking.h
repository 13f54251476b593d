#pragma once

#include <string>
#include <vector>

#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_mst.h"
#include "events/elect/user_elect_event.h"
#include "events/vote/vote_ranking.h"
#include "foundation/json/json.h"
#include "foundation/option.h"

namespace meridian {
class Sprite;
class Text;
}  // namespace meridian

namespace meridian::elect_event {

class ElectEventCharacterSelectContent;
class ElectEventScene;

/// A row of the kit's pager, its one score the votes, under `title`.
events::RankingPagerRow ToPagerRow(const UserInfoBase& info, const std::string& title);

/// The elect event's rankings: its voters by their votes; its keepers are known by their
/// characters. The player's place for each keeper is asked for once.
class ElectEventRankingController : public ElectRankingScreen {
 public:
  ElectEventRankingController();
  static void Describe(Schema<ElectEventRankingController>& schema);

  void OnClickHistoryButton();

 private:
  Task<bool> Open() override;
  events::EventScene& Frame() const override;
  Keeper FindKeeper(const std::string& charaCode) const override;
  Task<bool> Ask(PanelType panelType, const std::string& voteCharaCode) override;
  void ReadRanking(const std::string& voteCharaCode, std::vector<events::RankingPagerRow>& rows,
                   std::vector<events::RankingPagerRow>& borders) override;
  void ShowScore(const std::string& voteCharaCode) override;
  void ApplyRouteSelect() override;
  void LoadPicture(const std::string& path, Callback<Sprite> loaded) override;

  Ref<ElectEventScene> _eventComponent;
  Ref<Text> _myRankText;
  Ref<Text> _myVotesText;
  Ref<Text> _rankingAttentionText;
  Ref<ElectEventCharacterSelectContent> _characterSelectContent;

  ElectMst::EventPtr _mst;
  Option<UserStatus> _status;
  /// The player's place in each keeper's ranking, by vote character.
  Option<JsonObject> _routeRanks;
  /// The reply that gave them, for the keepers' cells.
  JsonObject _voteStatus;
  /// The ranking of the panel shown.
  JsonObject _ranking;
};

}  // namespace meridian::elect_event
