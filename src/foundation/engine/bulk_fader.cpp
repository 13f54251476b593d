/*
 * Drives a fade by narrowing the range in which each element's opacity may lie. `StartFade` sets a
 * lower and an upper curve and restarts the timer, and `Update` applies both curves each frame
 * until the timer is finished.
 */
#include "foundation/engine/bulk_fader.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(BulkFader);

void BulkFader::Describe(Schema<BulkFader>& schema) {
  schema.Field("GroupId", &BulkFader::GroupId);
  schema.Field("Buttons", &BulkFader::Buttons);
  schema.Field("Images", &BulkFader::Images);
  schema.Field("Texts", &BulkFader::Texts);
  schema.Field("Duration", &BulkFader::Duration);
  schema.Handler("StartFadeIn", &BulkFader::StartFadeIn);
  schema.Handler("StartFadeOut", &BulkFader::StartFadeOut);
}

void BulkFader::SetOpacity(float lower, float upper) {
  const auto clamp = [=](Ref<Graphic> graphic) {
    // With a lower bound of 0.4, an alpha of 0.2 rises to 0.4 while 0.7 stays. Empty references in
    // the lists are skipped.
    if (graphic) graphic->SetAlpha(std::min(std::max(graphic->GetAlpha(), lower), upper));
  };
  for (const Ref<Button>& button : Buttons) {
    const Ref<Image> image = button ? button->GetImage() : nullptr;
    if (!image) continue;
    clamp(image);
    if (const auto label = button->Object().GetComponentInChildren<Text>()) {
      label->SetAlpha(image->GetAlpha());
    }
  }
  std::ranges::for_each(Images, clamp);
  std::ranges::for_each(Texts, clamp);
}

void BulkFader::StartFade(IEasingMap lower, IEasingMap upper) {
  _duration = DurationFunction(Duration);
  _lower = std::move(lower);
  _upper = std::move(upper);
}

void BulkFader::Update() {
  // The test comes before the timer's step, so the frame that finishes the fade still applies the
  // curves at 1.
  if (!IsBusy()) return;
  _duration.Update(Time::Delta());
  SetOpacity(_lower.Map(_duration.Value), _upper.Map(_duration.Value));
}

}  // namespace meridian
