/*
 * Runs the ranking screen of the active scenario event: the total ranking, the ranking of one
 * keeper by votes, and the panel where a keeper is picked. Open must succeed first, since it sets
 * the master, the request wrapper and the texture package that the other methods use. Ask then
 * sends the requests and stores the player's status and ranks, and ReadRanking, ShowScore and
 * ApplyRouteSelect work from those replies. An empty keeper code stands for the total ranking.
 * VoteRankingReading holds the lookups that the score view and the panel's cells share, so both
 * word a rank alike.
 */
#include "events/scenario/ranking/scenario_event_chara_ranking_controller.h"

#include <algorithm>
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_manager.h"

#include "core/screen.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/vote/vote_modals.h"
#include "foundation/text/format.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventCharaRankingScoreView);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingRouteSelectController);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingRouteSelectGridCell);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingController);

namespace {

using PanelType = events::RankingParam::PanelType;

/// A row of a keeper's ranking: his votes where the total has the event parameter.
struct VoteRankingUserInfo : RankingUserInfo {
  using RankingUserInfo::RankingUserInfo;

  // Initialised after the base constructor has run, so the base already has the row's data when
  // ReadInt asks for it.
  int vote_parameter = ReadInt("vote_parameter");
};

}  // namespace

// What is read of a keeper.

int VoteRankingReading::GetVoteParameter(const UserStatus& status, const std::string& voteCharaCd) {
  // A keeper who is not in the player's list counts as 0 votes, which the views then print like
  // any other number.
  const auto found =
      std::ranges::find(status.vote_chara_list, voteCharaCd, &UserStatus::VoteChara::vote_chara_cd);
  return found == status.vote_chara_list.end() ? 0 : found->vote_parameter;
}

int VoteRankingReading::GetRank(const RankingVoteStatus& voteStatus,
                                const std::string& voteCharaCd) {
  // The result -1 means that the keeper has no rank: IsRanking refuses it, and GetRankingText
  // words it as outside the range.
  const auto found =
      std::ranges::find(voteStatus.rankList, voteCharaCd, &RankingVoteStatus::Rank::voteCharaCode);
  return found == voteStatus.rankList.end() ? -1 : found->rank;
}

bool VoteRankingReading::IsRanking(const ScenarioEvent& mst, const std::string& voteCharaCd,
                                   int rank) {
  // Needed before the comparison below, which a rank of -1 would pass for any bonus whose range
  // ends at 0 or higher.
  if (rank < 0) return false;
  // Looks for the keeper's vote ranking bonus whose range starts at rank 1 and tests the rank
  // against its end. If that range runs from 1 to 100, rank 100 passes and 101 does not; a keeper
  // without such a bonus gives false.
  const auto found = std::ranges::find_if(mst.bonus_list, [&](const Bonus& bonus) {
    return bonus.bonus_type == Bonus::BonusType::BonusTypeVoteRanking &&
           bonus.vote_chara_cd == voteCharaCd && bonus.from == 1;
  });
  return found != mst.bonus_list.end() && found->to >= rank;
}

std::string VoteRankingReading::GetRankingText(int rank, bool isRankingTallied) {
  // Until the tally is done the rank is not looked at, so even a rank already known shows as still
  // being counted.
  if (!isRankingTallied) return Localize("RANKING_AGGREGATING_LABEL");
  // Rank 3 gives the rank label with 3 in it; 0 and -1 both give the text for outside the range.
  return rank > 0 ? Localize("SCENARIO_EVENT_RANKING_RANK_LABEL", rank)
                  : Localize("RANKING_OUTSIDE_RANGE");
}

// The score views.

void ScenarioEventCharaRankingScoreView::Describe(
    Schema<ScenarioEventCharaRankingScoreView>& schema) {
  schema.Field("_totalUseText", &ScenarioEventCharaRankingScoreView::_totalUseText);
  schema.Field("_rankText", &ScenarioEventCharaRankingScoreView::_rankText);
}

void ScenarioEventCharaRankingScoreView::Set(int64_t totalUse, int rank, bool isRankingTallied) {
  // A negative total is shown as 0, and thousands are grouped: 1234567 reads 1,234,567.
  _totalUseText->SetText(Format("{0:#,0}", std::max<int64_t>(0, totalUse)));
  _rankText->SetText(VoteRankingReading::GetRankingText(rank, isRankingTallied));
}

// The keepers' panel.

void ScenarioEventCharaRankingRouteSelectController::Init(
    const PackageTextureScenarioevent& package, std::shared_ptr<const ScenarioEvent> mst,
    const UserStatus& status, const RankingVoteStatus& voteStatus, OnClickChara onClickChara) {
  // The package, the master and the callback are stored before LoadData, because the cells fetch
  // the first two from this grid when they are filled.
  _package = package;
  _mst = std::move(mst);
  _onClickChara = std::move(onClickChara);
  std::vector<RouteSelectCell> cells;
  // The list of keepers is optional. Without it an empty set of cells is still loaded, so nothing
  // stays from an earlier Init.
  if (_mst->vote_chara_list) {
    for (const auto& chara : *_mst->vote_chara_list) {
      // Looked up once and used twice: as the rank shown and as the rank that IsRanking tests for
      // the icon.
      const int rank = VoteRankingReading::GetRank(voteStatus, chara.vote_chara_cd);
      cells.push_back({chara.vote_chara_cd, chara.chara_cd, _mst->event_cd,
                       VoteRankingReading::GetVoteParameter(status, chara.vote_chara_cd), rank,
                       status.ranking_tally_flg,
                       VoteRankingReading::IsRanking(*_mst, chara.vote_chara_cd, rank)});
    }
  }
  LoadData(std::move(cells));
}

void ScenarioEventCharaRankingRouteSelectController::OnClick(const std::string& voteCharaCd) {
  if (_onClickChara) _onClickChara(voteCharaCd);
}

void ScenarioEventCharaRankingRouteSelectGridCell::Describe(
    Schema<ScenarioEventCharaRankingRouteSelectGridCell>& schema) {
  using Self = ScenarioEventCharaRankingRouteSelectGridCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_name", &Self::_name);
  schema.Field("_paramValue", &Self::_paramValue);
  schema.Field("_rankValue", &Self::_rankValue);
  schema.Field("_rankIcon", &Self::_rankIcon);
  schema.Handler("OnClick", &Self::OnClick);
}

void ScenarioEventCharaRankingRouteSelectGridCell::UpdateContent(const RouteSelectCell& item) {
  // Kept for OnClick, which is called without the item.
  _voteCharaCd = item.voteCharaCode;
  _name->SetText(VoteCharaName(item.charaCode));
  _paramValue->SetText(Format("{0:#,0}", item.paramValue));
  _rankValue->SetText(VoteRankingReading::GetRankingText(item.rankValue, item.isRankingTallied));
  _rankIcon->SetActive(item.isRanking);
  // The cell finds its grid through its parents. With no grid, or one that Init has not yet given
  // a master, the texts above are set and the picture is left as it is.
  const auto grid = Object().GetComponentInParent<ScenarioEventCharaRankingRouteSelectController>();
  if (!grid || !grid->Master()) return;
  // Clear until his picture is there.
  _thumbnail->SetColor(Color::FromBytes(255, 255, 255, 0));
  // A copy of the reference for the callback, which then need not reach through the cell when the
  // load ends.
  const Ref<Image> thumbnail = _thumbnail;
  events::AssetsLoader::LoadSprite(
      grid->Package(), *grid->Master(),
      Callback<Sprite>(this,
                       [thumbnail](Sprite sprite) {
                         // The load ends later, and the image may be gone by then.
                         if (!thumbnail) return;
                         thumbnail->SetSprite(std::move(sprite));
                         thumbnail->SetColor(Color::FromBytes(255, 255, 255, 255));
                       }),
      "election/vote_chara_ranking/" + item.voteCharaCode + ".png", *this);
}

void ScenarioEventCharaRankingRouteSelectGridCell::OnClick() {
  const auto grid = Object().GetComponentInParent<ScenarioEventCharaRankingRouteSelectController>();
  // A cell that has not been filled has no code, and passing the empty text on would name the
  // total instead of a keeper.
  if (grid && !_voteCharaCd.empty()) grid->OnClick(_voteCharaCd);
}

// The scene.

ScenarioEventCharaRankingController::ScenarioEventCharaRankingController()
    : ElectRankingScreen({
          .routeTitle = "SCENARIO_EVENT_ROUTE_RANKING_TITLE",
          .mypage = [] { ScenarioEventMypageEntry::ChangeScene(); },
          .reopen =
              [](SceneParam param) { ScenarioEventRankingEntry::ChangeScene(std::move(param)); },
          .hidesNoticeOutside = true,
      }) {}

void ScenarioEventCharaRankingController::Describe(
    Schema<ScenarioEventCharaRankingController>& schema) {
  using Self = ScenarioEventCharaRankingController;
  schema.Inherit<elect_event::ElectRankingScreen>();
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_totalStatusArea", &Self::_totalStatusArea);
  schema.Field("_characterStatusArea", &Self::_characterStatusArea);
  schema.Field("_routeSelectController", &Self::_routeSelectController);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
}

events::EventScene& ScenarioEventCharaRankingController::Frame() const { return *_eventComponent; }

Task<bool> ScenarioEventCharaRankingController::Open() {
  // Fetched once and kept in _mst, so the whole visit works on the same master. With no active
  // event there is nothing to rank, and the screen gives way to the title.
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  if (!_mst) {
    ReturnToTitle();
    co_return false;
  }
  _requestUserAPIWrapper =
      std::make_unique<ElectEventRequestUserAPICoroutineWrapper>(events::kScenarioKit);
  // The status is asked for here alone, yet Ask reads its reply from the same wrapper, so the
  // wrapper has to stay for the whole visit.
  _requestUserAPIWrapper->AddKey(ActionNames::EventUserStatus,
                                 EventAction(ActionNames::EventUserStatus, *_mst));
  if (!co_await _requestUserAPIWrapper->Coroutine()) co_return false;  // A notice leads on.
  // Comes before the background below, which is read from this package.
  if (!co_await LoadPackage({_packageTextureScenarioEvent})) co_return false;
  events::AssetsLoader::LoadSprite(_packageTextureScenarioEvent, *_mst, backgroundPatternImage,
                                   "common/bg_pattern.png", *this);
  // The event's own wording wins if the key exists, has a value and that value is not empty. The
  // tests run in this order because each one guards the next access.
  const auto notice = _mst->event_wording.find("ranking_notice");
  Notice().SetText(notice != _mst->event_wording.end() && notice->second && !notice->second->empty()
                       ? *notice->second
                       : Localize("SCENARIO_EVENT_RANKING_TITLE"));
  co_return true;
}

elect_event::ElectRankingScreen::Keeper ScenarioEventCharaRankingController::FindKeeper(
    const std::string& voteCharaCode) const {
  // A master without keepers and a code it does not list both give an empty Keeper, so a caller
  // can treat the two alike.
  const auto& keepers = _mst->vote_chara_list;
  if (!keepers) return {};
  const auto found = std::ranges::find(*keepers, voteCharaCode, &events::VoteChara::vote_chara_cd);
  if (found == keepers->end()) return {};
  return {voteCharaCode, found->chara_cd};
}

void ScenarioEventCharaRankingController::ForceReserveRankingListRequest(
    const std::string& voteCharaCode) {
  // Both lists are dropped whichever is wanted next. ReadRanking takes the vote list whenever
  // there is one, so a list left from a keeper would be shown in place of the total, and a reply
  // kept for the same key would be stale.
  _requestUserAPIWrapper->DeleteKey(ActionNames::EventRankingList);
  _requestUserAPIWrapper->DeleteKey(ActionNames::EventRankingVoteList);
  if (voteCharaCode.empty()) {
    _requestUserAPIWrapper->AddKey(ActionNames::EventRankingList,
                                   EventAction(ActionNames::EventRankingList, *_mst));
  } else {
    _requestUserAPIWrapper->AddKey(
        ActionNames::EventRankingVoteList,
        EventAction(ActionNames::EventRankingVoteList, *_mst, {{"vote_chara_cd", voteCharaCode}}));
  }
}

Task<bool> ScenarioEventCharaRankingController::Ask(PanelType panelType,
                                                    const std::string& voteCharaCode) {
  // The other panels add no request here; they go on with what the wrapper already holds.
  if (panelType == PanelType::Ranking) {
    ForceReserveRankingListRequest(voteCharaCode);
    _requestUserAPIWrapper->AddKey(ActionNames::EventRankingVoteStatus,
                                   EventAction(ActionNames::EventRankingVoteStatus, *_mst));
  }
  if (!co_await _requestUserAPIWrapper->Coroutine()) co_return false;
  // OpenProfile later judges with this time whether the event is still active.
  _timestamp = _requestUserAPIWrapper->GetTimestamp();
  // A reply that is missing leaves the earlier value in place instead of clearing it.
  if (const auto status = _requestUserAPIWrapper->GetValue(ActionNames::EventUserStatus)) {
    _userStatus = UserStatus(*status);
  }
  if (const auto ranks = _requestUserAPIWrapper->GetValue(ActionNames::EventRankingVoteStatus)) {
    _rankingVoteStatus = RankingVoteStatus(*ranks);
  }
  // ShowScore and ApplyRouteSelect dereference both values without a test, so defaults fill
  // whichever has never been received.
  if (!_userStatus) _userStatus = UserStatus();
  if (!_rankingVoteStatus) _rankingVoteStatus = RankingVoteStatus();
  co_return true;
}

void ScenarioEventCharaRankingController::ReadRanking(
    const std::string&, std::vector<events::RankingPagerRow>& rows,
    std::vector<events::RankingPagerRow>& borders) {
  // The presence of the vote list decides which ranking is read, not the code passed in;
  // ForceReserveRankingListRequest sees to it that one of the two lists is requested at a time.
  if (const auto votes = _requestUserAPIWrapper->GetValue(ActionNames::EventRankingVoteList)) {
    const events::Ranking<VoteRankingUserInfo> ranking(*votes);
    const auto toRow = [](const VoteRankingUserInfo& info) {
      return events::RankingPagerRow{
          info.rank,
          info.nickname,
          info.friend_search_code,
          {info.vote_parameter},
          {Localize("SCENARIO_EVENT_ROUTE_STATUS_RANKING_PARAMETER_LABEL")}};
    };
    // Rows are appended, so anything the caller's vectors already hold stays in front.
    std::ranges::transform(ranking.ranking_list, std::back_inserter(rows), toRow);
    std::ranges::transform(ranking.border_ranking_list, std::back_inserter(borders), toRow);
    return;
  }
  // An empty object takes the place of a missing reply, so the ranking can be built without a
  // separate branch.
  const RankingList ranking(
      _requestUserAPIWrapper->GetValue(ActionNames::EventRankingList).GetOrElse(JsonObject()));
  // A row of the total carries two values, the event parameter and the avatar points, with a label
  // for the first; a keeper's row above has the votes alone.
  const auto toRow = [](const RankingUserInfo& info) {
    return events::RankingPagerRow{info.rank,
                                   info.nickname,
                                   info.friend_search_code,
                                   {info.event_parameter, info.avatar_point},
                                   {Localize("SCENARIO_EVENT_EVENT_PARAMETER")}};
  };
  std::ranges::transform(ranking.ranking_list, std::back_inserter(rows), toRow);
  std::ranges::transform(ranking.border_ranking_list, std::back_inserter(borders), toRow);
}

void ScenarioEventCharaRankingController::ShowScore(const std::string& voteCharaCode) {
  // Relies on Ask having returned true, which leaves both stored values filled.
  const UserStatus& status = *_userStatus;
  if (voteCharaCode.empty()) {
    _totalStatusArea->Set(status.event_p, status.ranking, status.ranking_tally_flg);
  } else {
    // The votes come from the player's status and the rank from the separate vote status, while
    // the tally flag is the same one that the total uses.
    _characterStatusArea->Set(VoteRankingReading::GetVoteParameter(status, voteCharaCode),
                              VoteRankingReading::GetRank(*_rankingVoteStatus, voteCharaCode),
                              status.ranking_tally_flg);
  }
}

void ScenarioEventCharaRankingController::ApplyRouteSelect() {
  // The callback captures this screen, so the panel must not call it once the screen is gone.
  _routeSelectController->Init(_packageTextureScenarioEvent, _mst, *_userStatus,
                               *_rankingVoteStatus,
                               [this](const std::string& code) { OnClickRoute(code); });
}

void ScenarioEventCharaRankingController::LoadPicture(const std::string& path,
                                                      Callback<Sprite> loaded) {
  events::AssetsLoader::LoadSprite(_packageTextureScenarioEvent, *_mst, std::move(loaded), path,
                                   *this);
}

void ScenarioEventCharaRankingController::OpenProfile(const std::string& friendSearchCode,
                                                      std::function<void()> back) const {
  // The event may have gone since; then she is shown as anywhere else.
  const auto active = ScenarioEventManager::Instance().ActiveEvent();
  // The event is fetched anew instead of taken from _mst, and tested for null before isActive is
  // called. All three conditions must hold for the event's own profile entry; if one fails, the
  // general profile scene opens with the same way back.
  if (IsFromEventInside() && active && active->isActive(_timestamp)) {
    ScenarioEventFriendProfileEntry::ChangeSceneFromRanking(friendSearchCode, std::move(back));
  } else {
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, std::move(back));
  }
}

}  // namespace meridian::scenario_event
