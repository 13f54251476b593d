/*
 * Supplies the base ranking screen with the elect event's data and texts. Open takes the event's
 * master, which the later steps dereference, so it has to succeed before them. Ask then fetches
 * what a panel needs into _status, _routeRanks, _voteStatus and _ranking, and ReadRanking,
 * ShowScore and ApplyRouteSelect draw from those members without a request of their own. An empty
 * vote character code stands for the ranking of the whole event, a filled one for that of a single
 * keeper.
 */
#include "events/elect/ranking/elect_event_ranking.h"

#include <algorithm>

#include "core/screen.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_kit.h"
#include "events/elect/frame/elect_event_scene.h"
#include "events/elect/select/character_select_content.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventRankingController);

void OpenRankingInside() { ElectEventRankingEntry::ChangeScene(); }

events::RankingPagerRow ToPagerRow(const UserInfoBase& info, const std::string& title) {
  return {info.rank, info.nickname, info.friend_search_code, {info.HowManyVotes()}, {title}};
}

ElectEventRankingController::ElectEventRankingController()
    : ElectRankingScreen({
          .routeTitle = "ELECT_EVENT_ROUTE_RANKING_TITLE",
          .mypage = [] { ElectEventMypageEntry::ChangeScene(); },
          .reopen = [](SceneParam param) { ElectEventRankingEntry::ChangeScene(std::move(param)); },
          .hidesNoticeOutside = false,
      }) {}

void ElectEventRankingController::Describe(Schema<ElectEventRankingController>& schema) {
  using Self = ElectEventRankingController;
  schema.Inherit<ElectRankingScreen>();
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_myRankText", &Self::_myRankText);
  schema.Field("_myVotesText", &Self::_myVotesText);
  schema.Field("_rankingAttentionText", &Self::_rankingAttentionText);
  schema.Field("_characterSelectContent", &Self::_characterSelectContent);
  schema.Handler("OnClickHistoryButton", &Self::OnClickHistoryButton);
}

events::EventScene& ElectEventRankingController::Frame() const { return *_eventComponent; }

Task<bool> ElectEventRankingController::Open() {
  _mst = _eventComponent->Master();
  if (!_mst) {
    ReturnToTitle();
    co_return false;
  }
  // The event's own wording comes first; the localized notice stands in when that wording is
  // empty.
  const std::string& notice = _mst->event_wording.ranking_notice;
  Notice().SetText(notice.empty() ? Localize("ELECT_EVENT_RANKING_NOTICE", _mst->use_action)
                                  : notice);
  _rankingAttentionText->SetText(
      Localize("ELECT_EVENT_RANKING_ROUTE_SELECT_MESSAGE", _mst->use_action));
  co_return true;
}

// Translates a character code into a Keeper that also holds the vote character code used in the
// requests. The first entry with that character wins, and an unknown code gives an empty Keeper.
ElectRankingScreen::Keeper ElectEventRankingController::FindKeeper(
    const std::string& charaCode) const {
  const auto found =
      std::ranges::find(_mst->vote_chara_list, charaCode, &ElectEvent::VoteChara::chara_cd);
  if (found == _mst->vote_chara_list.end()) return {};
  return {found->vote_chara_cd, charaCode};
}

// Gathers in one request what the panel still lacks. A first ranking panel sends three actions, a
// later one just its ranking, because _status and _routeRanks are kept once read while the ranking
// is fetched anew.
Task<bool> ElectEventRankingController::Ask(PanelType panelType, const std::string& voteCharaCode) {
  RequestParams actions;
  if (panelType == PanelType::Ranking && voteCharaCode.empty()) {
    actions.push_back(events::EventAction(ActionNames::CollectRankingList, *_mst));
  } else if (panelType == PanelType::Ranking) {
    actions.push_back(events::EventAction(ActionNames::CollectRouteRankingList, *_mst,
                                          {{"vote_chara_cd", voteCharaCode}}));
  }
  // The player's own places are those of the screen's start, whichever panel it opens on.
  if (!_status) actions.push_back(events::EventAction(ActionNames::CollectUserStatus, *_mst));
  if (!_routeRanks) {
    actions.push_back(events::EventAction(ActionNames::CollectUserAllRouteRanking, *_mst));
  }
  // Nothing is left to ask when the keepers' panel is shown after the player's places were read;
  // that counts as success.
  if (actions.empty()) co_return true;
  const Option<Response> reply = co_await RequestUser(this, std::move(actions));
  // A failed request leaves the members as they were, so the next call asks for the missing ones
  // again.
  if (!reply) co_return false;
  if (!_status) _status = UserStatus(reply->GetObject(ActionNames::CollectUserStatus));
  if (!_routeRanks) {
    // Kept whole for the keepers' table in ApplyRouteSelect, while the map built below serves
    // ShowScore.
    _voteStatus = reply->GetObject(ActionNames::CollectUserAllRouteRanking);
    // Rows (A, 3), (B, 5), (A, 7) end up as A 3 and B 5.
    JsonObject ranks;
    for (const JsonObject& row : _voteStatus.GetAsArray("rank_list")) {
      // The first row of a keeper counts.
      const std::string code = row.GetAsString("vote_chara_cd");
      if (!ranks.Contains(code)) ranks.Set(code, row.GetAsInt("rank"));
    }
    _routeRanks = std::move(ranks);
  }
  if (panelType == PanelType::Ranking) {
    _ranking = reply->GetObject(voteCharaCode.empty() ? ActionNames::CollectRankingList
                                                      : ActionNames::CollectRouteRankingList);
  }
  co_return true;
}

// Reads _ranking as the last Ask left it, so voteCharaCode must be the one given to that call: it
// decides which of the two list types parses the reply. Rows are appended; neither output list is
// cleared here.
void ElectEventRankingController::ReadRanking(const std::string& voteCharaCode,
                                              std::vector<events::RankingPagerRow>& rows,
                                              std::vector<events::RankingPagerRow>& borders) {
  // Each row names what it counts: the votes she cast, or those she gave this keeper.
  const std::string title =
      Localize(voteCharaCode.empty() ? "ELECT_EVENT_RANKING_LABEL_EVENT_PARAMETER"
                                     : "ELECT_EVENT_RANKING_LABEL_ROUTE_EVENT_PARAMETER",
               _mst->use_action);
  const auto read = [&](const RankingListBase& ranking) {
    for (const UserInfoBase& info : ranking.ranking_list) rows.push_back(ToPagerRow(info, title));
    for (const UserInfoBase& info : ranking.border_ranking_list) {
      borders.push_back(ToPagerRow(info, title));
    }
  };
  if (voteCharaCode.empty()) {
    read(RankingList(_ranking));
  } else {
    read(RouteRankingList(_ranking));
  }
}

// Needs a successful Ask before it, as _status and _routeRanks are dereferenced without a test.
void ElectEventRankingController::ShowScore(const std::string& voteCharaCode) {
  if (voteCharaCode.empty()) {
    _myRankText->SetText(_status->DisplayRank());
    _myVotesText->SetText(Format("{0:#,0}", _status->total_collect_count()));
    return;
  }
  const auto score =
      std::ranges::find(_status->vote_chara_list, voteCharaCode, &RouteElectScore::vote_chara_cd);
  // A keeper missing from the status counts as 0 votes, and one without a rank row gets -1 as his
  // rank.
  const int votes = score == _status->vote_chara_list.end() ? 0 : score->vote_count;
  const JsonObject rankRow{{"rank", _routeRanks->GetAsInt(voteCharaCode, -1)}};
  const RouteElectScore shown(
      voteCharaCode, votes,
      RouteElectScore::CreateUpdatedRankingClone(rankRow, _status->ranking_tally_flg));
  _myRankText->SetText(shown.DisplayRank());
  _myVotesText->SetText(Format("{0:#,0}", votes));
}

void ElectEventRankingController::LoadPicture(const std::string& path, Callback<Sprite> loaded) {
  events::AssetsLoader::LoadSprite(_eventComponent->GetPackageTextureElectEvent(), *_mst,
                                   std::move(loaded), path, *this);
}

void ElectEventRankingController::ApplyRouteSelect() {
  // Each keeper's cell: her votes for him and her place among his voters.
  const auto& database = _eventComponent->GetElectEventSceneDatabase();
  if (!database) return;
  // Has to come before Setup, which fills the cells at once from the route table; ranks written
  // afterwards would not show until the next refresh.
  database->ApplyRouteTableLatestCharacterRanking(_voteStatus);
  // Setup starts a new selection from the table's flags, so an earlier tap on this panel is not
  // carried over. The callback passes on a character code, the kind that FindKeeper looks up.
  _characterSelectContent->Setup(
      database, _eventComponent->GetPackageTextureElectEvent(), this,
      {this, [this] { OnClickRoute(_characterSelectContent->GetSelectingCharaCode()); }});
}

void ElectEventRankingController::OnClickHistoryButton() {
  ElectEventCollectItemHistoryEntry::ChangeScene();
}

}  // namespace meridian::elect_event
