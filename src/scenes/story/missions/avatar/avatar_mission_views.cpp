/*
 * Fills the mission's avatar cards, voice balloon and result pictures, and animates them between
 * states. Text is set at once, while pictures load in routines that first wait for the shared
 * Downloader and raise a ready flag when done. A card's Show, Hide and Reset each cancel the moves
 * still running, so the latest call wins, and Reset is the way back from both of the others.
 */
#include "scenes/story/missions/avatar/avatar_mission_views.h"

#include "core/ui_manager/ui_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/story/missions/avatar/avatar_mission_data.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::mission {

MERIDIAN_COMPONENT(CostFrame);
MERIDIAN_COMPONENT(OwnStateView);
MERIDIAN_COMPONENT(AvatarView);
MERIDIAN_COMPONENT(BalloonView);
MERIDIAN_COMPONENT(NormalResultInfo);
MERIDIAN_COMPONENT(PremiumResultInfo);

// Either label may be absent from a layout; the setters then do nothing for it.
void CostFrame::Describe(Schema<CostFrame>& schema) {
  schema.Optional("_goldCostValue", &CostFrame::_goldCostValue);
  schema.Optional("_pointCostValue", &CostFrame::_pointCostValue);
}

void CostFrame::SetGoldPrice(std::int64_t price) {
  if (_goldCostValue) _goldCostValue->SetText(Localize("NUM_GOLD_WITH_UNIT", price));
}

void CostFrame::SetPointPrice(std::int64_t price) {
  if (_pointCostValue) _pointCostValue->SetText(Localize("NUM_MAGICKSTONE_WITH_UNIT", price));
}

void OwnStateView::Describe(Schema<OwnStateView>& schema) {
  schema.Field("_state", &OwnStateView::_state);
}

// Ownership is ignored: an item not worn reads as owned. That text is not seen on an unowned card,
// because SetAvatarOwnState switches this object off.
void OwnStateView::SetOwnState(bool, bool wearing) {
  _state->SetText(Localize(wearing ? "AVATAR_MISSION_WEARING" : "AVATAR_MISSION_OWNED"));
}

void AvatarView::Describe(Schema<AvatarView>& schema) {
  using Self = AvatarView;
  schema.Field("_canvasGroup", &Self::_canvasGroup);
  schema.Field("_charmValue", &Self::_charmValue);
  schema.Field("_costFrame", &Self::_costFrame);
  schema.Field("_ownState", &Self::_ownState);
  schema.Field("_button", &Self::_button);
  schema.Field("_buttonGroup", &Self::_buttonGroup);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_moveTargetY", &Self::_moveTargetY);
  schema.Optional("_downloader", &Self::_downloader);
}

// Records the resting place before any move, as Reset returns to it. The target keeps the x and
// changes only the y: from (120, -40) with _moveTargetY at 60, Show moves the card to (120, 60).
void AvatarView::Awake() {
  _origin = Object().GetAnchoredPosition();
  _direction = {_origin.x, _moveTargetY};
}

// Lowers the ready flag before anything else, so a card set up again does not count as ready on
// the strength of its former picture.
void AvatarView::Setup(const avatar::AvatarItem& avatarItem, bool owned, bool wearing) {
  _isReady = false;
  _costFrame->SetGoldPrice(avatarItem.GoldPrice);
  _costFrame->SetPointPrice(avatarItem.PointPrice);
  _charmValue->SetText(std::to_string(avatarItem.CharmValue));
  SetAvatarOwnState(owned, wearing);
  StartRoutine(LoadPicture(avatarItem.AvatarItemCd));
}

// Takes the code by value because the routine outlives the call that started it, and a reference
// could dangle across the waits.
Routine AvatarView::LoadPicture(std::string code) {
  co_await Until([this] { return _downloader->IsReady(); });
  co_await _downloader->Avatars().LoadSprite(_thumbnail, GetThumbnailPath(code));
  _isReady = true;
}

// Shows either the price or the own state, never both. For the caption, wearing is tested before
// owned, so a worn item gets the confirm text, an owned one the put-on text, and any other the try
// text.
void AvatarView::SetAvatarOwnState(bool owned, bool wearing) {
  _costFrame->Object().SetActive(!owned);
  _ownState->Object().SetActive(owned);
  _ownState->SetOwnState(owned, wearing);
  const char* call = wearing ? "AVATAR_MISSION_CONFIRM_AVATAR"
                     : owned ? "AVATAR_MISSION_PUT_ON"
                             : "AVATAR_MISSION_TRY_AVATAR";
  _button->Object().GetComponentInChildren<Text>(true)->SetText(Localize(call));
}

// A Hide left running would switch the object off when its fade ends, even after a Show or Reset
// had brought the card back.
void AvatarView::CancelMoves() {
  for (const Tween& move : _moves) move.Kill();
  _moves.clear();
}

void AvatarView::Show() {
  CancelMoves();
  Object().SetActive(true);
  // Set outright, since an interrupted Hide may have left the card half faded.
  _canvasGroup->SetAlpha(1);
  // Taps stop at once, though the buttons take the whole transition to fade; only the end of Reset
  // allows them again.
  _buttonGroup->SetInteractable(false);
  _moves.push_back(
      TweenAnchoredPosition(&Object(), _direction, TransitionSeconds).SetEase(Ease::InOutQuad));
  _moves.push_back(TweenAlpha(_buttonGroup, 0, TransitionSeconds).SetEase(Ease::InOutQuad));
}

void AvatarView::Hide() {
  CancelMoves();
  // Out of play at once: a view on its way out takes no taps.
  _buttonGroup->SetInteractable(false);
  // The object goes inactive only when the fade has ended, so the card stays visible until then.
  _moves.push_back(TweenAlpha(_canvasGroup, 0, TransitionSeconds).OnComplete({this, [this] {
                                                                                Object().SetActive(
                                                                                    false);
                                                                              }}));
}

// Works from either state: the object is activated first because a finished Hide left it inactive,
// then place, card and buttons return together.
void AvatarView::Reset() {
  CancelMoves();
  Object().SetActive(true);
  _moves.push_back(
      TweenAnchoredPosition(&Object(), _origin, ResetSeconds).SetEase(Ease::InOutQuad));
  _moves.push_back(TweenAlpha(_canvasGroup, 1, ResetSeconds));
  // Buttons that Show or Hide disabled take taps again only once they have fully faded in.
  _moves.push_back(TweenAlpha(_buttonGroup, 1, ResetSeconds)
                       .SetEase(Ease::InOutQuad)
                       .OnComplete({this, [this] { _buttonGroup->SetInteractable(true); }}));
}

void BalloonView::Describe(Schema<BalloonView>& schema) {
  schema.Field("_serif", &BalloonView::_serif);
}

void BalloonView::SetVoice(Voice voice) {
  // The text is read before the voice is moved into the member; the other order would read a
  // moved-from object.
  _serif->SetText(voice.MessageText);
  _voice = std::move(voice);
}

// Silent until SetVoice has been called.
void BalloonView::PlayVoice() const {
  if (_voice) _voice->Speak();
}

void ResultInfo::Describe(Schema<ResultInfo>& schema) {
  schema.Field("CanvasGroup", &ResultInfo::_canvasGroup);
}

// Alpha drops to 0 before the object is activated, so the picture does not flash at full strength.
// A second call restarts the fade from 0.
void ResultInfo::Show() {
  _fade.Kill();
  _canvasGroup->SetAlpha(0);
  _canvasGroup->Object().SetActive(true);
  _fade = TweenAlpha(_canvasGroup, 1, FadeTime).SetEase(Ease::Linear);
}

void ResultInfo::Hide() {
  // Without this, a fade still running would raise the alpha again after it is set to 0.
  _fade.Kill();
  _canvasGroup->SetAlpha(0);
  _canvasGroup->Object().SetActive(false);
}

void PremiumResultInfo::Describe(Schema<PremiumResultInfo>& schema) {
  schema.Inherit<ResultInfo>();
  schema.Field("_image", &PremiumResultInfo::_image);
  schema.Field("_downloader", &PremiumResultInfo::_downloader);
}

void PremiumResultInfo::Setup(const std::string& missionCode) {
  SetReady(false);
  StartRoutine(LoadPicture(missionCode));
}

// The mission code names the file: "m01" gives "/avatar/premiere/m01.png".
Routine PremiumResultInfo::LoadPicture(std::string missionCode) {
  co_await Until([this] { return _downloader->IsReady(); });
  co_await _downloader->Missions().LoadSprite(_image, "/avatar/premiere/" + missionCode + ".png");
  // Follows the load because the native size is that of the sprite just set; the ready flag goes
  // up last, when the picture has its final size.
  _image->SetNativeSize();
  SetReady(true);
}

}  // namespace meridian::mission
