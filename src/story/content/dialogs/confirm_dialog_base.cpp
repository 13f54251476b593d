/*
 * Runs the part of a confirm dialog that its kinds share: the balance texts, the optional letter
 * and route parts, and the fades. `Open` fills the texts, starts the fade and then hands over to
 * the derived `OnOpen`. From there `Update` drives `_status` from Opening to Select, and after
 * `Close` from Closing to destruction. Buttons respond only in Select, and a press merely raises
 * `OnClick`, so the listener has to call `Close`.
 */
#include "story/content/dialogs/confirm_dialog_base.h"

#include "platform/graphics/canvas_group.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/story/missions/love_point_gauge.h"
#include "story/content/dialogs/letter_info.h"
#include "ui/localize.h"

namespace meridian::story {
namespace {

// Added to the bar's current local position when there is no letter, so a bar at y 25 ends at y
// 35.
constexpr Vec3 notLetterBarPos{0, 10, 0};

}  // namespace

void ConfirmDialogBase::Describe(Schema<ConfirmDialogBase>& schema) {
  schema.Element();
  schema.Field("_group", &ConfirmDialogBase::_group);
  schema.Field("_ticketQt", &ConfirmDialogBase::_ticketQt);
  schema.Field("_pointQt", &ConfirmDialogBase::_pointQt);
  schema.Field("_keyQt", &ConfirmDialogBase::_keyQt);
  schema.Field("Message", &ConfirmDialogBase::Message);
  schema.Field("CostUsage", &ConfirmDialogBase::CostUsage);
  schema.Field("ButtonText", &ConfirmDialogBase::ButtonText);
  schema.Optional("_letterInfo", &ConfirmDialogBase::_letterInfo);
  schema.Optional("_lovePointGauge", &ConfirmDialogBase::_lovePointGauge);
  schema.Optional("RouteWarningText", &ConfirmDialogBase::RouteWarningText);
  schema.Optional("BarPos", &ConfirmDialogBase::BarPos);
  schema.Handler("OnOkButtonClicked", &ConfirmDialogBase::OnOkButtonClicked);
  schema.Handler("OnCancelButtonClicked", &ConfirmDialogBase::OnCancelButtonClicked);
}

void ConfirmDialogBase::Open(const Subject& subject, const Option<DialogLetterInfo>& letterInfo,
                             const Option<std::string>& decidingRoute) {
  // Plain numbers go in first, because `OnOpen` runs last and may overwrite some of them in red.
  _ticketQt->SetText(std::to_string(subject.holdings.ticketQt));
  _pointQt->SetText(std::to_string(subject.holdings.pointQt));
  _keyQt->SetText(std::to_string(subject.holdings.keyQt));
  StartFade(Status::Opening);
  // The template decides which parts exist. The love point gauge is handled inside the letter
  // offer, so without `_letterInfo` it is left as the template has it.
  if (_letterInfo) ShowLetterOffer(letterInfo);
  if (RouteWarningText) ShowRouteWarning(decidingRoute);
  // Before `OnOpen`, whose advert offer is a routine and so needs an active object.
  Object().SetActive(true);
  OnOpen(subject);
}

void ConfirmDialogBase::Close() {
  // A repeated call while closing is ignored; otherwise the fade would start over and delay the
  // destruction.
  if (_status != Status::Closing) StartFade(Status::Closing);
}

void ConfirmDialogBase::StartFade(Status status) {
  _status = status;
  _duration = DurationFunction(FadeSeconds);
  _group->SetAlpha(status == Status::Opening ? 0 : 1);
  // Interaction stays off until the opening fade has ended, and for the whole of the closing one.
  _group->SetInteractable(false);
}

void ConfirmDialogBase::Update() {
  // Select is the resting state with no fade to advance.
  if (_status == Status::Select) return;
  _duration.Update(Time::Delta());
  _group->SetAlpha(_status == Status::Opening ? _duration.Value : 1 - _duration.Value);
  if (!_duration.IsFinished()) return;
  // Returns at once, so a closing dialog never falls through to Select and becomes interactive
  // again.
  if (_status == Status::Closing) return Object().Destroy();
  _status = Status::Select;
  _group->SetInteractable(true);
}

void ConfirmDialogBase::ShowLetterOffer(const Option<DialogLetterInfo>& info) {
  if (_lovePointGauge) _lovePointGauge->Object().SetActive(info && info->IsGaugeVisible);
  if (!info) {
    _letterInfo->Object().SetActive(false);
    if (BarPos) BarPos->SetLocalPosition(BarPos->GetLocalPosition() + notLetterBarPos);
    return;
  }
  _letterInfo->ShowLetterPopup(info->RequiredLovePoint, info->Voice);
  if (_lovePointGauge) _lovePointGauge->ShowLovePoint(info->LovePointA, info->LovePointB);
}

void ConfirmDialogBase::ShowRouteWarning(const Option<std::string>& route) {
  // The text is hidden when no route is being decided, and the early return then keeps `*route`
  // from being read empty.
  RouteWarningText->Object().SetActive(route.NonEmpty());
  if (!route) return;
  RouteWarningText->SetText(
      Localize(RouteType::IsRouteA(*route) ? "ROUTE_SELECT_A_WARNING" : "ROUTE_SELECT_B_WARNING"));
}

}  // namespace meridian::story
