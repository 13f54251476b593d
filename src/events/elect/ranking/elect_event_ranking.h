#pragma once

#include <string>
#include <vector>

#include "events/common/ranking/ranking_pager.h"
#include "events/elect/elect_mst.h"
#include "events/elect/screens/elect_event_ranking_controller.h"
#include "events/elect/user_elect_event.h"
#include "foundation/json/json.h"
#include "foundation/option.h"

namespace meridian {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace meridian

namespace meridian::elect_event {

class ElectEventCharacterSelectContent;
class ElectEventScene;

/// Which of the ranking screen's panels shows, from its panel and character.
enum class PanelDetailType { Error, TotalRanking, RouteRanking, RouteSelect };
PanelDetailType DetailOf(events::RankingParam::PanelType panelType, const std::string& charaCode);

/// The word over the keepers of a ranking's select panel, shared by the scenario event's ranking
/// per keeper: each showing stays `DISP_SEC`, fades out over `FADE_SEC` and hides its object.
class ElectEventRankingRouteSelectAnnounce : public Component {
 public:
  static constexpr float DISP_SEC = 3.0f;
  static constexpr float FADE_SEC = 0.3f;

  /// From the start, whether it was showing or not.
  void Show();
  void Hide();

 private:
  enum class State { Disp, Fade };

  void Update() override;

  Ref<CanvasGroup> _canvasGroup;
  float _sec = 0;
  State _state = State::Disp;
};

/// A row of the kit's pager, its one score the votes, under `title`.
events::RankingPagerRow ToPagerRow(const UserInfoBase& info, const std::string& title);

/// The elect event's rankings, a hundred rows a page through the events' pager: the voters of every
/// keeper, those of one keeper, and the keepers to pick one from. Each entry into a ranking asks
/// for it again; the player's place for each keeper is asked for once.
class ElectEventRankingController : public Component {
 public:
  using SceneParam = meridian::ElectEventRankingController::SceneParam;
  using PanelType = SceneParam::PanelType;

  static void Describe(Schema<ElectEventRankingController>& schema);

  void OnClickTotalButton();
  void OnClickRouteSelectButton();
  /// A keeper's cell in the select panel, by his character code.
  void OnClickRoute(std::string charaCd);
  void OnClickHistoryButton();
  void ToFriendProfileScene(const std::string& friendSearchCode);

 private:
  Routine Start() override;
  Routine ChangePanel(PanelType panelType, std::string charaCode, int page = 1);
  void StartChangePanel(PanelType panelType, std::string charaCode);
  void ApplyRanking(const RankingListBase& ranking, const std::string& voteCharaCode, int page);
  void ApplyRouteSelect();
  /// The band of the keeper's ranking, shown once its picture has come.
  void ShowRouteBackground(const std::string& voteCharaCode);
  void ApplyHeader(PanelDetailType detail);
  bool IsFromEventInside() const { return _param.headerType == SceneParam::HeaderType::Event; }
  /// The vote character of the keeper `charaCode`, or empty.
  std::string VoteCharaOf(const std::string& charaCode) const;

  Ref<ElectEventScene> _eventComponent;
  Ref<events::EventRankingPager> _pager;
  Ref<Button> _totalButton;
  Ref<Button> _routeSelectButton;
  Ref<GameObject> _rankingPanel;
  Ref<GameObject> _routeSelectPanel;
  Ref<Text> _routeTitleText;
  /// The band of a keeper's ranking, with his picture behind his name.
  Ref<GameObject> _routeBand;
  Ref<Image> _characterRankingBackground;
  Ref<ElectEventRankingRouteSelectAnnounce> _announce;
  Ref<Text> _myRankText;
  Ref<Text> _myVotesText;
  Ref<Text> _rankingListViewText;
  Ref<Text> _rankingAttentionText;
  Ref<ElectEventCharacterSelectContent> _characterSelectContent;

  SceneParam _param;
  ElectMst::EventPtr _mst;
  Option<UserStatus> _status;
  /// The player's place in each keeper's ranking, by vote character.
  Option<JsonObject> _routeRanks;
  /// The reply that gave them, for the keepers' cells.
  JsonObject _voteStatus;
  bool _isChanging = false;
};

}  // namespace meridian::elect_event
