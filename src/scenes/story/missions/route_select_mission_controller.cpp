/*
 * Lets the player look at two routes and choose one, if enough love points have been gathered for
 * it. Start compares the points with the mission's condition once and keeps the outcome in each
 * RouteView, which later decides what a choice reports. The dialog has three pages, the top and
 * one picture page per route, of which one is shown at a time. Button presses arrive by index in
 * RespondToButtons; a choice goes out through OnEvent, and both opening and closing run through
 * Fade.
 */
#include "scenes/story/missions/route_select_mission_controller.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"
#include "ui/modal.h"

namespace meridian::story {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr Color kClosedRouteTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

MERIDIAN_COMPONENT(RouteSelectMissionController);

void RouteSelectMissionController::RouteView::Describe(Schema<RouteView>& schema) {
  schema.Field("peepingButtonImage", &RouteView::peepingButtonImage);
  schema.Field("peeping", &RouteView::peeping);
  schema.Field("peepingImage", &RouteView::peepingImage);
  schema.Field("selectRoute", &RouteView::selectRoute);
}

void RouteSelectMissionController::Describe(Schema<RouteSelectMissionController>& schema) {
  schema.Field("_dialog", &RouteSelectMissionController::_dialog);
  schema.Field("_top", &RouteSelectMissionController::_top);
  schema.Field("_message", &RouteSelectMissionController::_message);
  schema.Field("_routeA", &RouteSelectMissionController::_routeA);
  schema.Field("_routeB", &RouteSelectMissionController::_routeB);
  schema.Handler("RespondToButtons", &RouteSelectMissionController::RespondToButtons);
}

Routine RouteSelectMissionController::Start() {
  if (!co_await LoadPackage({_pictures})) co_return;
  // A mission without this condition is treated as having a default-constructed one.
  const auto needs = Mission.GetCondition<RouteSelectCondition>().GetOrElse(RouteSelectCondition());
  const std::string lineA = SetUpRoute(_routeA, "A", needs.RequiredAParameter - LovePointA);
  const std::string lineB = SetUpRoute(_routeB, "B", needs.RequiredBParameter - LovePointB);
  _message->SetText(lineA + "\n" + lineB + "\n" + Localize("ROUTE_SELECT_MESSAGE_COMMON"));
  co_await LoadPicture(_routeA.peepingImage, "a");
  co_await LoadPicture(_routeB.peepingImage, "b");
  // Ready comes after both pictures have been tried, so peeping doesn't open a page whose picture
  // is still loading.
  SetReady();
}

std::string RouteSelectMissionController::SetUpRoute(RouteView& route, const std::string& letter,
                                                     std::int64_t lack) {
  // The lack is required minus owned points: 50 required and 30 owned leave 20 and close the
  // route, while 50 or more owned give 0 or less and open it.
  route.isSelectable = lack < 1;
  const auto label = route.selectRoute->Object().GetComponentInChildren<Text>(true);
  label->SetText(
      Localize(route.isSelectable ? "ROUTE_SELECT_SELECT" : "ROUTE_SELECT_ITEM_SHOP_" + letter));
  // The tint is only ever put on, never taken off, which is enough because Start sets up each
  // route once.
  if (!route.isSelectable) route.peepingButtonImage->SetColor(kClosedRouteTint);
  return Localize("ROUTE_" + letter + (route.isSelectable ? "_SELECTABLE" : "_NOT_SELECTABLE"),
                  lack);
}

Routine RouteSelectMissionController::LoadPicture(Ref<Image> image, std::string route) {
  const Sprite picture =
      co_await _pictures.LoadSprite("/route/select/" + Mission.Code + "_" + route + ".png");
  // A missing picture leaves the template's image in place and doesn't hold up the rest of the
  // setup.
  if (!picture) co_return;
  image->SetSprite(picture);
  image->SetNativeSize();
}

void RouteSelectMissionController::Show() {
  _dialog->SetActive(true);
  ShowPage(_top);
  // Starts from transparent, so that the dialog doesn't flash at full opacity before the tween
  // begins.
  _dialog->GetComponent<CanvasGroup>()->SetAlpha(0);
  StartRoutine(Fade(1));
}

void RouteSelectMissionController::RespondToButtons(Ref<Modal>, int index) {
  switch (index) {
    case CloseButton:
      // Closing only fades out; OnEvent isn't raised, so a listener hears nothing of a cancelled
      // choice.
      StartRoutine(Fade(0));
      break;
    case PeepBelovedRouteButton:
      Peep(_routeA);
      break;
    case PeepLovingRouteButton:
      Peep(_routeB);
      break;
    case SelectBelovedRouteButton:
      // The codes reported are lower case, unlike the capital letters that build the text keys.
      Select(_routeA, "a");
      break;
    case SelectLovingRouteButton:
      Select(_routeB, "b");
      break;
    case ReturnTopButtonA:
    case ReturnTopButtonB:
      ShowPage(_top);
      break;
    default:
      break;
  }
}

void RouteSelectMissionController::ShowPage(Ref<GameObject> page) {
  // The page must be one of these three; anything else would turn them all off.
  for (const auto& each : {_top, _routeA.peeping, _routeB.peeping}) each->SetActive(each == page);
}

void RouteSelectMissionController::Peep(const RouteView& route) {
  // Peeping works from the top page only, so a press that arrives while a picture page is open
  // can't switch straight to the other route.
  if (_top->IsActive()) ShowPage(route.peeping);
}

void RouteSelectMissionController::Select(const RouteView& route, const std::string& routeCode) {
  // A closed route stays pressable and reports the item shop instead of its code. Listeners are
  // told before the fade starts, and the dialog closes in either case.
  OnEvent.Invoke(route.isSelectable ? routeCode : ItemShop);
  StartRoutine(Fade(0));
}

Routine RouteSelectMissionController::Fade(float alpha) {
  // Input is off for the whole tween and comes back only on the last line, so no button can start
  // a second fade over this one.
  UIManager::Instance().InputNG();
  co_await TweenAlpha(_dialog->GetComponent<CanvasGroup>(), alpha, kFadeSeconds)
      .SetEase(Ease::Linear);
  // Going to 0 switches the dialog off once it is invisible; going to 1 leaves it on.
  _dialog->SetActive(alpha > 0);
  UIManager::Instance().InputOK();
}

}  // namespace meridian::story
