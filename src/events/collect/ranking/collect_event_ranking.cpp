#include "events/collect/ranking/collect_event_ranking.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/screens/collect_event_collect_item_history_controller.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventRankingController);

int64_t TouchesOf(int64_t items, int unit) { return unit > 0 ? items / unit : items; }

events::RankingPagerRow ToPagerRow(const UserInfo& info, int unit) {
  return {info.rank,
          info.nickname,
          info.friend_search_code,
          {TouchesOf(info.total_collect_count, unit)}};
}

void CollectEventRankingController::Describe(Schema<CollectEventRankingController>& schema) {
  using Self = CollectEventRankingController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_pager", &Self::_pager);
  schema.Field("_myRankText", &Self::_myRankText);
  schema.Field("_eventParameterText", &Self::_eventParameterText);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Handler("OnClickHistoryButton", &Self::OnClickHistoryButton);
}

Routine CollectEventRankingController::Start() {
  if (const auto param = GetSceneParam<SceneParam>()) _param = *param;
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = EventManager::Instance().CollectEventManager().ActiveEvent();
  if (!_mst) co_return ReturnToTitle();
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *_mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  const JsonObject params{{"event_cd", _mst->event_cd}};
  const auto reply = co_await RequestUser(this,
                                          {{events::ActionNames::CollectUserStatus, params},
                                           {events::ActionNames::CollectRankingList, params}},
                                          events::ErrorHandler::CommonHandler(events::kCollectKit));
  if (!reply) co_return;  // A notice leads on.
  const int unit = _mst->use_unit_count;
  const UserStatus status(reply->GetObject(events::ActionNames::CollectUserStatus));
  _eventParameterText->SetText(Format("{0:#,0}", TouchesOf(status.total_collect_count, unit)));
  _myRankText->SetText(status.DisplayRank());
  const RankingList ranking(reply->GetObject(events::ActionNames::CollectRankingList));
  std::vector<events::RankingPagerRow> rows, borders;
  for (const UserInfo& info : ranking.ranking_list) rows.push_back(ToPagerRow(info, unit));
  for (const UserInfo& info : ranking.border_ranking_list)
    borders.push_back(ToPagerRow(info, unit));
  _pager->Load(
      std::move(rows), std::move(borders),
      [this](const std::string& code) { ToFriendProfileScene(code); }, _param.page);

  const std::string& notice = _mst->event_wording.ranking_notice;
  _rankingListViewText->SetText(notice.empty() ? Localize("COLLECT_EVENT_RANKING_NOTICE") : notice);
  if (_param.headerType == SceneParam::HeaderType::Event) {
    co_await SetUpHeader("COLLECT_EVENT_RANKING_TITLE");
    _eventComponent->SetUpHeaderUI(true, true, Localize("COLLECT_EVENT_RANKING_TITLE"));
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack(
        {this, [] { meridian::CollectEventMypageController::ChangeScene(false); }});
  } else {
    co_await SetUpHeader("COLLECT_EVENT_END_RANKING_TITLE");
    _rankingListViewText->Object().SetActive(false);
  }
  Reveal();
}

std::function<void()> CollectEventRankingController::BackHere() const {
  SceneParam param = _param;
  param.page = _pager->CurrentPage();
  return [param] { meridian::CollectEventRankingController::ChangeScene(param); };
}

void CollectEventRankingController::OnClickHistoryButton() {
  meridian::CollectEventCollectItemHistoryController::ChangeScene();
}

void CollectEventRankingController::ToFriendProfileScene(const std::string& friendSearchCode) {
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(BackHere());
  } else {
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, BackHere());
  }
}

}  // namespace meridian::collect_event
