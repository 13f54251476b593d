#pragma once

#include <cstdint>
#include <memory>

#include "events/collect/collect_mst.h"
#include "events/collect/user_collect_event.h"
#include "events/common/ranking/ranking_screen.h"
#include "resources/package_catalogue.h"

namespace meridian::collect_event {

/// The touches that `items` used, with `unit` items a touch; the items themselves without a unit.
int64_t TouchesOf(int64_t items, int unit);
/// A row of the kit's pager, its one score the touches.
events::RankingPagerRow ToPagerRow(const UserInfo& info, int unit);

/// The event's players by the roses they offered, a hundred a page through the kit's pager, with
/// her own place and the borders of the rewards; a player's picture opens her profile.
class CollectEventRankingController : public events::EventRankingScreen {
 public:
  CollectEventRankingController();

  static void Describe(Schema<CollectEventRankingController>& schema);

  void OnClickHistoryButton();

 private:
  std::shared_ptr<const events::EventRecord> FindEvent() override;
  const PackageDataRequest& Package() const override { return _package; }
  Task<Option<events::RankingScreenPage>> Ask() override;
  std::string EventNotice() const override { return _mst->event_wording.ranking_notice; }

  CollectMst::EventPtr _mst;
  PackageTextureCollectevent _package;
};

}  // namespace meridian::collect_event
