/*
 * Puts the route pages on the carousel and fills the panel under it. When a page comes to the
 * front, the grid controller shows the panel and binds it, and the panel in turn asks the screen
 * for the route's figures; leaving a page hides the panel. The panel keeps a copy of the page it
 * was last bound to, and its select, digest and progress buttons act on that copy, doing nothing
 * before the first bind. The page's shared state decides whether a cell shows a flat picture or
 * leaves room for the figures.
 */
#include "events/scenario/partner/change_partner_views.h"

#include "events/common/assets_loader.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/partner/scenario_event_change_partner_controller.h"
#include "events/scenario/partner/scenario_event_change_partner_modals.h"
#include "foundation/sampling.h"
#include "platform/controls/button.h"
#include "platform/controls/layout/layout_groups.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "sound/voice.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventChangePartnerGridViewCell);
MERIDIAN_COMPONENT(ScenarioEventChangePartnerGridViewController);
MERIDIAN_COMPONENT(ScenarioEventChangePartnerDetailView);

void ScenarioEventChangePartnerGridViewCell::Describe(
    Schema<ScenarioEventChangePartnerGridViewCell>& schema) {
  schema.Inherit<GridViewCellBase>();
  schema.Field("routeImage", &ScenarioEventChangePartnerGridViewCell::routeImage);
}

void ScenarioEventChangePartnerGridViewCell::UpdateContent(const PartnerPage& page) {
  const std::string& route = page.eventChara.event_route_cd;
  Object().SetName("Route_" + route);
  Object().SetLocalScale({1, 1, 1});
  const PartnerChoiceState& state = *page.state;
  if (state.drawsFigures) {
    // The route's figures stand behind the carousel.
    routeImage->SetAlpha(0);
    // No sprite is requested in this case. Both paths set the alpha, so a cell bound again does
    // not keep the value of its earlier page.
    return;
  }
  routeImage->SetAlpha(1);
  // Inactive until the callback has set the sprite, so that the one it had before is not seen
  // while the load runs.
  routeImage->Object().SetActive(false);
  const Ref<Image> image = routeImage;
  events::AssetsLoader::LoadSprite(state.packageTextureScenarioevent, *page.mst,
                                   {this,
                                    [image](Sprite sprite) {
                                      // The callback holds its own copy of the reference and tests
                                      // it, since the image may be gone by the time the sprite
                                      // arrives.
                                      if (!image) return;
                                      image->SetSprite(sprite);
                                      image->Object().SetActive(true);
                                    }},
                                   "scenes/partner_select/routes/" + route + ".png", *this);
}

void ScenarioEventChangePartnerGridViewController::Describe(
    Schema<ScenarioEventChangePartnerGridViewController>& schema) {
  using Self = ScenarioEventChangePartnerGridViewController;
  CarouselPages::Describe(schema);
  schema.Field("detailView", &Self::_scenarioEventetailView);
}

void ScenarioEventChangePartnerGridViewController::OnLeavePage() {
  _scenarioEventetailView->SetShown(false);
}

void ScenarioEventChangePartnerGridViewController::OnShowPage(const PartnerPage& page,
                                                              bool hasTurned) {
  _scenarioEventetailView->SetShown(true);
  _scenarioEventetailView->UpdateContent(page);
  // A page that comes to the front without a turn stays silent here. The screen starts its opening
  // voice itself, by calling `PlayVoice` once it is revealed.
  if (hasTurned) PlayVoice();
}

void ScenarioEventChangePartnerGridViewController::PlayVoice() {
  // Without an active page there is no voice.
  if (const PartnerPage* page = ActivePage()) PlayVoiceInner(*page, "route_select");
}

void ScenarioEventChangePartnerGridViewController::PlayVoiceInner(const PartnerPage& page,
                                                                  std::string_view timing) {
  std::vector<EventChara::Voice> voices;
  for (const EventChara::Voice& voice : page.eventChara.voice_list) {
    // Narrows the route's voices to one occasion before the draw. Given two voices for
    // "route_select" and one for "route_select_modal", a turn of the page picks between the first
    // two, and the confirm modal gets the third.
    if (voice.voice_timing == timing) voices.push_back(voice);
  }
  // The voice is addressed as its sheet and code joined by a slash. When no voice fits the timing,
  // nothing is spoken.
  if (const auto voice = Sample(voices)) Speak(voice->sheet + "/" + voice->voice_cd);
}

void ScenarioEventChangePartnerDetailView::Describe(
    Schema<ScenarioEventChangePartnerDetailView>& schema) {
  using Self = ScenarioEventChangePartnerDetailView;
  schema.Field("root", &Self::root);
  schema.Field("routeTitle", &Self::routeTitle);
  schema.Field("routeDescription", &Self::routeDescription);
  schema.Field("bonusImage1", &Self::bonusImage1);
  schema.Field("bonusImage2", &Self::bonusImage2);
  schema.Field("bonusImage3", &Self::bonusImage3);
  schema.Field("bonusTitle1", &Self::bonusTitle1);
  schema.Field("bonusTitle2", &Self::bonusTitle2);
  schema.Field("bonusTitle3", &Self::bonusTitle3);
  schema.Field("bonusRoot", &Self::bonusRoot);
  schema.Field("epilogButton", &Self::epilogButton);
  schema.Field("routeSelectButton", &Self::routeSelectButton);
  schema.Field("subSelectButtonPosition", &Self::subSelectButtonPosition);
  schema.Field("_confirmModal", &Self::_confirmModal);
  schema.Field("_storyProgressModal", &Self::_storyProgressModal);
  schema.Field("_viewController", &Self::_viewController);
  schema.Handler("OnClickSelectRouteButton", &Self::OnClickSelectRouteButton);
  schema.Handler("OnClickDigestButton", &Self::OnClickDigestButton);
  schema.Handler("OnClickStoryStatusButton", &Self::OnClickStoryStatusButton);
  schema.Handler("OnClickEpilogButton", &Self::OnClickEpilogButton);
}

Routine ScenarioEventChangePartnerDetailView::Start() {
  // Both values are read from the scene's layout and must be taken before the first bind, because
  // `UpdateContent` overwrites the button's position and the row's spacing and later returns to
  // these.
  _selectButtonPosition = routeSelectButton->Object().GetAnchoredPosition();
  _authoredSpacing = bonusRoot->GetSpacing().x;
  co_return;
}

void ScenarioEventChangePartnerDetailView::SetShown(bool isShown) { Object().SetActive(isShown); }

std::string ScenarioEventChangePartnerDetailView::BonusNameDisplayFormat(const std::string& name) {
  return Localize("SCENARIO_EVENT_BONUS_NAME_FORMAT", name);
}

void ScenarioEventChangePartnerDetailView::UpdateContent(const PartnerPage& page) {
  // Kept for the click handlers, which run long after the bind and receive no page of their own.
  _viewmodel = page;
  const ScenarioEvent& mst = *page.mst;
  const std::string& route = page.eventChara.event_route_cd;
  routeTitle->SetText(Utility::GetRouteName(mst, route));
  routeDescription->SetText(page.eventChara.preview);

  const RouteDetail detail = MakeRouteDetail(page, page.state->storylist.clear_chara_list);
  const std::array<Ref<Image>, 3> images = {bonusImage1, bonusImage2, bonusImage3};
  const std::array<Ref<Text>, 3> titles = {bonusTitle1, bonusTitle2, bonusTitle3};
  // Every bind sets the whole row, since the route before may have had other rewards.
  const float scale = detail.compressed ? 0.72f : 1;
  // A compressed row uses a spacing of 60 with pictures at 0.72 of their size; otherwise the
  // spacing read in `Start` comes back at full size.
  bonusRoot->SetSpacing(Vec2(detail.compressed ? 60 : _authoredSpacing, 0));
  for (int slot = 0; slot < 3; ++slot) {
    // A route with fewer endings centres the slots it has.
    titles[slot]->Object().GetParent()->SetActive(!detail.endNames[slot].empty());
    titles[slot]->SetText(
        detail.endNames[slot].empty() ? "" : BonusNameDisplayFormat(detail.endNames[slot]));
    // Emptied before any load, because a slot without a reward would otherwise keep the picture of
    // the route shown before.
    SetPicture(images[slot], {});
    images[slot]->Object().SetLocalScale({scale, scale, 1});
    // The loader is tested too, since calling an empty `std::function` throws.
    if (detail.rewards[slot] && loadRewardPicture) {
      loadRewardPicture(images[slot], *detail.rewards[slot]);
    }
  }
  epilogButton->Object().SetActive(detail.epilogueShown);
  epilogButton->SetInteractable(detail.epilogueEnabled);
  // Without the epilogue button the select button moves to the substitute position. It is set on
  // every bind, so it moves back when the next route does have an epilogue.
  routeSelectButton->Object().SetAnchoredPosition(
      detail.epilogueShown ? _selectButtonPosition
                           : subSelectButtonPosition->GetAnchoredPosition());
  // The figures belong to the screen and not to this panel. The call does nothing while the state
  // says that no figures are drawn.
  root->ShowRouteCharas(page);
}

void ScenarioEventChangePartnerDetailView::OnClickSelectRouteButton() {
  if (!_viewmodel) return;
  // This modal is filled before it is shown, the reverse of the progress modal below. It also gets
  // this panel, along with the page.
  _confirmModal->SetUP(*_viewmodel, *this);
  ForemostCanvasController::Instance()->ShowModal(_confirmModal);
  _viewController->OnShowModal(*_viewmodel);
}

void ScenarioEventChangePartnerDetailView::OnClickDigestButton() {
  // A route without a digest needs no test here, as `PlayDigestStory` returns on an empty ticket
  // code.
  if (_viewmodel) root->PlayDigestStory(_viewmodel->eventChara.prologue_ticket_cd);
}

void ScenarioEventChangePartnerDetailView::OnClickStoryStatusButton() {
  if (!_viewmodel) return;
  // Its rows load their pictures themselves, so it shows first.
  ForemostCanvasController::Instance()->ShowModal(_storyProgressModal);
  _storyProgressModal->SetUP(*_viewmodel);
}

// The shop is the same for every route, so this one does not look at the bound page.
void ScenarioEventChangePartnerDetailView::OnClickEpilogButton() { root->OpenEpilogueShop(); }

}  // namespace meridian::scenario_event
