#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/common/ranking/ranking_param.h"
#include "events/common/requests/request_caches.h"
#include "events/scenario/common/replies.h"
#include "events/vote/vote_ranking.h"
#include "foundation/option.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class Image;
class ScenarioEventScene;
class Text;

namespace scenario_event {

struct ScenarioEvent;

/// The player's place in each vote keeper's ranking, in the reply's order.
struct RankingVoteStatus : Record {
  struct Rank : Record {
    using Record::Record;

    std::string voteCharaCode = ReadText("vote_chara_cd");
    int rank = ReadInt("rank");
  };

  using Record::Record;

  std::vector<Rank> rankList = ReadList<Rank>("rank_list");
};

/// What the keepers' panel and the score views show of a vote keeper.
struct VoteRankingReading {
  /// The votes the player has given him: those of his first row, or 0.
  static int GetVoteParameter(const UserStatus& status, const std::string& voteCharaCd);
  /// The player's place among his voters: that of his first row, or -1.
  static int GetRank(const RankingVoteStatus& voteStatus, const std::string& voteCharaCd);
  /// Whether that place earns his ranking reward: within the "to" of his first reward from 1.
  static bool IsRanking(const ScenarioEvent& mst, const std::string& voteCharaCd, int rank);
  /// The place as shown: counting until tallied, then the number, or outside the ranking.
  static std::string GetRankingText(int rank, bool isRankingTallied);
};

/// The player's votes and place, in all or for one keeper.
class ScenarioEventCharaRankingScoreView : public Component {
 public:
  static void Describe(Schema<ScenarioEventCharaRankingScoreView>& schema);
  void Set(int64_t totalUse, int rank, bool isRankingTallied);

 private:
  Ref<Text> _totalUseText;
  Ref<Text> _rankText;
};

/// A keeper's cell of the keepers' panel.
struct RouteSelectCell {
  std::string voteCharaCode;
  std::string charaCode;
  std::string eventCode;
  int paramValue = 0;
  int rankValue = -1;
  bool isRankingTallied = false;
  bool isRanking = false;
};

/// The vote keepers, each with the player's votes for him and her place among his voters; a tap
/// opens his ranking.
class ScenarioEventCharaRankingRouteSelectController : public DataGridView<RouteSelectCell> {
 public:
  using OnClickChara = std::function<void(const std::string&)>;

  void Init(const PackageTextureScenarioevent& package, std::shared_ptr<const ScenarioEvent> mst,
            const UserStatus& status, const RankingVoteStatus& voteStatus,
            OnClickChara onClickChara);
  void OnClick(const std::string& voteCharaCd);
  const PackageTextureScenarioevent& Package() const { return _package; }
  std::shared_ptr<const ScenarioEvent> Master() const { return _mst; }

 private:
  PackageTextureScenarioevent _package;
  std::shared_ptr<const ScenarioEvent> _mst;
  OnClickChara _onClickChara;
};

class ScenarioEventCharaRankingRouteSelectGridCell : public GridViewCell<RouteSelectCell> {
 public:
  static void Describe(Schema<ScenarioEventCharaRankingRouteSelectGridCell>& schema);
  void UpdateContent(const RouteSelectCell& item) override;
  void OnClick();

 private:
  Ref<Image> _thumbnail;
  Ref<Text> _name;
  Ref<Text> _paramValue;
  Ref<Text> _rankValue;
  Ref<GameObject> _rankIcon;
  std::string _voteCharaCd;
};

/// A vote's rankings inside its scenario event: every player by her event parameter, the
/// keepers to choose from, and the players by their votes for one keeper, whom it knows by his
/// vote character. The player's status and her place for each keeper are asked for once.
class ScenarioEventCharaRankingController : public elect_event::ElectRankingScreen {
 public:
  ScenarioEventCharaRankingController();
  static void Describe(Schema<ScenarioEventCharaRankingController>& schema);

 private:
  Task<bool> Open() override;
  events::EventScene& Frame() const override;
  Keeper FindKeeper(const std::string& voteCharaCode) const override;
  Task<bool> Ask(PanelType panelType, const std::string& voteCharaCode) override;
  void ReadRanking(const std::string& voteCharaCode, std::vector<events::RankingPagerRow>& rows,
                   std::vector<events::RankingPagerRow>& borders) override;
  void ShowScore(const std::string& voteCharaCode) override;
  void ApplyRouteSelect() override;
  void LoadPicture(const std::string& path, Callback<Sprite> loaded) override;
  void OpenProfile(const std::string& friendSearchCode, std::function<void()> back) const override;
  void ForceReserveRankingListRequest(const std::string& voteCharaCode);

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventCharaRankingScoreView> _totalStatusArea;
  Ref<ScenarioEventCharaRankingScoreView> _characterStatusArea;
  Ref<ScenarioEventCharaRankingRouteSelectController> _routeSelectController;
  Ref<Image> backgroundPatternImage;

  std::shared_ptr<const ScenarioEvent> _mst;
  std::unique_ptr<ElectEventRequestUserAPICoroutineWrapper> _requestUserAPIWrapper;
  PackageTextureScenarioevent _packageTextureScenarioEvent;
  Option<UserStatus> _userStatus;
  Option<RankingVoteStatus> _rankingVoteStatus;
  int64_t _timestamp = 0;
};

}  // namespace scenario_event
}  // namespace meridian
