#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/common/ranking/ranking_param.h"
#include "events/common/requests/request_caches.h"
#include "events/scenario/common/replies.h"
#include "foundation/option.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class Image;
class ScenarioEventScene;
class Text;

namespace events {
class EventRankingPager;
}  // namespace events

namespace elect_event {
class ElectEventRankingRouteSelectAnnounce;
}  // namespace elect_event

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

/// Which of the screen's objects show on a panel. `condition` is one of "Always", "Depth0" (the
/// total ranking and the keepers), "Ranking" (either ranking), "TotalRanking", "RouteRanking",
/// "RouteSelect" or "FromEventInside"; anything else never shows.
bool IsSceneItemVisible(std::string_view condition, events::RankingParam::PanelType panelType,
                        const std::string& voteCharaCode, bool isFromEventInside);

/// Put on an object whose visibility follows the panel.
class ScenarioEventCharaRankingSceneItem : public Component {
 public:
  static void Describe(Schema<ScenarioEventCharaRankingSceneItem>& schema);
  void SetCondition(events::RankingParam::PanelType panelType, const std::string& voteCharaCode,
                    bool isFromEventInside);

 private:
  std::string _visibleCondition;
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

/// A vote's rankings inside its scenario event, on the vote's pager: every player by her event
/// parameter, the keepers to choose from, and the players by their votes for one keeper. Each
/// entry into a ranking asks for it again; the player's status and her place for each keeper are
/// asked for once.
class ScenarioEventCharaRankingController : public Component {
 public:
  using SceneParam = events::RankingParam;
  using PanelType = SceneParam::PanelType;

  static void Describe(Schema<ScenarioEventCharaRankingController>& schema);

  void OnClickRankingTypeToggleButton(PanelType panelType);
  void OnClickTotalButton() { OnClickRankingTypeToggleButton(PanelType::Ranking); }
  void OnClickRouteSelectButton() { OnClickRankingTypeToggleButton(PanelType::RouteSelect); }
  void OnClickRoute(const std::string& voteCharaCd);
  void ToFriendProfileScene(const std::string& friendSearchCode);

 private:
  Routine Start() override;
  void StartChangePanel(PanelType panelType, std::string voteCharaCode);
  Routine ChangePanel(bool isFromEventInside, PanelType panelType, std::string voteCharaCode,
                      int page);
  void ForceReserveRankingListRequest(const std::string& voteCharaCode);
  void ApplyRankingContent(const std::string& voteCharaCode, int page);
  void ApplyHeader(bool isRouteRanking, bool isFromEventInside);
  std::string VoteCharaName(const std::string& voteCharaCode) const;

  Ref<ScenarioEventScene> _eventComponent;
  Ref<events::EventRankingPager> _pager;
  Ref<ScenarioEventCharaRankingScoreView> _totalStatusArea;
  Ref<ScenarioEventCharaRankingScoreView> _characterStatusArea;
  Ref<Button> _totalButton;
  Ref<Button> _routeSelectButton;
  Ref<Image> _characterRankingBackground;
  Ref<Text> _routeTitleText;
  Ref<ScenarioEventCharaRankingRouteSelectController> _routeSelectController;
  Ref<elect_event::ElectEventRankingRouteSelectAnnounce> _announce;
  Ref<Text> _rankingListViewText;
  Ref<Image> backgroundPatternImage;

  SceneParam _sceneParam;
  std::shared_ptr<const ScenarioEvent> _mst;
  std::unique_ptr<ElectEventRequestUserAPICoroutineWrapper> _requestUserAPIWrapper;
  PackageTextureScenarioevent _packageTextureScenarioEvent;
  Option<UserStatus> _userStatus;
  Option<RankingVoteStatus> _rankingVoteStatus;
  int64_t _timestamp = 0;
  bool _isChanging = false;
};

}  // namespace scenario_event
}  // namespace meridian
