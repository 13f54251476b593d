#include "events/scenario/ranking/scenario_event_chara_ranking_controller.h"

#include <algorithm>
#include "events/elect/elect_kit.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_manager.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/ranking/ranking_pager.h"
#include "events/common/requests/error_handler.h"
#include "events/elect/ranking/elect_event_ranking.h"
#include "events/elect/vote/vote_modals.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/friend/scenario_event_friend_profile.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "events/scenario/screens/scenario_event_ranking_controller.h"
#include "foundation/text/format.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/input_gate.h"
#include "ui/localize.h"
#include "ui/views/tab_view.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventCharaRankingSceneItem);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingScoreView);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingRouteSelectController);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingRouteSelectGridCell);
MERIDIAN_COMPONENT(ScenarioEventCharaRankingController);

namespace {

using PanelType = events::RankingParam::PanelType;

/// A row of a keeper's ranking: his votes where the total has the event parameter.
struct VoteRankingUserInfo : RankingUserInfo {
  using RankingUserInfo::RankingUserInfo;

  int vote_parameter = ReadInt("vote_parameter");
};

}  // namespace

// What is read of a keeper.

int VoteRankingReading::GetVoteParameter(const UserStatus& status, const std::string& voteCharaCd) {
  const auto found =
      std::ranges::find(status.vote_chara_list, voteCharaCd, &UserStatus::VoteChara::vote_chara_cd);
  return found == status.vote_chara_list.end() ? 0 : found->vote_parameter;
}

int VoteRankingReading::GetRank(const RankingVoteStatus& voteStatus,
                                const std::string& voteCharaCd) {
  const auto found =
      std::ranges::find(voteStatus.rankList, voteCharaCd, &RankingVoteStatus::Rank::voteCharaCode);
  return found == voteStatus.rankList.end() ? -1 : found->rank;
}

bool VoteRankingReading::IsRanking(const ScenarioEvent& mst, const std::string& voteCharaCd,
                                   int rank) {
  if (rank < 0) return false;
  const auto found = std::ranges::find_if(mst.bonus_list, [&](const Bonus& bonus) {
    return bonus.bonus_type == Bonus::BonusType::BonusTypeVoteRanking &&
           bonus.vote_chara_cd == voteCharaCd && bonus.from == 1;
  });
  return found != mst.bonus_list.end() && found->to >= rank;
}

std::string VoteRankingReading::GetRankingText(int rank, bool isRankingTallied) {
  if (!isRankingTallied) return Localize("RANKING_AGGREGATING_LABEL");
  return rank > 0 ? Localize("SCENARIO_EVENT_RANKING_RANK_LABEL", rank)
                  : Localize("RANKING_OUTSIDE_RANGE");
}

bool IsSceneItemVisible(std::string_view condition, PanelType panelType,
                        const std::string& voteCharaCode, bool isFromEventInside) {
  const bool isRanking = panelType == PanelType::Ranking;
  const bool isTotal = isRanking && voteCharaCode.empty();
  const bool isRoute = isRanking && !voteCharaCode.empty();
  const bool isSelect = panelType == PanelType::RouteSelect;
  if (condition == "Always") return true;
  if (condition == "Depth0") return isTotal || isSelect;
  if (condition == "Ranking") return isRanking;
  if (condition == "TotalRanking") return isTotal;
  if (condition == "RouteRanking") return isRoute;
  if (condition == "RouteSelect") return isSelect;
  if (condition == "FromEventInside") return isFromEventInside;
  return false;
}

void ScenarioEventCharaRankingSceneItem::Describe(
    Schema<ScenarioEventCharaRankingSceneItem>& schema) {
  schema.Field("_visibleCondition", &ScenarioEventCharaRankingSceneItem::_visibleCondition);
}

void ScenarioEventCharaRankingSceneItem::SetCondition(PanelType panelType,
                                                      const std::string& voteCharaCode,
                                                      bool isFromEventInside) {
  const bool visible =
      IsSceneItemVisible(_visibleCondition, panelType, voteCharaCode, isFromEventInside);
  if (Object().IsActive() != visible) Object().SetActive(visible);
}

// The score views.

void ScenarioEventCharaRankingScoreView::Describe(
    Schema<ScenarioEventCharaRankingScoreView>& schema) {
  schema.Field("_totalUseText", &ScenarioEventCharaRankingScoreView::_totalUseText);
  schema.Field("_rankText", &ScenarioEventCharaRankingScoreView::_rankText);
}

void ScenarioEventCharaRankingScoreView::Set(int64_t totalUse, int rank, bool isRankingTallied) {
  _totalUseText->SetText(Format("{0:#,0}", std::max<int64_t>(0, totalUse)));
  _rankText->SetText(VoteRankingReading::GetRankingText(rank, isRankingTallied));
}

// The keepers' panel.

void ScenarioEventCharaRankingRouteSelectController::Init(
    const PackageTextureScenarioevent& package, std::shared_ptr<const ScenarioEvent> mst,
    const UserStatus& status, const RankingVoteStatus& voteStatus, OnClickChara onClickChara) {
  _package = package;
  _mst = std::move(mst);
  _onClickChara = std::move(onClickChara);
  std::vector<RouteSelectCell> cells;
  if (_mst->vote_chara_list) {
    for (const auto& chara : *_mst->vote_chara_list) {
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
  _voteCharaCd = item.voteCharaCode;
  _name->SetText(VoteCharaName(item.charaCode));
  _paramValue->SetText(Format("{0:#,0}", item.paramValue));
  _rankValue->SetText(VoteRankingReading::GetRankingText(item.rankValue, item.isRankingTallied));
  _rankIcon->SetActive(item.isRanking);
  const auto grid = Object().GetComponentInParent<ScenarioEventCharaRankingRouteSelectController>();
  if (!grid || !grid->Master()) return;
  // Clear until his picture is there.
  _thumbnail->SetColor(Color::FromBytes(255, 255, 255, 0));
  const Ref<Image> thumbnail = _thumbnail;
  events::AssetsLoader::LoadSprite(
      grid->Package(), *grid->Master(),
      Callback<Sprite>(this,
                       [thumbnail](Sprite sprite) {
                         if (!thumbnail) return;
                         thumbnail->SetSprite(std::move(sprite));
                         thumbnail->SetColor(Color::FromBytes(255, 255, 255, 255));
                       }),
      "election/vote_chara_ranking/" + item.voteCharaCode + ".png", *this);
}

void ScenarioEventCharaRankingRouteSelectGridCell::OnClick() {
  const auto grid = Object().GetComponentInParent<ScenarioEventCharaRankingRouteSelectController>();
  if (grid && !_voteCharaCd.empty()) grid->OnClick(_voteCharaCd);
}

// The scene.

void ScenarioEventCharaRankingController::Describe(
    Schema<ScenarioEventCharaRankingController>& schema) {
  using Self = ScenarioEventCharaRankingController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_pager", &Self::_pager);
  schema.Field("_totalStatusArea", &Self::_totalStatusArea);
  schema.Field("_characterStatusArea", &Self::_characterStatusArea);
  schema.Field("_totalButton", &Self::_totalButton);
  schema.Field("_routeSelectButton", &Self::_routeSelectButton);
  schema.Field("_characterRankingBackground", &Self::_characterRankingBackground);
  schema.Field("_routeTitleText", &Self::_routeTitleText);
  schema.Field("_routeSelectController", &Self::_routeSelectController);
  schema.Field("_announce", &Self::_announce);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Handler("OnClickTotalButton", &Self::OnClickTotalButton);
  schema.Handler("OnClickRouteSelectButton", &Self::OnClickRouteSelectButton);
}

Routine ScenarioEventCharaRankingController::Start() {
  Service<InputGate>().InputNG();
  if (const auto param = GetSceneParam<SceneParam>()) _sceneParam = *param;
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  if (!_mst) co_return ReturnToTitle();
  _requestUserAPIWrapper =
      std::make_unique<ElectEventRequestUserAPICoroutineWrapper>(events::kElectKit);
  // The scenario event's own period refusal, and the vote's.
  ErrorHandlers handlers = events::ErrorHandler::CommonHandler(events::kScenarioKit);
  handlers.merge(events::ErrorHandler::CommonHandler(events::kElectKit));
  _requestUserAPIWrapper->SetErrorHandlers(std::move(handlers));
  _requestUserAPIWrapper->AddKey(ActionNames::EventUserStatus,
                                 EventAction(ActionNames::EventUserStatus, *_mst));
  if (!co_await _requestUserAPIWrapper->Coroutine()) co_return;  // A notice leads on.
  if (!co_await LoadPackage({_packageTextureScenarioEvent})) co_return;
  events::AssetsLoader::LoadSprite(_packageTextureScenarioEvent, *_mst, backgroundPatternImage,
                                   "common/bg_pattern.png", *this);
  const auto notice = _mst->event_wording.find("ranking_notice");
  _rankingListViewText->SetText(notice != _mst->event_wording.end() && notice->second &&
                                        !notice->second->empty()
                                    ? *notice->second
                                    : Localize("SCENARIO_EVENT_RANKING_TITLE"));
  const bool isFromEventInside = _sceneParam.headerType == SceneParam::HeaderType::Event;
  co_await SetUpHeader(isFromEventInside ? "ELECT_EVENT_TOTAL_RANKING_TITLE"
                                         : "ELECT_EVENT_END_RANKING_TITLE_HEAD");
  if (!isFromEventInside) _rankingListViewText->Object().SetActive(false);
  _isChanging = true;
  co_await ChangePanel(isFromEventInside, _sceneParam.panelType, _sceneParam.characterCode,
                       _sceneParam.page);
  Reveal();
}

void ScenarioEventCharaRankingController::OnClickRankingTypeToggleButton(PanelType panelType) {
  StartChangePanel(panelType, {});
}

void ScenarioEventCharaRankingController::OnClickRoute(const std::string& voteCharaCd) {
  StartChangePanel(PanelType::Ranking, voteCharaCd);
}

void ScenarioEventCharaRankingController::StartChangePanel(PanelType panelType,
                                                           std::string voteCharaCode) {
  // One change at a time.
  if (_isChanging || !_mst) return;
  _isChanging = true;
  StartRoutine(ChangePanel(_sceneParam.headerType == SceneParam::HeaderType::Event, panelType,
                           std::move(voteCharaCode), 1));
}

void ScenarioEventCharaRankingController::ForceReserveRankingListRequest(
    const std::string& voteCharaCode) {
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

Routine ScenarioEventCharaRankingController::ChangePanel(bool isFromEventInside,
                                                         PanelType panelType,
                                                         std::string voteCharaCode, int page) {
  Service<InputGate>().InputNG();
  _characterRankingBackground->Object().SetActive(false);
  // A keeper who is not in the vote has no ranking: the total one shows.
  const auto& keepers = _mst->vote_chara_list;
  if (!keepers || std::ranges::find(*keepers, voteCharaCode, &events::VoteChara::vote_chara_cd) ==
                      keepers->end()) {
    voteCharaCode.clear();
  }
  if (panelType == PanelType::Ranking) {
    ForceReserveRankingListRequest(voteCharaCode);
    _requestUserAPIWrapper->AddKey(ActionNames::EventRankingVoteStatus,
                                   EventAction(ActionNames::EventRankingVoteStatus, *_mst));
  }
  if (!co_await _requestUserAPIWrapper->Coroutine()) {
    _isChanging = false;
    co_return;  // A notice leads on.
  }
  _timestamp = _requestUserAPIWrapper->GetTimestamp();
  if (const auto status = _requestUserAPIWrapper->GetValue(ActionNames::EventUserStatus)) {
    _userStatus = UserStatus(*status);
  }
  if (const auto ranks = _requestUserAPIWrapper->GetValue(ActionNames::EventRankingVoteStatus)) {
    _rankingVoteStatus = RankingVoteStatus(*ranks);
  }
  if (!_userStatus) _userStatus = UserStatus();
  if (!_rankingVoteStatus) _rankingVoteStatus = RankingVoteStatus();
  for (const auto& item : Object().GetComponentsInChildren<ScenarioEventCharaRankingSceneItem>(
           /*includeInactive=*/true)) {
    item->SetCondition(panelType, voteCharaCode, isFromEventInside);
  }
  const bool isRouteRanking = panelType == PanelType::Ranking && !voteCharaCode.empty();
  if (panelType == PanelType::Ranking) ApplyRankingContent(voteCharaCode, page);
  if (isRouteRanking) {
    _routeTitleText->SetText(
        Localize("ELECT_EVENT_RANKING_ROUTE_HEAD", VoteCharaName(voteCharaCode)));
    const Ref<Image> background = _characterRankingBackground;
    events::AssetsLoader::LoadSprite(_packageTextureScenarioEvent, *_mst,
                                     Callback<Sprite>(this,
                                                      [background](Sprite sprite) {
                                                        if (!background) return;
                                                        background->SetSprite(std::move(sprite));
                                                        background->Object().SetActive(true);
                                                      }),
                                     "election/partner_ranking_bg/" + voteCharaCode + ".png",
                                     *this);
  }
  // The button of the panel shown is the pressed one; a keeper's ranking keeps the tabs as they
  // were, so the keepers' tab stays pressed.
  if (panelType != PanelType::Ranking || voteCharaCode.empty()) {
    PressTab(*_totalButton, panelType == PanelType::Ranking);
    PressTab(*_routeSelectButton, panelType == PanelType::RouteSelect);
  }
  if (panelType == PanelType::RouteSelect) {
    _routeSelectController->Init(_packageTextureScenarioEvent, _mst, *_userStatus,
                                 *_rankingVoteStatus,
                                 [this](const std::string& code) { OnClickRoute(code); });
    if (_announce) _announce->Show();
  } else if (_announce) {
    _announce->Hide();
  }
  ApplyHeader(isRouteRanking, isFromEventInside);
  _sceneParam =
      SceneParam{isFromEventInside ? SceneParam::HeaderType::Event : SceneParam::HeaderType::Normal,
                 panelType, voteCharaCode};
  Service<InputGate>().InputOK();
  _isChanging = false;
}

void ScenarioEventCharaRankingController::ApplyRankingContent(const std::string& voteCharaCode,
                                                              int page) {
  std::vector<events::RankingPagerRow> rows, borders;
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
    std::ranges::transform(ranking.ranking_list, std::back_inserter(rows), toRow);
    std::ranges::transform(ranking.border_ranking_list, std::back_inserter(borders), toRow);
  } else {
    const RankingList ranking(
        _requestUserAPIWrapper->GetValue(ActionNames::EventRankingList).GetOrElse(JsonObject()));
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
  // Every panel starts at its first page, except on the way back from a profile.
  _pager->Load(
      std::move(rows), std::move(borders),
      [this](const std::string& code) { ToFriendProfileScene(code); }, page);
  const UserStatus& status = *_userStatus;
  if (voteCharaCode.empty()) {
    _totalStatusArea->Set(status.event_p, status.ranking, status.ranking_tally_flg);
  } else {
    _characterStatusArea->Set(VoteRankingReading::GetVoteParameter(status, voteCharaCode),
                              VoteRankingReading::GetRank(*_rankingVoteStatus, voteCharaCode),
                              status.ranking_tally_flg);
  }
}

void ScenarioEventCharaRankingController::ApplyHeader(bool isRouteRanking, bool isFromEventInside) {
  events::SetUpRankingHeader(
      *_eventComponent, isFromEventInside, isRouteRanking,
      Localize(isRouteRanking ? "SCENARIO_EVENT_ROUTE_RANKING_TITLE"
                              : "ELECT_EVENT_TOTAL_RANKING_TITLE"),
      {this, [this] { StartChangePanel(PanelType::RouteSelect, {}); }},
      {this, [] { meridian::ScenarioEventMypageController::ChangeScene(); }});
}

std::string ScenarioEventCharaRankingController::VoteCharaName(
    const std::string& voteCharaCode) const {
  if (!_mst->vote_chara_list) return {};
  const auto found =
      std::ranges::find(*_mst->vote_chara_list, voteCharaCode, &events::VoteChara::vote_chara_cd);
  return found == _mst->vote_chara_list->end() ? std::string()
                                               : meridian::VoteCharaName(found->chara_cd);
}

void ScenarioEventCharaRankingController::ToFriendProfileScene(
    const std::string& friendSearchCode) {
  SceneParam param = _sceneParam;
  param.page = _pager->CurrentPage();
  const auto back = [param] { meridian::ScenarioEventRankingController::ChangeScene(param); };
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(back);
    return;
  }
  // The event may have gone since; then she is shown as anywhere else.
  const auto active = ScenarioEventManager::Instance().ActiveEvent();
  if (param.headerType == SceneParam::HeaderType::Event && active && active->isActive(_timestamp)) {
    ScenarioEventFriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, back);
  } else {
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, back);
  }
}

}  // namespace meridian::scenario_event
