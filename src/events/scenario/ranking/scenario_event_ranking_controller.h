#pragma once

#include <memory>

#include "events/common/ranking/ranking_screen.h"
#include "resources/package_catalogue.h"

namespace meridian::scenario_event {

struct RankingUserInfo;
struct ScenarioEvent;

/// A row of the pager from the event's reply: the event parameter, then the charm.
events::RankingPagerRow ToPagerRow(const RankingUserInfo& info);

/// The event's players by their event parameter in pages of a hundred, with the player's own
/// place above and the border list behind a button; a tap on a picture opens her profile, in the
/// event while it runs.
class ScenarioEventRankingController : public events::EventRankingScreen {
 public:
  ScenarioEventRankingController();

  static void Describe(Schema<ScenarioEventRankingController>& schema) {
    schema.Inherit<events::EventRankingScreen>();
  }

 private:
  std::shared_ptr<const events::EventRecord> FindEvent() override;
  const PackageDataRequest& Package() const override { return _package; }
  Task<Option<events::RankingScreenPage>> Ask() override;
  std::string EventNotice() const override;
  void OpenProfile(const std::string& friendSearchCode, std::function<void()> back) const override;

  std::shared_ptr<const ScenarioEvent> _mst;
  PackageTextureScenarioevent _package;
};

}  // namespace meridian::scenario_event
