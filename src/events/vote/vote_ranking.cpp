/*
 * Drives a vote's ranking screen, which switches between the total ranking, the keepers to pick
 * from and one keeper's ranking. Taps and header actions pass through StartChangePanel, while
 * Start calls ChangePanel directly so that it can give a page. ChangePanel asks for the data, then
 * sets the scene items, the pager, the band, the tabs and the header from one panel type and
 * character code. What it applied is kept in `_param`, from which ToFriendProfileScene builds the
 * way back. What differs between events comes from `_config` and the virtual methods.
 */
#include "events/vote/vote_ranking.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "events/common/frame/event_scene.h"
#include "events/vote/vote_modals.h"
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

MERIDIAN_COMPONENT(ElectEventRankingRouteSelectAnnounce);
MERIDIAN_COMPONENT(ElectEventRankingSceneItem);

namespace {

/// The band behind a keeper's name over his ranking, in the event's folder.
std::string KeeperBand(const std::string& voteCharaCd) {
  return "election/partner_ranking_bg/" + voteCharaCd + ".png";
}

}  // namespace

// The code matters for the Ranking panel alone: RouteSelect with a code is still RouteSelect. Any
// other panel type gives Error, for which the conditions in IsSceneItemVisible fail, except
// "Always" and, inside the event, "FromEventInside".
PanelDetailType DetailOf(events::RankingParam::PanelType panelType, const std::string& charaCode) {
  using PanelType = events::RankingParam::PanelType;
  if (panelType == PanelType::Ranking) {
    return charaCode.empty() ? PanelDetailType::TotalRanking : PanelDetailType::RouteRanking;
  }
  return panelType == PanelType::RouteSelect ? PanelDetailType::RouteSelect
                                             : PanelDetailType::Error;
}

// Resets alpha, timer and state together, so a call in the middle of a fade starts again at full
// strength with the whole 3 seconds ahead.
void ElectEventRankingRouteSelectAnnounce::Show() {
  _canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
  _canvasGroup->SetAlpha(1);
  _sec = DISP_SEC;
  _state = State::Disp;
  Object().SetActive(true);
}

void ElectEventRankingRouteSelectAnnounce::Hide() { Object().SetActive(false); }

// One countdown serves both states. When the display time runs out it is set to FADE_SEC, so any
// overshoot of that frame is dropped and the fade keeps its full length.
void ElectEventRankingRouteSelectAnnounce::Update() {
  _sec -= Time::Delta();
  if (_state == State::Disp) {
    if (_sec > 0) return;
    _sec = FADE_SEC;
    _state = State::Fade;
    return;
  }
  // Tested before the alpha is set, so the quotient below stays above 0. With 0.15 s of the 0.3 s
  // left, the alpha is 0.5.
  if (_sec <= 0) return Hide();
  if (_canvasGroup) _canvasGroup->SetAlpha(_sec / FADE_SEC);
}

// Conditions are compared exactly, including case. "Ranking" holds with or without a character
// code, while "Depth0" leaves out one keeper's ranking, the panel reached through the keepers.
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
  // Read before the header and the notice are set up, since IsFromEventInside answers from
  // `_param`. Without a scene parameter the default one stands.
  if (const auto param = GetSceneParam<SceneParam>()) _param = *param;
  co_await Frame().UntilReady();
  if (!co_await Open()) co_return;
  co_await SetUpHeader(IsFromEventInside() ? "ELECT_EVENT_TOTAL_RANKING_TITLE"
                                           : "ELECT_EVENT_END_RANKING_TITLE_HEAD");
  if (!IsFromEventInside() && _config.hidesNoticeOutside) {
    _rankingListViewText->Object().SetActive(false);
  }
  // Until this is set StartChangePanel drops taps. The first panel bypasses that check and takes
  // its page from the parameter, so a return from a profile lands where the player left.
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

// `code` is taken by value because the routine suspends in Ask and must still own the string
// afterwards. The flag is set ahead of that wait, which keeps a tap from starting a second change
// meanwhile.
Routine ElectRankingScreen::ChangePanel(PanelType panelType, std::string code, int page) {
  _isChanging = true;
  Service<InputGate>().InputNG();
  // The band goes first, so the last keeper's picture does not stand behind the next one's name.
  // It comes back when the new picture has loaded.
  _characterRankingBackground->Object().SetActive(false);
  // A keeper who cannot be voted for has no ranking: the total one shows.
  const Keeper keeper = code.empty() ? Keeper{} : FindKeeper(code);
  // With the code cleared, DetailOf gives TotalRanking and Ask gets an empty vote character, so
  // the request and the layout agree on the total ranking.
  if (keeper.voteCharaCode.empty()) code.clear();
  if (!co_await Ask(panelType, keeper.voteCharaCode)) {
    _isChanging = false;
    co_return;  // A notice leads on.
  }
  // Inactive objects are included because an item hidden on the last panel may have to show on
  // this one. This runs after the reply, so the old panel's items stay in place during the wait.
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
    // The callback holds its own reference and tests it, since the image may be gone by the time
    // the picture arrives.
    const Ref<Image> background = _characterRankingBackground;
    LoadPicture(KeeperBand(keeper.voteCharaCode),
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
  // Stored once the panel is applied, so a failed request leaves the last applied panel here. The
  // code is the cleared one: a keeper without a ranking is remembered as the total ranking.
  _param.panelType = panelType;
  _param.characterCode = code;
  ApplyHeader(detail == PanelDetailType::RouteRanking);
  Service<InputGate>().InputOK();
  _isChanging = false;
}

// The first action returns to the keepers through StartChangePanel and so does nothing while a
// change runs. The second copies the function pointer and needs nothing from the screen.
void ElectRankingScreen::ApplyHeader(bool isRouteRanking) {
  events::SetUpRankingHeader(
      Frame(), IsFromEventInside(), isRouteRanking,
      Localize(isRouteRanking ? _config.routeTitle : "ELECT_EVENT_TOTAL_RANKING_TITLE"),
      {this, [this] { StartChangePanel(PanelType::RouteSelect, {}); }},
      {this, [mypage = _config.mypage] { mypage(); }});
}

// The way back is the current panel and code plus the pager's page: from page 3 of a keeper's
// ranking the player returns to page 3 of the same ranking.
void ElectRankingScreen::ToFriendProfileScene(const std::string& friendSearchCode) {
  SceneParam param = _param;
  param.page = _pager->CurrentPage();
  // Captures copies of the function and the parameter, not `this`, so it can still be called after
  // this screen has been replaced.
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

}  // namespace meridian::elect_event
