#include "events/elect/ranking/elect_event_ranking.h"

#include <algorithm>
#include "events/elect/elect_kit.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/elect/elect_pictures.h"
#include "events/elect/frame/elect_event_scene.h"
#include "events/elect/screens/elect_event_collect_item_history_controller.h"
#include "events/elect/screens/elect_event_mypage_controller.h"
#include "events/elect/select/character_select_content.h"
#include "events/elect/vote/vote_modals.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/input_gate.h"
#include "ui/localize.h"
#include "ui/views/tab_view.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventRankingController);
MERIDIAN_COMPONENT(ElectEventRankingRouteSelectAnnounce);

void OpenRankingInside() { meridian::ElectEventRankingController::ChangeScene(); }

PanelDetailType DetailOf(events::RankingParam::PanelType panelType, const std::string& charaCode) {
  using PanelType = events::RankingParam::PanelType;
  if (panelType == PanelType::Ranking) {
    return charaCode.empty() ? PanelDetailType::TotalRanking : PanelDetailType::RouteRanking;
  }
  return panelType == PanelType::RouteSelect ? PanelDetailType::RouteSelect
                                             : PanelDetailType::Error;
}

void ElectEventRankingRouteSelectAnnounce::Show() {
  _canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
  _canvasGroup->SetAlpha(1);
  _sec = DISP_SEC;
  _state = State::Disp;
  Object().SetActive(true);
}

void ElectEventRankingRouteSelectAnnounce::Hide() { Object().SetActive(false); }

void ElectEventRankingRouteSelectAnnounce::Update() {
  _sec -= Time::Delta();
  if (_state == State::Disp) {
    if (_sec > 0) return;
    _sec = FADE_SEC;
    _state = State::Fade;
    return;
  }
  if (_sec <= 0) return Hide();
  if (_canvasGroup) _canvasGroup->SetAlpha(_sec / FADE_SEC);
}

events::RankingPagerRow ToPagerRow(const UserInfoBase& info, const std::string& title) {
  return {info.rank, info.nickname, info.friend_search_code, {info.HowManyVotes()}, {title}};
}

void ElectEventRankingController::Describe(Schema<ElectEventRankingController>& schema) {
  using Self = ElectEventRankingController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_pager", &Self::_pager);
  schema.Field("_totalButton", &Self::_totalButton);
  schema.Field("_routeSelectButton", &Self::_routeSelectButton);
  schema.Field("_rankingPanel", &Self::_rankingPanel);
  schema.Field("_routeSelectPanel", &Self::_routeSelectPanel);
  schema.Field("_routeTitleText", &Self::_routeTitleText);
  schema.Field("_routeBand", &Self::_routeBand);
  schema.Field("_characterRankingBackground", &Self::_characterRankingBackground);
  schema.Field("_announce", &Self::_announce);
  schema.Field("_myRankText", &Self::_myRankText);
  schema.Field("_myVotesText", &Self::_myVotesText);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Field("_rankingAttentionText", &Self::_rankingAttentionText);
  schema.Field("_characterSelectContent", &Self::_characterSelectContent);
  schema.Handler("OnClickTotalButton", &Self::OnClickTotalButton);
  schema.Handler("OnClickRouteSelectButton", &Self::OnClickRouteSelectButton);
  schema.Handler("OnClickRoute", &Self::OnClickRoute);
  schema.Handler("OnClickHistoryButton", &Self::OnClickHistoryButton);
}

Routine ElectEventRankingController::Start() {
  Service<InputGate>().InputNG();
  if (const auto param = GetSceneParam<SceneParam>()) _param = *param;
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = _eventComponent->Master();
  if (!_mst) co_return ReturnToTitle();
  const std::string& notice = _mst->event_wording.ranking_notice;
  _rankingListViewText->SetText(
      notice.empty() ? Localize("ELECT_EVENT_RANKING_NOTICE", _mst->use_action) : notice);
  _rankingAttentionText->SetText(
      Localize("ELECT_EVENT_RANKING_ROUTE_SELECT_MESSAGE", _mst->use_action));
  if (IsFromEventInside()) {
    co_await SetUpHeader("ELECT_EVENT_TOTAL_RANKING_TITLE");
  } else {
    co_await SetUpHeader("ELECT_EVENT_END_RANKING_TITLE_HEAD");
  }
  co_await ChangePanel(_param.panelType, _param.characterCode, _param.page);
  Reveal();
}

void ElectEventRankingController::OnClickTotalButton() { StartChangePanel(PanelType::Ranking, {}); }

void ElectEventRankingController::OnClickRouteSelectButton() {
  StartChangePanel(PanelType::RouteSelect, {});
}

void ElectEventRankingController::OnClickRoute(std::string charaCd) {
  StartChangePanel(PanelType::Ranking, std::move(charaCd));
}

void ElectEventRankingController::StartChangePanel(PanelType panelType, std::string charaCode) {
  // One change at a time: a second tap waits for none.
  if (_isChanging || !_mst) return;
  StartRoutine(ChangePanel(panelType, std::move(charaCode)));
}

std::string ElectEventRankingController::VoteCharaOf(const std::string& charaCode) const {
  const auto found =
      std::ranges::find(_mst->vote_chara_list, charaCode, &ElectEvent::VoteChara::chara_cd);
  return found == _mst->vote_chara_list.end() ? std::string() : found->vote_chara_cd;
}

Routine ElectEventRankingController::ChangePanel(PanelType panelType, std::string charaCode,
                                                 int page) {
  _isChanging = true;
  Service<InputGate>().InputNG();
  const std::string voteChara = charaCode.empty() ? std::string() : VoteCharaOf(charaCode);
  // A keeper who cannot be voted for has no ranking: the total one shows.
  if (voteChara.empty()) charaCode.clear();
  const PanelDetailType detail = DetailOf(panelType, charaCode);
  Option<Response> reply;
  const JsonObject params{{"event_cd", _mst->event_cd}};
  RequestParams actions;
  if (panelType == PanelType::Ranking && voteChara.empty()) {
    actions.push_back({ActionNames::CollectRankingList, params});
  } else if (panelType == PanelType::Ranking) {
    actions.push_back({ActionNames::CollectRouteRankingList,
                       {{"event_cd", _mst->event_cd}, {"vote_chara_cd", voteChara}}});
  }
  // The player's own places are those of the screen's start, whichever panel it opens on.
  if (!_status) actions.push_back({ActionNames::CollectUserStatus, params});
  if (!_routeRanks) actions.push_back({ActionNames::CollectUserAllRouteRanking, params});
  if (!actions.empty()) {
    reply = co_await RequestUser(this, std::move(actions),
                                 events::ErrorHandler::CommonHandler(events::kElectKit));
    if (!reply) co_return;  // A notice leads on.
  }
  if (!_status) _status = UserStatus(reply->GetObject(ActionNames::CollectUserStatus));
  if (!_routeRanks) {
    _voteStatus = reply->GetObject(ActionNames::CollectUserAllRouteRanking);
    JsonObject ranks;
    for (const JsonObject& row : _voteStatus.GetAsArray("rank_list")) {
      // The first row of a keeper counts.
      const std::string code = row.GetAsString("vote_chara_cd");
      if (!ranks.Contains(code)) ranks.Set(code, row.GetAsInt("rank"));
    }
    _routeRanks = std::move(ranks);
  }
  _rankingPanel->SetActive(panelType == PanelType::Ranking);
  _routeSelectPanel->SetActive(detail == PanelDetailType::RouteSelect);
  // A keeper's ranking keeps the tabs as they were: the keepers' tab stays the pressed one.
  if (detail != PanelDetailType::RouteRanking) {
    PressTab(*_totalButton, detail == PanelDetailType::TotalRanking);
    PressTab(*_routeSelectButton, detail == PanelDetailType::RouteSelect);
  }
  _routeBand->SetActive(detail == PanelDetailType::RouteRanking);
  _characterRankingBackground->Object().SetActive(false);
  if (detail == PanelDetailType::TotalRanking) {
    ApplyRanking(RankingList(reply->GetObject(ActionNames::CollectRankingList)), {}, page);
  } else if (detail == PanelDetailType::RouteRanking) {
    _routeTitleText->SetText(Localize("ELECT_EVENT_RANKING_ROUTE_HEAD", VoteCharaName(charaCode)));
    ShowRouteBackground(voteChara);
    ApplyRanking(RouteRankingList(reply->GetObject(ActionNames::CollectRouteRankingList)),
                 voteChara, page);
  } else if (detail == PanelDetailType::RouteSelect) {
    ApplyRouteSelect();
  }
  detail == PanelDetailType::RouteSelect ? _announce->Show() : _announce->Hide();
  _param.panelType = panelType;
  _param.characterCode = charaCode;
  ApplyHeader(detail);
  Service<InputGate>().InputOK();
  _isChanging = false;
}

void ElectEventRankingController::ApplyRanking(const RankingListBase& ranking,
                                               const std::string& voteCharaCode, int page) {
  // Each row names what it counts: the votes she cast, or those she gave this keeper.
  const std::string title =
      Localize(voteCharaCode.empty() ? "ELECT_EVENT_RANKING_LABEL_EVENT_PARAMETER"
                                     : "ELECT_EVENT_RANKING_LABEL_ROUTE_EVENT_PARAMETER",
               _mst->use_action);
  std::vector<events::RankingPagerRow> rows, borders;
  for (const UserInfoBase& info : ranking.ranking_list) rows.push_back(ToPagerRow(info, title));
  for (const UserInfoBase& info : ranking.border_ranking_list) {
    borders.push_back(ToPagerRow(info, title));
  }
  // Every panel starts at its first page, except on the way back from a profile.
  _pager->Load(
      std::move(rows), std::move(borders),
      [this](const std::string& code) { ToFriendProfileScene(code); }, page);
  const bool isTallied = _status->ranking_tally_flg;
  if (voteCharaCode.empty()) {
    _myRankText->SetText(_status->DisplayRank());
    _myVotesText->SetText(Format("{0:#,0}", _status->total_collect_count()));
    return;
  }
  const auto score =
      std::ranges::find(_status->vote_chara_list, voteCharaCode, &RouteElectScore::vote_chara_cd);
  const int votes = score == _status->vote_chara_list.end() ? 0 : score->vote_count;
  const JsonObject rankRow{{"rank", _routeRanks->GetAsInt(voteCharaCode, -1)}};
  const RouteElectScore shown(voteCharaCode, votes,
                              RouteElectScore::CreateUpdatedRankingClone(rankRow, isTallied));
  _myRankText->SetText(shown.DisplayRank());
  _myVotesText->SetText(Format("{0:#,0}", votes));
}

void ElectEventRankingController::ShowRouteBackground(const std::string& voteCharaCode) {
  const Ref<Image> background = _characterRankingBackground;
  events::AssetsLoader::LoadSprite(_eventComponent->GetPackageTextureElectEvent(), *_mst,
                                   Callback<Sprite>(this,
                                                    [background](Sprite sprite) {
                                                      if (!background) return;
                                                      background->SetSprite(std::move(sprite));
                                                      background->Object().SetActive(true);
                                                    }),
                                   ElectPictures::RouteRankingTitleBackground(voteCharaCode),
                                   *this);
}

void ElectEventRankingController::ApplyRouteSelect() {
  // Each keeper's cell: her votes for him and her place among his voters.
  const auto& database = _eventComponent->GetElectEventSceneDatabase();
  if (!database) return;
  database->ApplyRouteTableLatestCharacterRanking(_voteStatus);
  _characterSelectContent->Setup(
      database, _eventComponent->GetPackageTextureElectEvent(), this,
      {this, [this] { OnClickRoute(_characterSelectContent->GetSelectingCharaCode()); }});
}

void ElectEventRankingController::ApplyHeader(PanelDetailType detail) {
  const bool isRoute = detail == PanelDetailType::RouteRanking;
  events::SetUpRankingHeader(
      *_eventComponent, IsFromEventInside(), isRoute,
      Localize(isRoute ? "ELECT_EVENT_ROUTE_RANKING_TITLE" : "ELECT_EVENT_TOTAL_RANKING_TITLE"),
      {this, [this] { StartChangePanel(PanelType::RouteSelect, {}); }},
      {this, [] { meridian::ElectEventMypageController::ChangeScene(); }});
}

void ElectEventRankingController::OnClickHistoryButton() {
  meridian::ElectEventCollectItemHistoryController::ChangeScene();
}

void ElectEventRankingController::ToFriendProfileScene(const std::string& friendSearchCode) {
  SceneParam param = _param;
  param.page = _pager->CurrentPage();
  const auto back = [param] { meridian::ElectEventRankingController::ChangeScene(param); };
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(back);
  } else {
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, back);
  }
}

}  // namespace meridian::elect_event
