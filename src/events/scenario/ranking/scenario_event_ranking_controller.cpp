/*
 * Fills the shared event ranking screen with a scenario event's data. The constructor hands over
 * the titles and the ways to the hub and back into the ranking. FindEvent stores the active event
 * in _mst, and the request, the notice and the choice of profile scene all read that pointer
 * without a null check, so it must have found an event before they run. Ask turns one server reply
 * into the page that the base screen gets.
 */
#include "events/scenario/ranking/scenario_event_ranking_controller.h"

#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventRankingController);

// The entry picks the scene from the active event's vote_flg, so a vote event opens its ranking by
// character here.
void OpenRankingInside() { ScenarioEventRankingEntry::ChangeScene(); }

events::RankingPagerRow ToPagerRow(const RankingUserInfo& info) {
  return {
      info.rank, info.nickname, info.friend_search_code, {info.event_parameter, info.avatar_point}};
}

ScenarioEventRankingController::ScenarioEventRankingController()
    : EventRankingScreen({
          .title = "SCENARIO_EVENT_RANKING_TITLE",
          .endTitle = "SCENARIO_EVENT_END_RANKING_TITLE",
          .notice = "SCENARIO_EVENT_RANKING_TITLE",
          .mypage = [] { ScenarioEventMypageEntry::ChangeScene(); },
          .reopen =
              [](events::RankingParam param) {
                ScenarioEventRankingEntry::ChangeScene(std::move(param));
              },
      }) {}

std::shared_ptr<const events::EventRecord> ScenarioEventRankingController::FindEvent() {
  // Holding the pointer keeps this event for the later calls, even if another one becomes the
  // active event meanwhile.
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  return _mst;
}

Task<Option<events::RankingScreenPage>> ScenarioEventRankingController::Ask() {
  // Both actions go out in one request, so the score, the place and the rows come from the same
  // reply and share its timestamp.
  const auto reply =
      co_await RequestUser(this, {EventAction(ActionNames::EventUserStatus, *_mst),
                                  EventAction(ActionNames::EventRankingList, *_mst)});
  // Without a reply the page stays empty as an option, which differs from a page that has no rows.
  if (!reply) co_return std::nullopt;
  const UserStatus status(reply->GetObject(ActionNames::EventUserStatus));
  // The score gets thousands separators: an event_p of 12345 reads "12,345", and 0 still reads
  // "0".
  events::RankingScreenPage page{.score = Format("{0:#,0}", status.event_p),
                                 .rank = status.DisplayRank(),
                                 .timestamp = reply->GetTimestamp()};
  const RankingList ranking(reply->GetObject(ActionNames::EventRankingList));
  for (const RankingUserInfo& info : ranking.ranking_list) page.rows.push_back(ToPagerRow(info));
  for (const RankingUserInfo& info : ranking.border_ranking_list) {
    page.borders.push_back(ToPagerRow(info));
  }
  co_return page;
}

std::string ScenarioEventRankingController::EventNotice() const {
  // A missing key and a key without a value both give an empty notice.
  const auto notice = _mst->event_wording.find("ranking_notice");
  return notice != _mst->event_wording.end() && notice->second ? *notice->second : std::string();
}

void ScenarioEventRankingController::OpenProfile(const std::string& friendSearchCode,
                                                 std::function<void()> back) const {
  if (_mst->isActive(Timestamp())) {
    ScenarioEventFriendProfileEntry::ChangeSceneFromRanking(friendSearchCode, std::move(back));
  } else {
    // Once the event is over its friends are gone, and the hub shows her.
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, std::move(back));
  }
}

}  // namespace meridian::scenario_event
