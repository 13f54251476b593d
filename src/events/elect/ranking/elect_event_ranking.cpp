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
#include "events/vote/vote_modals.h"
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
MERIDIAN_COMPONENT(ElectEventRankingSceneItem);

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

bool IsSceneItemVisible(std::string_view condition, events::RankingParam::PanelType panelType,
                        const std::string& characterCode, bool isFromEventInside) {
  const PanelDetailType detail = DetailOf(panelType, characterCode);
  if (condition == "Always") return true;
  if (condition == "Depth0") {
    return detail == PanelDetailType::TotalRanking || detail == PanelDetailType::RouteSelect;
  }
  if (condition == "Ranking") return panelType == events::RankingParam::PanelType::Ranking;
  if (condition == "TotalRanking") return detail == PanelDetailType::TotalRanking;
  if (condition == "RouteRanking") return detail == PanelDetailType::RouteRanking;
  if (condition == "RouteSelect") return detail == PanelDetailType::RouteSelect;
  if (condition == "FromEventInside") return isFromEventInside;
  return false;
}

void ElectEventRankingSceneItem::Describe(Schema<ElectEventRankingSceneItem>& schema) {
  schema.Field("_visibleCondition", &ElectEventRankingSceneItem::_visibleCondition);
}

void ElectEventRankingSceneItem::SetCondition(events::RankingParam::PanelType panelType,
                                              const std::string& characterCode,
                                              bool isFromEventInside) {
  const bool visible =
      IsSceneItemVisible(_visibleCondition, panelType, characterCode, isFromEventInside);
  if (Object().IsActive() != visible) Object().SetActive(visible);
}

// The screen that both kinds configure.

void ElectRankingScreen::Describe(Schema<ElectRankingScreen>& schema) {
  using Self = ElectRankingScreen;
  schema.Field("_pager", &Self::_pager);
  schema.Field("_totalButton", &Self::_totalButton);
  schema.Field("_routeSelectButton", &Self::_routeSelectButton);
  schema.Field("_characterRankingBackground", &Self::_characterRankingBackground);
  schema.Field("_routeTitleText", &Self::_routeTitleText);
  schema.Field("_announce", &Self::_announce);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Handler("OnClickTotalButton", &Self::OnClickTotalButton);
  schema.Handler("OnClickRouteSelectButton", &Self::OnClickRouteSelectButton);
  schema.Handler("OnClickRoute", &Self::OnClickRoute);
}

Routine ElectRankingScreen::Start() {
  Service<InputGate>().InputNG();
  if (const auto param = GetSceneParam<SceneParam>()) _param = *param;
  co_await Until([this] { return Frame().Status() == events::EventScene::SceneStatus::Done; });
  if (!co_await Open()) co_return;
  co_await SetUpHeader(IsFromEventInside() ? "ELECT_EVENT_TOTAL_RANKING_TITLE"
                                           : "ELECT_EVENT_END_RANKING_TITLE_HEAD");
  if (!IsFromEventInside() && _config.hidesNoticeOutside) {
    _rankingListViewText->Object().SetActive(false);
  }
  _isOpen = true;
  co_await ChangePanel(_param.panelType, _param.characterCode, _param.page);
  Reveal();
}

void ElectRankingScreen::OnClickRankingTypeToggleButton(PanelType panelType) {
  StartChangePanel(panelType, {});
}

void ElectRankingScreen::OnClickRoute(std::string code) {
  StartChangePanel(PanelType::Ranking, std::move(code));
}

void ElectRankingScreen::StartChangePanel(PanelType panelType, std::string code) {
  // One change at a time: a second tap waits for none.
  if (_isChanging || !_isOpen) return;
  StartRoutine(ChangePanel(panelType, std::move(code), 1));
}

Routine ElectRankingScreen::ChangePanel(PanelType panelType, std::string code, int page) {
  _isChanging = true;
  Service<InputGate>().InputNG();
  _characterRankingBackground->Object().SetActive(false);
  // A keeper who cannot be voted for has no ranking: the total one shows.
  const Keeper keeper = code.empty() ? Keeper{} : FindKeeper(code);
  if (keeper.voteCharaCode.empty()) code.clear();
  if (!co_await Ask(panelType, keeper.voteCharaCode)) {
    _isChanging = false;
    co_return;  // A notice leads on.
  }
  for (const auto& item :
       Object().GetComponentsInChildren<ElectEventRankingSceneItem>(/*includeInactive=*/true)) {
    item->SetCondition(panelType, code, IsFromEventInside());
  }
  const PanelDetailType detail = DetailOf(panelType, code);
  if (panelType == PanelType::Ranking) {
    std::vector<events::RankingPagerRow> rows, borders;
    ReadRanking(keeper.voteCharaCode, rows, borders);
    // Every panel starts at its first page, except on the way back from a profile.
    _pager->Load(
        std::move(rows), std::move(borders),
        [this](const std::string& friendCode) { ToFriendProfileScene(friendCode); }, page);
    ShowScore(keeper.voteCharaCode);
  }
  if (detail == PanelDetailType::RouteRanking) {
    _routeTitleText->SetText(
        Localize("ELECT_EVENT_RANKING_ROUTE_HEAD", VoteCharaName(keeper.charaCode)));
    const Ref<Image> background = _characterRankingBackground;
    LoadPicture(ElectPictures::RouteRankingTitleBackground(keeper.voteCharaCode),
                Callback<Sprite>(this, [background](Sprite sprite) {
                  if (!background) return;
                  background->SetSprite(std::move(sprite));
                  background->Object().SetActive(true);
                }));
  } else {
    // A keeper's ranking keeps the tabs as they were: the keepers' tab stays the pressed one.
    PressTab(*_totalButton, detail == PanelDetailType::TotalRanking);
    PressTab(*_routeSelectButton, detail == PanelDetailType::RouteSelect);
  }
  if (detail == PanelDetailType::RouteSelect) {
    ApplyRouteSelect();
    if (_announce) _announce->Show();
  } else if (_announce) {
    _announce->Hide();
  }
  _param.panelType = panelType;
  _param.characterCode = code;
  ApplyHeader(detail == PanelDetailType::RouteRanking);
  Service<InputGate>().InputOK();
  _isChanging = false;
}

void ElectRankingScreen::ApplyHeader(bool isRouteRanking) {
  events::SetUpRankingHeader(
      Frame(), IsFromEventInside(), isRouteRanking,
      Localize(isRouteRanking ? _config.routeTitle : "ELECT_EVENT_TOTAL_RANKING_TITLE"),
      {this, [this] { StartChangePanel(PanelType::RouteSelect, {}); }},
      {this, [mypage = _config.mypage] { mypage(); }});
}

void ElectRankingScreen::ToFriendProfileScene(const std::string& friendSearchCode) {
  SceneParam param = _param;
  param.page = _pager->CurrentPage();
  const auto back = [reopen = _config.reopen, param] { reopen(param); };
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(back);
  } else {
    OpenProfile(friendSearchCode, back);
  }
}

void ElectRankingScreen::OpenProfile(const std::string& friendSearchCode,
                                     std::function<void()> back) const {
  FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, std::move(back));
}

// The elect event's.

ElectEventRankingController::ElectEventRankingController()
    : ElectRankingScreen({
          .routeTitle = "ELECT_EVENT_ROUTE_RANKING_TITLE",
          .mypage = [] { meridian::ElectEventMypageController::ChangeScene(); },
          .reopen =
              [](SceneParam param) {
                meridian::ElectEventRankingController::ChangeScene(std::move(param));
              },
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
  const std::string& notice = _mst->event_wording.ranking_notice;
  Notice().SetText(notice.empty() ? Localize("ELECT_EVENT_RANKING_NOTICE", _mst->use_action)
                                  : notice);
  _rankingAttentionText->SetText(
      Localize("ELECT_EVENT_RANKING_ROUTE_SELECT_MESSAGE", _mst->use_action));
  co_return true;
}

ElectRankingScreen::Keeper ElectEventRankingController::FindKeeper(
    const std::string& charaCode) const {
  const auto found =
      std::ranges::find(_mst->vote_chara_list, charaCode, &ElectEvent::VoteChara::chara_cd);
  if (found == _mst->vote_chara_list.end()) return {};
  return {found->vote_chara_cd, charaCode};
}

Task<bool> ElectEventRankingController::Ask(PanelType panelType, const std::string& voteCharaCode) {
  const JsonObject params{{"event_cd", _mst->event_cd}};
  RequestParams actions;
  if (panelType == PanelType::Ranking && voteCharaCode.empty()) {
    actions.push_back({ActionNames::CollectRankingList, params});
  } else if (panelType == PanelType::Ranking) {
    actions.push_back({ActionNames::CollectRouteRankingList,
                       {{"event_cd", _mst->event_cd}, {"vote_chara_cd", voteCharaCode}}});
  }
  // The player's own places are those of the screen's start, whichever panel it opens on.
  if (!_status) actions.push_back({ActionNames::CollectUserStatus, params});
  if (!_routeRanks) actions.push_back({ActionNames::CollectUserAllRouteRanking, params});
  if (actions.empty()) co_return true;
  const Option<Response> reply = co_await RequestUser(
      this, std::move(actions), events::ErrorHandler::CommonHandler(events::kElectKit));
  if (!reply) co_return false;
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
  if (panelType == PanelType::Ranking) {
    _ranking = reply->GetObject(voteCharaCode.empty() ? ActionNames::CollectRankingList
                                                      : ActionNames::CollectRouteRankingList);
  }
  co_return true;
}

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

void ElectEventRankingController::ShowScore(const std::string& voteCharaCode) {
  if (voteCharaCode.empty()) {
    _myRankText->SetText(_status->DisplayRank());
    _myVotesText->SetText(Format("{0:#,0}", _status->total_collect_count()));
    return;
  }
  const auto score =
      std::ranges::find(_status->vote_chara_list, voteCharaCode, &RouteElectScore::vote_chara_cd);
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
  database->ApplyRouteTableLatestCharacterRanking(_voteStatus);
  _characterSelectContent->Setup(
      database, _eventComponent->GetPackageTextureElectEvent(), this,
      {this, [this] { OnClickRoute(_characterSelectContent->GetSelectingCharaCode()); }});
}

void ElectEventRankingController::OnClickHistoryButton() {
  meridian::ElectEventCollectItemHistoryController::ChangeScene();
}

}  // namespace meridian::elect_event
