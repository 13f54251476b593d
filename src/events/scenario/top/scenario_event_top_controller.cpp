/*
 * Fills the entrance page of the active scenario event and settles whether the player stays on it.
 * Start takes the event into `_mst`, loads its package and dresses the page from that, then hands
 * the decision to Utility::EntryCheck with two continuations: one changes to the my page scene,
 * the other runs Show. The entry and shop handlers dereference `_mst`, so they depend on Start
 * having come that far.
 */
#include "events/scenario/top/scenario_event_top_controller.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/views/banners.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/partner/scenario_event_change_partner_controller.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventTopController);

void ScenarioEventTopController::Describe(Schema<ScenarioEventTopController>& schema) {
  using Self = ScenarioEventTopController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("bannerController", &Self::bannerController);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("entryButtonImage", &Self::entryButtonImage);
  schema.Field("eventPeriodText", &Self::eventPeriodText);
  schema.Field("bandBackgroundImage", &Self::bandBackgroundImage);
  schema.Field("bandText", &Self::bandText);
  schema.Field("_guide", &Self::_guide);
  schema.Handler("OnClickEntryButton", &Self::OnClickEntryButton);
  schema.Handler("OnClickShopButton", &Self::OnClickShopButton);
  schema.Handler("OnClickMenuButton", &Self::OnClickMenuButton);
}

Routine ScenarioEventTopController::Start() {
  co_await _eventComponent->UntilReady();
  // Read only once the event component is ready; the steps below dereference it.
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  // Without the package the routine ends here, so neither continuation of the entry check runs and
  // Show is not reached.
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *_mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  events::AssetsLoader::LoadSprite(_package, *_mst, backgroundImage, "scenes/top/bg.png", *this);
  events::AssetsLoader::LoadSprite(_package, *_mst, entryButtonImage, "scenes/top/entry_btn.png",
                                   *this);
  // Awaited because the band's colours and the banners' style come out of it; until then `style`
  // holds its fallback.
  style = events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(_package, *_mst));
  bandBackgroundImage->SetColor(style.band_base.background_color);
  bandText->SetColor(style.band_base.font_color);
  bandText->SetText(_mst->title);
  // Runs beside this routine, so the period text and the entry check do not wait for the banners.
  StartRoutine(
      bannerController->InitBanners(events::kScenarioKit, *_mst, _package, style.banner, false));
  eventPeriodText->SetText(Formatter::FormatBasicEventPeriod(*_mst));
  co_await Utility::EntryCheck(
      this, *_mst, {this, [](const UserStatus&) { ScenarioEventMypageEntry::ChangeScene(); }},
      {this, [this](const UserStatus&) { StartRoutine(Show()); }});
}

/// The event explains itself the first time she stands at its door.
Routine ScenarioEventTopController::Show() {
  // The footer is complete before the reveal begins, and the guide is started from the reveal's
  // own callback.
  co_await SetUpFooter();
  Reveal({this, [this] { StartRoutine(_guide->ShowModal({}, {})); }});
}

void ScenarioEventTopController::OnClickEntryButton() { StartRoutine(Entry()); }

/// The secret endings' marks are numbered by the place of a route's character, not by event, so
/// a new event starts without them.
Routine ScenarioEventTopController::Entry() {
  UserConfig::DeleteScenarioEventSecretEndIsOpen();
  // Input is shut before the request goes out, so that a second tap cannot start Entry again
  // meanwhile.
  UIManager::Instance().InputNG();
  co_await Utility::EntryRequest(
      this, *_mst,
      {this, [] { scenario_event::ScenarioEventChangePartnerController::ChangeScene(); }});
}

void ScenarioEventTopController::OnClickShopButton() { SceneMove::MoveToCombinedsaleScene(*_mst); }

void ScenarioEventTopController::OnClickMenuButton() { _eventComponent->ShowMenuModal(); }

}  // namespace meridian::scenario_event
