/*
 * Supplies the shared ranking screen with the collect event's data: its texts, its event and its
 * pages. FindEvent stores the running event, and Ask then requests the player's status and the
 * ranking together and turns both into one page. Scores are shown as touches, not as items, with
 * one unit for the player, the ranked rows and the borders alike.
 */
#include "events/collect/ranking/collect_event_ranking.h"

#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "foundation/text/format.h"
#include "net/request.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventRankingController);

// Whole touches only: 25 items at 10 a touch give 2. A unit of zero or less returns the items
// unchanged, which also avoids a division by zero.
int64_t TouchesOf(int64_t items, int unit) { return unit > 0 ? items / unit : items; }

events::RankingPagerRow ToPagerRow(const UserInfo& info, int unit) {
  return {info.rank,
          info.nickname,
          info.friend_search_code,
          {TouchesOf(info.total_collect_count, unit)}};
}

CollectEventRankingController::CollectEventRankingController()
    : EventRankingScreen({
          .title = "COLLECT_EVENT_RANKING_TITLE",
          .endTitle = "COLLECT_EVENT_END_RANKING_TITLE",
          .notice = "COLLECT_EVENT_RANKING_NOTICE",
          .mypage = [] { CollectEventMypageEntry::ChangeScene(false); },
          .reopen =
              [](events::RankingParam param) {
                CollectEventRankingEntry::ChangeScene(std::move(param));
              },
      }) {}

void CollectEventRankingController::Describe(Schema<CollectEventRankingController>& schema) {
  schema.Inherit<events::EventRankingScreen>();
  schema.Handler("OnClickHistoryButton", &CollectEventRankingController::OnClickHistoryButton);
}

// The event is kept as well as returned: Ask and EventNotice dereference it unchecked, so they
// must run only after an event was found.
std::shared_ptr<const events::EventRecord> CollectEventRankingController::FindEvent() {
  _mst = CollectEventManager::Instance().ActiveEvent();
  return _mst;
}

// Both actions go in one request, so the score and the list come from the same reply, whose
// timestamp the page carries. Without a reply there is no page.
Task<Option<events::RankingScreenPage>> CollectEventRankingController::Ask() {
  const auto reply = co_await RequestUser(
      this, {events::EventAction(events::ActionNames::CollectUserStatus, *_mst),
             events::EventAction(events::ActionNames::CollectRankingList, *_mst)});
  if (!reply) co_return std::nullopt;  // A notice leads on.
  const int unit = _mst->use_unit_count;
  const UserStatus status(reply->GetObject(events::ActionNames::CollectUserStatus));
  events::RankingScreenPage page{
      .score = Format("{0:#,0}", TouchesOf(status.total_collect_count, unit)),
      .rank = status.DisplayRank(),
      .timestamp = reply->GetTimestamp()};
  const RankingList ranking(reply->GetObject(events::ActionNames::CollectRankingList));
  for (const UserInfo& info : ranking.ranking_list) page.rows.push_back(ToPagerRow(info, unit));
  // Borders take the same row form but stay in a list of their own.
  for (const UserInfo& info : ranking.border_ranking_list) {
    page.borders.push_back(ToPagerRow(info, unit));
  }
  co_return page;
}

void CollectEventRankingController::OnClickHistoryButton() {
  CollectEventCollectItemHistoryEntry::ChangeScene();
}

}  // namespace meridian::collect_event
