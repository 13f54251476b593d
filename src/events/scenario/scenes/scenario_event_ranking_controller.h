#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "events/common/ranking_param.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Image;
class ScenarioEventScene;
class Text;

namespace events {
class EventRankingPager;
struct RankingPagerRow;
}  // namespace events

namespace scenario_event {

struct RankingUserInfo;
struct ScenarioEvent;

/// A row of the pager from the event's reply: the event parameter, then the charm.
events::RankingPagerRow ToPagerRow(const RankingUserInfo& info);

/// The event's players by their event parameter in pages of a hundred, with the player's own
/// place above and the border list behind a button; a tap on a picture opens her profile.
class ScenarioEventRankingController : public Component {
 public:
  static void Describe(Schema<ScenarioEventRankingController>& schema);

  void ToFriendProfileScene(const std::string& friendSearchCode);

 private:
  Routine Start() override;
  /// Opens this ranking again, on the page shown now.
  std::function<void()> BackHere() const;

  Ref<ScenarioEventScene> _eventComponent;
  Ref<events::EventRankingPager> _pager;
  Ref<Text> _myRankText;
  Ref<Text> _eventParameterText;
  Ref<Text> _rankingListViewText;
  Ref<Image> backgroundPatternImage;

  events::RankingParam _param;
  std::shared_ptr<const ScenarioEvent> _mst;
  int64_t _timestamp = 0;
  PackageTextureScenarioevent _package;
};

}  // namespace scenario_event
}  // namespace meridian
