/*
 * Shows small cards one at a time over the running game. `ModelessController` takes a request from
 * its queue, clones the base card and hands the request over. The clone then runs by itself in one
 * routine, from loading the thumbnail to sliding out, and ends in `Hide` by time, by a button or
 * by a change of scene. The controller learns of the end by polling `IsShow`, destroys the card
 * and goes on to the next.
 */
#include "core/ui_manager/modeless.h"

#include "core/ui_manager/force_notice_modal_controller.h"
#include "foundation/log.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"

namespace meridian {

MERIDIAN_COMPONENT(Modeless);
MERIDIAN_COMPONENT(ModelessController);

void Modeless::Describe(Schema<Modeless>& schema) {
  schema.Field("_tumbnailImage", &Modeless::_tumbnailImage);
  schema.Field("_titleText", &Modeless::_titleText);
  schema.Field("_messageText", &Modeless::_messageText);
  schema.Field("_canvasGroup", &Modeless::_canvasGroup);
  schema.Field("_moveDistance", &Modeless::_moveDistance);
  schema.Field("_moveDuration", &Modeless::_moveDuration);
  schema.Handler("OnCloseButtonPressed", &Modeless::OnCloseButtonPressed);
  schema.Handler("OnTargetButtonPressed", &Modeless::OnTargetButtonPressed);
}

void Modeless::Show(ModelessParam modelessParam) {
  // A call while the card is showing is dropped, together with its request.
  if (std::exchange(_isShow, true)) return;
  _modelessParam = std::move(modelessParam);
  // Lets the card be active while its thumbnail loads without being seen; `Slide` raises the alpha
  // later.
  _canvasGroup->SetAlpha(0);
  Object().SetActive(true);
  StartRoutine(Init());
}

Routine Modeless::Init() {
  co_await LoadThumbnail();
  _tumbnailImage->SetSprite(_modelessParam.Thumbnail);
  _tumbnailImage->SetEnabled(static_cast<bool>(_modelessParam.Thumbnail));
  _titleText->SetText(_modelessParam.Title);
  _messageText->SetText(_modelessParam.Message);

  _modelessParam.OnShowStart();
  // The two slides cancel out: with a distance of 100, a card at y = 0 goes to -100 and then back
  // to 0.
  co_await Slide(-_moveDistance, 1, Ease::OutSine);
  _modelessParam.OnShowEnd();
  co_await Seconds(_modelessParam.ShowTimeSec);
  _modelessParam.OnHideStart();
  co_await Slide(_moveDistance, 0, Ease::InSine);
  Hide();
}

Routine Modeless::LoadThumbnail() {
  const auto package = _modelessParam.packageDataRequest;
  // Without a package, or when it fails to load, the card goes on with the `Thumbnail` it was
  // given, which may be empty.
  if (!package || !co_await LoadPackage({*package})) co_return;
  _modelessParam.Thumbnail = Sprite(co_await package->LoadTexture(_modelessParam.resourcePath));
}

Routine Modeless::Slide(float distance, float alpha, Ease ease) {
  const Vec2 end = Object().GetAnchoredPosition() + Vec2(0, distance);
  TweenAnchoredPosition(Object(), end, _moveDuration).SetEase(ease);
  // Only the fade is awaited. The move beside it has the same duration, so both are over by then.
  co_await TweenAlpha(_canvasGroup, alpha, _moveDuration).SetEase(ease);
}

void Modeless::Hide() {
  // Whichever ending comes first wins; a later one stops here, so `OnHideEnd` runs once for a
  // card.
  if (!std::exchange(_isShow, false)) return;
  Object().SetActive(false);
  // The request is moved out first, so the callback finds the card already hidden and emptied.
  std::exchange(_modelessParam, {}).OnHideEnd();
}

void Modeless::OnCloseButtonPressed() {
  _modelessParam.OnClickClose();
  Hide();
}

void Modeless::OnTargetButtonPressed() {
  // While a web overlay is open the press does nothing, and the card stays.
  if (World::Get().FindObjectOfType<WebOverlay>()) return LogInfo("Cancel Modeless Event");
  _modelessParam.OnClick();
  Hide();
}

void ModelessController::Describe(Schema<ModelessController>& schema) {
  schema.Field("_camera", &ModelessController::_camera);
  schema.Field("_modelessBase", &ModelessController::_modelessBase);
}

void ModelessController::Awake() {
  World::Get().OnActiveSceneChanged.AddListener(this, [this](const std::string&) {
    if (_modeless) _modeless->Hide();
    // The notices still waiting were raised on the screen that went, too.
    for (ModelessParam& waiting : std::exchange(_modelessParamQueue, {})) waiting.OnHideEnd();
  });
}

bool ModelessController::CanRest() {
  // A card that has ended but is not yet destroyed keeps this false, since `Update` must still
  // remove it and look at the queue.
  return _modeless ? _modeless->IsShow() : _modelessParamQueue.empty();
}

void ModelessController::Update() {
  if (_modeless && _modeless->IsShow()) return;
  if (_modeless) std::exchange(_modeless, {})->Object().Destroy();
  // Stays on from one card to the next and goes off when none is waiting.
  _camera->SetActive(!_modelessParamQueue.empty());
  if (_modelessParamQueue.empty()) return;

  const GameObject& base = _modelessBase->Object();
  _modeless = base.Clone(base.GetParent())->GetComponent<Modeless>();
  ModelessParam next = std::move(_modelessParamQueue.front());
  _modelessParamQueue.pop_front();
  _modeless->Show(std::move(next));
}

}  // namespace meridian
