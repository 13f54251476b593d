#include "events/scenario/partner/scenario_event_change_partner_controller.h"

#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/screens/scenario_event_mypage_controller.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventChangePartnerController);

void ScenarioEventChangePartnerController::Describe(
    Schema<ScenarioEventChangePartnerController>& schema) {
  using Self = ScenarioEventChangePartnerController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_screen", &Self::_screen);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("logoImage", &Self::logoImage);
  schema.Field("bandBackgroundImage", &Self::bandBackgroundImage);
  schema.Field("bandText", &Self::bandText);
  schema.Field("gridViewController", &Self::gridViewController);
  schema.Field("detailView", &Self::detailView);
}

Routine ScenarioEventChangePartnerController::Start() {
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = EventManager::Instance().ScenarioEventManager().ActiveEvent();
  const auto state = std::make_shared<PartnerChoiceState>();
  std::vector<PackageDataRequest> packages = _presentPictures.GetPackages();
  packages.push_back(state->packageTextureScenarioevent);
  auto loaded = LoadPackage(packages);
  const auto replies = co_await RequestUserAndMaster(
      this,
      {EventAction(ActionNames::EventUserStatus, *_mst),
       EventAction(ActionNames::EventStoryList, *_mst)},
      {"item/mst", "avatar/mst", "card/mst", "present/mst", "letter/mst", "story/special"},
      events::ErrorHandler::CommonHandler(events::kScenarioKit));
  if (!replies || !co_await loaded) co_return;  // A notice leads back to the title.

  const PackageTextureScenarioevent& package = state->packageTextureScenarioevent;
  co_await events::AssetsLoader::SyncLoadSprite(package, *_mst, backgroundPatternImage,
                                                "common/bg_pattern.png");
  if (const auto style = co_await events::AssetsLoader::LoadStyle(package, *_mst)) {
    state->style = events::Style(*style);
  } else {
    LogWarning("Scenario event {} has no style; its screens take the plain one", _mst->event_cd);
  }
  events::AssetsLoader::LoadSprite(package, *_mst, backgroundImage, "scenes/mypage/bg.png", *this);
  logoImage->Object().SetActive(false);
  bandBackgroundImage->SetColor(state->style.band_base.background_color);
  bandText->SetColor(state->style.band_base.font_color);
  bandText->SetText(_mst->title);

  _presents.Add(replies->master);
  state->status = UserStatus(replies->user.GetObject(ActionNames::EventUserStatus));
  state->storylist = StoryList(replies->user.GetObject(ActionNames::EventStoryList));
  detailView->loadRewardPicture = [this](Ref<Image> image, const Bonus& bonus) {
    LoadRewardPicture(image, bonus);
  };
  gridViewController->SetData(BuildRoutePages(_mst, state));

  co_await SetupHeaderFooter(!state->status.event_route_cd.empty());
  Reveal({this, [this] { gridViewController->PlayVoice(); }});
}

Routine ScenarioEventChangePartnerController::SetupHeaderFooter(bool hasRoute) {
  co_await SetUpHeader(ScenarioEventChangePartnerSceneHaderTitle, {.backButton = hasRoute});
  _eventComponent->SetUpHeaderUI(hasRoute, true,
                                 Localize(ScenarioEventChangePartnerSceneHaderTitle));
  // The header forgets its handler after the press, which may be what brought us here.
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [] { ScenarioEventMypageController::ChangeScene(); }});
}

void ScenarioEventChangePartnerController::LoadRewardPicture(Ref<Image> image,
                                                             const Bonus& bonus) const {
  if (bonus.present_list.empty()) return;
  if (const auto item = _presents.Find(bonus.present_list.front().present_cd)) {
    _presentPictures.Show(image, *item);
  }
}

void ScenarioEventChangePartnerController::PlayDigestStory(const std::string&) {}

void ScenarioEventChangePartnerController::ReActiveView() { gridViewController->ReloadView(); }

void ScenarioEventChangePartnerController::OpenEpilogueShop() {
  EnterScene("EventScenarioEventEpilogShopScene");
}

void ScenarioEventChangePartnerController::ShowRouteCharas(const PartnerPage&) {}

}  // namespace meridian::scenario_event
