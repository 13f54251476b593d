/*
 * Runs the partner choice screen. `Start` loads the packages, the player's status and the masters
 * into one shared state, builds the route pages from it, hands them to the carousel, and then sets
 * up the header and reveals the screen. From then on the detail panel calls back for reward
 * pictures, the digest, the epilogue shop and the route's figures. Figures for a newly shown page
 * run under one handle, `_figures`, so a new page replaces the work begun for the last. `_state`
 * is empty until the replies are in, which is why the methods for showing and hiding figures test
 * it.
 */
#include "events/scenario/partner/scenario_event_change_partner_controller.h"

#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_voices.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/mypage/scenario_event_route_chara_view.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"
#include "ui/pictures.h"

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
  schema.Field("_routeCharaView", &Self::_routeCharaView);
  schema.Field("digestStoryPlayer", &Self::digestStoryPlayer);
}

Routine ScenarioEventChangePartnerController::Start() {
  // The active event is read only after the event component is ready, and all the requests and
  // sprite loads below depend on it.
  co_await _eventComponent->UntilReady();
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  const auto state = std::make_shared<PartnerChoiceState>();
  std::vector<PackageDataRequest> packages = _presentPictures.GetPackages();
  packages.insert(packages.end(), {state->packageTextureScenarioevent, _packageChara,
                                   _packageVoiceEvent, _packageVoiceCommon, _packageVoiceStory});
  // The task is kept and awaited only after the replies. If the request fails, the test below
  // stops at its first half and the routine ends without waiting for the packages.
  auto loaded = LoadPackage(packages);
  const auto replies = co_await RequestUserAndMaster(
      this,
      {EventAction(ActionNames::EventUserStatus, *_mst),
       EventAction(ActionNames::EventStoryList, *_mst)},
      {"item/mst", "avatar/mst", "card/mst", "present/mst", "letter/mst", "story/special"});
  if (!replies || !co_await loaded) co_return;  // A notice leads back to the title.

  const PackageTextureScenarioevent& package = state->packageTextureScenarioevent;
  co_await events::AssetsLoader::SyncLoadSprite(package, *_mst, backgroundPatternImage,
                                                "common/bg_pattern.png");
  // The style has to be known before the background and logo, whose loading takes it, and before
  // the band is coloured.
  state->style = events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(package, *_mst));
  co_await events::AssetsLoader::LoadBackgroundAndLogo(
      package, *_mst, state->style, backgroundImage, logoImage, "scenes/mypage/bg.png");
  events::UseEventVoices(_packageVoiceEvent);
  _packageVoiceCommon.AddCueSheet();
  _packageVoiceStory.AddCueSheet();
  bandBackgroundImage->SetColor(state->style.band_base.background_color);
  bandText->SetColor(state->style.band_base.font_color);
  bandText->SetText(_mst->title);

  // The presents must be indexed before the pages are handed over, since binding a page looks up
  // its rewards' pictures here.
  _presents.Add(replies->master);
  state->status = UserStatus(replies->user.GetObject(ActionNames::EventUserStatus));
  state->storylist = StoryList(replies->user.GetObject(ActionNames::EventStoryList));
  // Also set before the pages go out: the panel leaves its reward slots empty as long as it has no
  // loader.
  detailView->loadRewardPicture = [this](Ref<Image> image, const Bonus& bonus) {
    LoadRewardPicture(image, bonus);
  };
  // Must come before `CreateRouteCharas`, which reads the tint from `_state`. Both names refer to
  // the same object, so `drawsFigures`, set further down, is seen through either.
  _state = state;
  std::vector<PartnerPage> pages = BuildRoutePages(_mst, state);
  // The conditions run from left to right, so the figures' package is loaded only when the style
  // uses figures and there is a page to draw them for.
  if (state->style.chara.use_chara && !pages.empty() && co_await _routeCharaView->Prepare()) {
    // The first route serves as the trial: it is awaited, and whether it left any figure on the
    // layer decides for all pages. This has to be settled before `SetData`, because the cells
    // choose between picture and figures when they are bound.
    co_await CreateRouteCharas(pages.front().eventChara.event_route_cd);
    state->drawsFigures = _routeCharaView->HasFigures();
    if (!state->drawsFigures) LogWarning("The routes' figures cannot be drawn; pictures stand in");
  }
  gridViewController->SetData(std::move(pages));

  // Before the first choice the route is empty, and the header then gets no back button.
  co_await SetupHeaderFooter(!state->status.event_route_cd.empty());
  // The voice of the route in front is passed as the callback of the reveal, and so is not started
  // while the screen is still being prepared.
  Reveal({this, [this] { gridViewController->PlayVoice(); }});
}

Routine ScenarioEventChangePartnerController::SetupHeaderFooter(bool hasRoute) {
  co_await SetUpHeader(ScenarioEventChangePartnerSceneHaderTitle, {.backButton = hasRoute});
  _eventComponent->SetUpHeaderUI(hasRoute, true,
                                 Localize(ScenarioEventChangePartnerSceneHaderTitle));
  // The header forgets its handler after the press, which may be what brought us here.
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [] { ScenarioEventMypageEntry::ChangeScene(); }});
}

void ScenarioEventChangePartnerController::LoadRewardPicture(Ref<Image> image,
                                                             const Bonus& bonus) const {
  // A reward without presents gets a stock icon, the letter's if it brings letters and the story's
  // if not. One with several presents is pictured by the first.
  if (bonus.present_list.empty()) {
    SetPicture(image,
               Sprite::Find(bonus.letter_list.empty() ? "Theme/Icon/story" : "Theme/Icon/letter"));
    return;
  }
  if (const auto item = _presents.Find(bonus.present_list.front().present_cd)) {
    _presentPictures.Show(image, *item);
  } else {
    // The slot stays empty in this case, as the panel cleared it before asking for the picture.
    LogWarning("The reward {} shows no picture: its present is unknown", bonus.event_bonus_cd);
  }
}

void ScenarioEventChangePartnerController::PlayDigestStory(const std::string& ticketCd) {
  if (ticketCd.empty()) return;
  // The callback brings the carousel back to the page that was in front, which binds the detail
  // panel anew.
  _eventComponent->PlayDigestStory(digestStoryPlayer, ticketCd, {this, [this] { ReActiveView(); }});
}

/// The same route is centred again when the digest has ended.
void ScenarioEventChangePartnerController::ReActiveView() { gridViewController->ReloadView(); }

void ScenarioEventChangePartnerController::OpenEpilogueShop() {
  EnterScene("EventScenarioEventEpilogShopScene");
}

void ScenarioEventChangePartnerController::ShowRouteCharas(const PartnerPage& page) {
  if (!_state || !_state->drawsFigures) return;
  _routeCharaView->Object().SetActive(true);
  // The earlier routine is stopped before the next starts, so that quick page turns do not leave
  // two of them adding figures to the same layer.
  _figures.Stop();
  _figures = StartRoutine(CreateRouteCharas(page.eventChara.event_route_cd));
}

void ScenarioEventChangePartnerController::HideRouteCharas() {
  // The figures are only switched off, not destroyed; `ShowRouteCharas` switches them on again and
  // can reuse them for the same route.
  if (_state && _state->drawsFigures) _routeCharaView->Object().SetActive(false);
}

/// Only when the figures shown are not the route's already.
Routine ScenarioEventChangePartnerController::CreateRouteCharas(std::string routeCode) {
  std::vector<ScenarioEventRouteCharaView::RouteChara> charas;
  for (const EventChara* chara : RouteCharas(*_mst, routeCode)) {
    charas.emplace_back(chara->base_no, chara->face_type);
  }
  // The list is moved into `ShowPage`, which then owns it for as long as the figures take to load.
  co_await _routeCharaView->ShowPage(std::move(charas), _state->style.chara.color_dodge);
}

}  // namespace meridian::scenario_event
