/*
 * Draws one page of the download screen and animates its fades and its press effect. DownloadPages
 * fills the panel with pictures, then starts a fade with SetFadeMode, which Update carries on
 * frame by frame until it ends itself. The press effect is a separate tween on the scale, so it
 * can run during a fade.
 */
#include "core/download/down_load_partner_image_control.h"

#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

// The fade advances per frame and not per second: ten updates complete it at whatever rate they
// come.
constexpr float kFadePerFrame = 0.1f;
constexpr float kScaleSeconds = 0.1f;

}  // namespace

MERIDIAN_COMPONENT(DownLoadPartnerImageControl);

void DownLoadPartnerImageControl::Describe(Schema<DownLoadPartnerImageControl>& schema) {
  using Self = DownLoadPartnerImageControl;
  schema.Field("isCharaAction", &Self::_isCharaAction);
  schema.Field("fixSmallScale", &Self::_fixSmallScale);
  schema.Optional("charaRectTransform", &Self::_charaRectTransform);
  schema.Field("_charaImages", &Self::_charaImages);
  schema.Field("charaImage", &Self::_charaImage);
  schema.Field("introduceImage", &Self::_introduceImage);
  schema.Field("introduceImageBG", &Self::_introduceImageBG);
  schema.Field("introduceImageBGLine", &Self::_introduceImageBGLine);
}

void DownLoadPartnerImageControl::SetFadeMode(FadeMode mode) {
  // Progress restarts with each call, so a fade that interrupts another begins at its own first
  // step.
  _alphaTime = 0;
  _fadeMode = mode;
}

void DownLoadPartnerImageControl::Update() {
  if (_fadeMode == FadeMode::None) return;
  _alphaTime += kFadePerFrame;
  // The keeper is the first to come and the last to go.
  const float shown = _fadeMode == FadeMode::FadeIn ? _alphaTime : 1 - _alphaTime;
  // Each part takes one half of the fade. Fading in, at 0.5 the keeper is fully shown and the
  // introduction still at 0; at 0.75 the introduction has reached 0.5. Fading out runs the same
  // values backwards.
  _charaImage->SetAlpha(Clamp01(2 * shown));
  _charaImages->SetAlpha(Clamp01(2 * shown - 1));
  _introduceImage->SetAlpha(_charaImages->GetAlpha());
  if (_alphaTime >= 1) SetFadeMode(FadeMode::None);
}

void DownLoadPartnerImageControl::SetPushed(bool isPushed) {
  if (!_isCharaAction || !_charaRectTransform) return;
  const float scale = isPushed ? _fixSmallScale : 1;
  // The old tween must stop first, or a quick press and release would leave two tweens pulling the
  // scale to different targets.
  _scaling.Kill();
  _scaling = TweenScale(_charaRectTransform, {scale, scale, 1}, kScaleSeconds);
}

void DownLoadPartnerImageControl::SetCharaTexture(const Sprite& picture) {
  SetPicture(_charaImage, picture);
}

void DownLoadPartnerImageControl::SetCharaIntroduce(const Sprite& picture,
                                                    std::string_view colorCode) {
  SetPicture(_introduceImage, picture);
  // The colour is parsed only for a page that has a picture. A missing picture and a code that
  // cannot be parsed both leave it unset, which hides the backing and its line together.
  const auto color = picture ? ParseColor(colorCode) : std::nullopt;
  if (color) _introduceImageBG->SetColor(*color);
  _introduceImageBG->Object().SetActive(color.has_value());
  _introduceImageBGLine->Object().SetActive(color.has_value());
}

}  // namespace meridian
