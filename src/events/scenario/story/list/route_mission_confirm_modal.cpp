/*
 * Lets the player pick an ending of a route, preview it, and then either take that route or go and
 * raise a parameter that is too low. SetUP stores the data and callbacks and opens the selection
 * panel; a tap on an ending records its letter in _selected and switches to the preview panel,
 * whose buttons go back, raise or confirm. The modal sends no request itself: it closes and hands
 * over to _onChoose or _onRaise.
 */
#include "events/scenario/story/list/route_mission_confirm_modal.h"

#include "events/common/assets_loader.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(RouteMissionConfirmModal);

void RouteMissionConfirmModal::Describe(Schema<RouteMissionConfirmModal>& schema) {
  using Self = RouteMissionConfirmModal;
  schema.Inherit<Modal>();
  schema.Field("closeButton", &Self::closeButton);
  schema.Field("selectContents", &Self::selectContents);
  schema.Field("peepingContents", &Self::peepingContents);
  schema.Field("confirmButtonA", &Self::confirmButtonA);
  schema.Field("confirmButtonB", &Self::confirmButtonB);
  schema.Field("confirmButtonC", &Self::confirmButtonC);
  schema.Field("confirmImageA", &Self::confirmImageA);
  schema.Field("confirmImageB", &Self::confirmImageB);
  schema.Field("confirmImageC", &Self::confirmImageC);
  schema.Field("confirmContentsText", &Self::confirmContentsText);
  schema.Field("confirmButtonCLockIcon", &Self::confirmButtonCLockIcon);
  schema.Field("peepingImage", &Self::peepingImage);
  schema.Field("peepingBackButton", &Self::peepingBackButton);
  schema.Field("peepingRouteButton", &Self::peepingRouteButton);
  schema.Field("moveToEventParameterButton", &Self::moveToEventParameterButton);
  schema.Field("shortEventParameterText", &Self::shortEventParameterText);
}

Routine RouteMissionConfirmModal::Start() {
  co_await Modal::Start();
  // Registered here and not in SetUP, which runs for each opening, so that one tap is not handled
  // several times.
  OnClick.AddListener(this, &RouteMissionConfirmModal::OnClickButton);
}

void RouteMissionConfirmModal::SetUP(const DataContainer& container, const RouteMission& mission,
                                     Component& context, Callback<const std::string&> onChoose,
                                     Callback<> onRaise) {
  // Only a pointer is kept, so the container must outlive the modal's use of it, and later changes
  // to it are seen here.
  _container = &container;
  _mission = mission;
  _context = Ref<Component>(&context);
  _onChoose = std::move(onChoose);
  _onRaise = std::move(onRaise);
  SetUPSelection();
}

void RouteMissionConfirmModal::SetUPSelection() {
  selectContents->SetActive(true);
  peepingContents->SetActive(false);
  // The next preview starts from nothing, never from the ending seen before.
  SetPicture(peepingImage, {});
  const ScenarioEvent& mst = *_container->scenarioevent;
  const PackageTextureScenarioevent& package = _container->packageTextureScenarioevent;
  // With mission_cd "m1" the first picture is common/missions/route/branch/m1_a.png.
  const std::string base = "common/missions/route/branch/" + _mission->mission_cd;
  events::AssetsLoader::LoadSprite(package, mst, confirmImageA, base + "_a.png", *_context);
  events::AssetsLoader::LoadSprite(package, mst, confirmImageB, base + "_b.png", *_context);
  const RouteChoice choice = DescribeRouteChoice(mst, _container->eventStatus,
                                                 _container->storyList, _container->nextticket);
  confirmContentsText->SetText(choice.text);
  confirmButtonC->Object().SetActive(choice.hasSecretEnding);
  // Without a secret ending the third button is hidden, so its picture, shade and lock are left as
  // they were.
  if (choice.hasSecretEnding) {
    events::AssetsLoader::LoadSprite(package, mst, confirmImageC, base + "_c.png", *_context);
    // Grey and faint until both first endings are behind her.
    confirmImageC->SetColor(choice.isSecretOpen ? Color::White() : Color{1, 1, 1, 0.6f});
    if (const auto& material = confirmImageC->GetMaterial()) {
      // The value is set on a clone, so the material the image had before is not changed for
      // anything else that uses it.
      auto shade = material->Clone();
      shade->SetFloat("_Grayscale", choice.isSecretOpen ? 0 : 1);
      confirmImageC->SetMaterial(std::move(shade));
    }
    confirmButtonCLockIcon->SetActive(!choice.isSecretOpen);
    confirmButtonC->SetInteractable(choice.isSecretOpen);
  }
}

void RouteMissionConfirmModal::SetUPPeeping() {
  selectContents->SetActive(false);
  peepingContents->SetActive(true);
  // A lack of 30 shows the raise button and a text with 30; a lack of 0 shows the route button and
  // empties the text. The two buttons never appear together.
  const int lack = RouteShortfall(_container->nextticket, _container->eventStatus, _selected);
  moveToEventParameterButton->Object().SetActive(lack > 0);
  peepingRouteButton->Object().SetActive(lack == 0);
  shortEventParameterText->SetText(
      lack > 0
          ? Localize("SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_SHORT_EVENTPARAMETER_TEXT", lack)
          : "");
  const auto path = events::AssetsLoader::FullPath(
      *_container->scenarioevent,
      "common/missions/route/confirm/" + _mission->mission_cd + "_" + _selected + ".png");
  // A preview asked for earlier, and still on its way, no longer lands here.
  if (path) return LoadPicture(peepingImage, _container->packageTextureScenarioevent, *path);
  SetPicture(peepingImage, {});
}

void RouteMissionConfirmModal::OnClickButton(Ref<Modal>, int index) {
  // The index is turned into a button reference first, so the matching below does not depend on
  // the order of the Buttons list.
  if (index < 0 || index >= std::ssize(Buttons)) return;
  const Ref<Button> button = Buttons[index];
  if (button == closeButton) return Close();
  const std::pair<Ref<Button>, const char*> endings[] = {
      {confirmButtonA, "a"}, {confirmButtonB, "b"}, {confirmButtonC, "c"}};
  for (const auto& [ending, type] : endings) {
    if (button != ending) continue;
    _selected = type;
    return SetUPPeeping();
  }
  if (button == peepingBackButton) return SetUPSelection();
  if (button == moveToEventParameterButton) {
    Close();
    return _onRaise();
  }
  if (button == peepingRouteButton) {
    // _selected still holds the letter of the last ending tapped, as the preview panel is reached
    // only through such a tap.
    Close();
    _onChoose(_selected);
  }
}

}  // namespace meridian::scenario_event::story
