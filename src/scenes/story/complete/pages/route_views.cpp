/*
 * Fills the dialog pages about endings, open routes, love points and the next chapter. Each view's
 * setup writes its texts at once and leaves pictures to load in the background, so a page may be
 * shown only after its preparation is over. Lines come from the context's voice table, except on
 * the outline page, where the face button speaks.
 */
#include "scenes/story/complete/pages/route_views.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "scenes/story/complete/faces.h"
#include "scenes/story/missions/love_point_gauge.h"
#include "scenes/story/result/complete_ticket_result.h"
#include "scenes/story/voices.h"
#include "ui/localize.h"

namespace meridian::story::ticket_complete {
namespace {

// A route that is neither A nor B, such as the empty one, gets the name for both.
const char* GetEndingKey(const std::string& route) {
  if (RouteType::IsRouteA(route)) return "ROUTE_A_END_NAME";
  if (RouteType::IsRouteB(route)) return "ROUTE_B_END_NAME";
  return "BOTH_ROUTE_END_NAME";
}

}  // namespace

MERIDIAN_COMPONENT(RouteClearItemView);
MERIDIAN_COMPONENT(RouteView);
MERIDIAN_COMPONENT(RouteAppealView);
MERIDIAN_COMPONENT(LovePointView);
MERIDIAN_COMPONENT(OutlineView);

void RouteClearItemView::Describe(Schema<RouteClearItemView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_leadText", &RouteClearItemView::_leadText);
  schema.Field("_description", &RouteClearItemView::_description);
  schema.Field("_itemImage", &RouteClearItemView::_itemImage);
}

void RouteClearItemView::Setup(const std::string& route, const BonusItem& bonusItem) {
  _leadText->SetText(Localize("ROUTE_CLEARED", Localize(GetEndingKey(route))));
  _description->SetText(_sceneContext->FindNameOfItem(bonusItem));
  // The inner brackets build a `std::string` first, so the join also holds if the constant is a
  // plain character array. A route "x" gives the `RouteClear` section followed by "_x".
  SetLineOf(route.empty() ? Voices::BothRouteClear : Voices::RouteClear + ("_" + route));
  PreparePicture(_itemImage, _sceneContext->LoadThumbnail(bonusItem));
}

void RouteView::Describe(Schema<RouteView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_message", &RouteView::_message);
}

// Reaching the required points exactly is enough. With 30 and 10 points against 30 and 20, A is
// open and B is not, so the message is the one for route A. When neither is open, the message
// stays untouched and the caller has to leave the view out.
bool RouteView::Setup(int lovePointA, int lovePointB, int requiredA, int requiredB) {
  const bool isAOpen = lovePointA >= requiredA;
  const bool isBOpen = lovePointB >= requiredB;
  if (!isAOpen && !isBOpen) return false;
  // For B this rests on the check above: if A is closed, B must be open. The case of both is
  // settled in the next step.
  const char* oneRoute = isAOpen ? "ROUTE_A_UNLOCKED" : "ROUTE_B_UNLOCKED";
  _message->SetText(Localize(isAOpen && isBOpen ? "BOTH_ROUTE_UNLOCKED" : oneRoute));
  return true;
}

void RouteAppealView::Describe(Schema<RouteAppealView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_appealImage", &RouteAppealView::_appealImage);
}

void RouteAppealView::Setup(const std::string& appealName) {
  // The package is requested only when the context has `IsStoryEnd`; otherwise the load gives an
  // empty sprite.
  PrepareNativePicture(
      _appealImage,
      _sceneContext->LoadPicture(PackageTextureMission(), "/route/clear/" + appealName + ".png"));
}

// Read from the image's state at the time of the call, so the answer counts only once the picture
// has been prepared.
int RouteAppealView::InformationCount() const { return _appealImage->IsEnabled() ? 1 : 0; }

void LovePointView::Describe(Schema<LovePointView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_parameterGauge", &LovePointView::_parameterGauge);
  schema.Field("_resultText", &LovePointView::_resultText);
}

void LovePointView::Set(const LovePoint& lovePoint) {
  // B comes before A, here and in the text below; swapping them would credit the points to the
  // wrong route.
  _parameterGauge->ShowLovePoint(lovePoint.B, lovePoint.A);
  _resultText->SetText(Localize("LOVE_POINT_GAIN_INFO", lovePoint.GainB, lovePoint.GainA));
  if (lovePoint.IsGainedMaximumlly()) {
    SetLineOf(Voices::ParameterGain);
  } else {
    // Clears the line that an earlier call may have set, so that a smaller gain stays silent.
    SetLine({});
  }
}

void OutlineView::Describe(Schema<OutlineView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_face", &OutlineView::_face);
  schema.Field("_caption", &OutlineView::_caption);
  schema.Field("_outline", &OutlineView::_outline);
}

void OutlineView::Setup(int nextChapterNo, const std::string& outline) {
  _caption->SetText(Localize("OUTLINE_CAPTION_FORMAT", nextChapterNo));
  _outline->SetText(outline);
  Prepare(SetupFace());
}

// Ties the face's own loading to this view's preparation, so the page isn't ready before the face
// is.
Routine OutlineView::SetupFace() {
  _face->Setup();
  co_await _face->UntilReady();
}

void OutlineView::Show() {
  // `Setup` gives this view no line of its own; the voice comes from the face button, which
  // repeats the same line when tapped.
  AbstractInformationView::Show();
  _face->PlayVoice();
}

}  // namespace meridian::story::ticket_complete
