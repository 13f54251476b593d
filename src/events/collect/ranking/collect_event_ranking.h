#pragma once

#include <functional>

#include "events/collect/collect_mst.h"
#include "events/collect/screens/collect_event_ranking_controller.h"
#include "events/collect/user_collect_event.h"
#include "events/common/ranking_pager.h"
#include "resources/package_catalogue.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {

class CollectEventScene;

/// The touches that `items` used, with `unit` items a touch; the items themselves without a unit.
int64_t TouchesOf(int64_t items, int unit);
/// A row of the kit's pager, its one score the touches.
events::RankingPagerRow ToPagerRow(const UserInfo& info, int unit);

/// The event's players by the roses they offered, a hundred a page through the kit's pager, with
/// her own place and the borders of the rewards; a player's picture opens her profile.
class CollectEventRankingController : public Component {
 public:
  using SceneParam = meridian::CollectEventRankingController::SceneParam;

  static void Describe(Schema<CollectEventRankingController>& schema);

  void OnClickHistoryButton();
  void ToFriendProfileScene(const std::string& friendSearchCode);

 private:
  Routine Start() override;
  /// How the profile comes back here: in the same header and on the same page.
  std::function<void()> BackHere() const;

  Ref<CollectEventScene> _eventComponent;
  Ref<events::EventRankingPager> _pager;
  Ref<Text> _myRankText;
  Ref<Text> _eventParameterText;
  Ref<Text> _rankingListViewText;
  Ref<Image> backgroundPatternImage;

  SceneParam _param;
  CollectMst::EventPtr _mst;
  PackageTextureCollectevent _package;
};

}  // namespace meridian::collect_event
