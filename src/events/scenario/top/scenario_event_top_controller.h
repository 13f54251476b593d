#pragma once

#include <memory>

#include "events/common/models/style.h"
#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Image;
class ScenarioEventBannerController;
class ScenarioEventGuideManager;
class ScenarioEventScene;
class Text;

namespace scenario_event {

/// The front door of a scenario event, for a player who has not entered it. One who has is sent
/// on to the my page at once.
class ScenarioEventTopController : public Component {
 public:
  static void Describe(Schema<ScenarioEventTopController>& schema);

  void OnClickEntryButton();
  void OnClickShopButton();
  void OnClickMenuButton();

 private:
  Routine Start() override;
  Routine Show();
  Routine Entry();

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventBannerController> bannerController;
  Ref<Image> backgroundPatternImage;
  Ref<Image> backgroundImage;
  Ref<Image> entryButtonImage;
  Ref<Text> eventPeriodText;
  Ref<Image> bandBackgroundImage;
  Ref<Text> bandText;
  Ref<ScenarioEventGuideManager> _guide;

  PackageTextureScenarioevent _package;
  std::shared_ptr<const ScenarioEvent> _mst;
  events::Style style = events::Style::Fallback();
};

}  // namespace scenario_event
}  // namespace meridian
