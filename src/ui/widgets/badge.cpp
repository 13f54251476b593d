/*
 * Shows a text on a background image, both of which can be preset in fields that Start applies, or
 * changed later by the setters.
 */
#include "ui/widgets/badge.h"

#include "platform/text/text.h"
#include "ui/widgets/image_look.h"

namespace meridian {

MERIDIAN_COMPONENT(Badge);

void Badge::Describe(Schema<Badge>& schema) {
  schema.Element();
  schema.Field("badgeBackgroundImage", &Badge::_badgeBackgroundImage);
  schema.Optional("setBadgeBackgroundImage", &Badge::_setBadgeBackgroundImage);
  schema.Field("badgeText", &Badge::_badgeText);
  schema.Field("_text", &Badge::_text);
}

Routine Badge::Start() {
  if (_setBadgeBackgroundImage) SetImage(_setBadgeBackgroundImage);
  // Goes straight to the text object, since SetText would raise the visibility flag.
  _badgeText->SetText(_text);
  co_return;
}

void Badge::SetVisibility(bool visible) {
  _visibility = visible;
  Object().SetActive(visible);
}

void Badge::SetText(std::string text) {
  _visibility = true;
  _text = std::move(text);
  _badgeText->SetText(_text);
}

void Badge::SetImage(Ref<Image> image) {
  _setBadgeBackgroundImage = image;
  CopyLook(*image, *_badgeBackgroundImage);
}

void Badge::Reset() {
  SetText("");
  // Cleared last, because SetText has just raised it; the object's active state stays as it was.
  _visibility = false;
}

}  // namespace meridian
