/*
 * Fills the scenario event's ranking screen and answers taps on its rows. Start reads the scene
 * parameter, waits for the event scene, fetches the player's status and the ranking in one
 * request, and hands the converted rows to the pager. It also sets _param, _mst and _timestamp,
 * which ToFriendProfileScene and BackHere read later, so a tap relies on Start having got as far
 * as loading the pager.
 */
#include "events/scenario/scenes/scenario_event_ranking_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/common/ranking_pager.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/friend/scenario_event_friend_profile.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "events/scenario/screens/scenario_event_ranking_controller.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventRankingController);

// The full qualification matters: inside this namespace the bare name finds the component below,
// not the screen class that knows the scene's name.
void OpenRankingInside() { meridian::ScenarioEventRankingController::ChangeScene(); }

events::RankingPagerRow ToPagerRow(const RankingUserInfo& info) {
  return {
      info.rank, info.nickname, info.friend_search_code, {info.event_parameter, info.avatar_point}};
}

void ScenarioEventRankingController::Describe(Schema<ScenarioEventRankingController>& schema) {
  using Self = ScenarioEventRankingController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_pager", &Self::_pager);
  schema.Field("_myRankText", &Self::_myRankText);
  schema.Field("_eventParameterText", &Self::_eventParameterText);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
}

Routine ScenarioEventRankingController::Start() {
  // Without a parameter _param keeps its defaults, and the page and header type below come from
  // those.
  if (const auto param = GetSceneParam<events::RankingParam>()) _param = *param;
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = EventManager::Instance().ScenarioEventManager().ActiveEvent();
  // Everything below dereferences _mst, so the routine ends here when no event is active.
  if (!_mst) co_return;
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *_mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  // Both actions travel in one request, so the status, the ranking and the single timestamp belong
  // to the same reply.
  const auto reply =
      co_await RequestUser(this,
                           {EventAction(ActionNames::EventUserStatus, *_mst),
                            EventAction(ActionNames::EventRankingList, *_mst)},
                           events::ErrorHandler::CommonHandler(events::kScenarioKit));
  if (!reply) co_return;  // The period's notice leads back to the title.

  // Kept for ToFriendProfileScene, which thus judges the event's period by the time of this reply,
  // not by the time of the tap.
  _timestamp = reply->GetTimestamp();
  const UserStatus status(reply->GetObject(ActionNames::EventUserStatus));
  // The pattern groups thousands and still prints a zero: 1234567 shows as 1,234,567.
  _eventParameterText->SetText(Format("{0:#,0}", status.event_p));
  _myRankText->SetText(status.DisplayRank());
  const RankingList ranking(reply->GetObject(ActionNames::EventRankingList));
  std::vector<events::RankingPagerRow> rows, borders;
  for (const RankingUserInfo& info : ranking.ranking_list) rows.push_back(ToPagerRow(info));
  for (const RankingUserInfo& info : ranking.border_ranking_list) {
    borders.push_back(ToPagerRow(info));
  }
  // The last argument is the page to open on, which is how a return through BackHere lands where
  // the player left.
  _pager->Load(
      std::move(rows), std::move(borders),
      [this](const std::string& code) { ToFriendProfileScene(code); }, _param.page);

  // The event's own notice wins only if the key exists, its value is set and the text is not
  // empty; otherwise the localized title stands in.
  const auto notice = _mst->event_wording.find("ranking_notice");
  _rankingListViewText->SetText(notice != _mst->event_wording.end() && notice->second &&
                                        !notice->second->empty()
                                    ? *notice->second
                                    : Localize("SCENARIO_EVENT_RANKING_TITLE"));
  if (_param.headerType == events::RankingParam::HeaderType::Event) {
    co_await SetUpHeader("SCENARIO_EVENT_RANKING_TITLE");
    _eventComponent->SetUpHeaderUI(true, true, Localize("SCENARIO_EVENT_RANKING_TITLE"));
    co_await EndOfFrame();
    // The header is set up first, since this call works on it; back then leads to the event's hub.
    UIManager::Instance().Header()->SetOnClickBack(
        {this, [] { meridian::ScenarioEventMypageController::ChangeScene(); }});
  } else {
    co_await SetUpHeader("SCENARIO_EVENT_END_RANKING_TITLE");
    _rankingListViewText->Object().SetActive(false);
  }
  Reveal();
}

// The closure holds its own copy of the parameter, not this component, so it still works after the
// scene has gone. The header type is kept and only the page is replaced.
std::function<void()> ScenarioEventRankingController::BackHere() const {
  events::RankingParam param = _param;
  param.page = _pager->CurrentPage();
  return [param] { meridian::ScenarioEventRankingController::ChangeScene(param); };
}

// The player's own code is tested first, so her row opens her own profile whether or not the event
// is still running.
void ScenarioEventRankingController::ToFriendProfileScene(const std::string& friendSearchCode) {
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(BackHere());
  } else if (!_mst->isActive(_timestamp)) {
    // Once the event is over its friends are gone, and the hub shows her.
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, BackHere());
  } else {
    ScenarioEventFriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, BackHere());
  }
}

}  // namespace meridian::scenario_event
