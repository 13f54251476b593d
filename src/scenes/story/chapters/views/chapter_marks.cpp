/*
 * Turns one chapter's status into what the small marks on its row show: a reading gauge, a mission
 * icon, a letter icon and a point-of-view button. The four components share no state and don't
 * call each other. The icon and button setters switch their objects off as well as on, so they can
 * be called again for another chapter without a reset. Presses are not handled here; the code only
 * shows, hides, enables or tints the buttons.
 */
#include "scenes/story/chapters/views/chapter_marks.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(Gauge);
MERIDIAN_COMPONENT(MissionIcon);
MERIDIAN_COMPONENT(LetterIcon);
MERIDIAN_COMPONENT(PovButton);

void Gauge::Describe(Schema<Gauge>& schema) {
  schema.Field("_bar", &Gauge::_bar);
  schema.Field("_progress", &Gauge::_progress);
}

void Gauge::SetCurrentPosition(int progression) {
  // With no pictures the clamp below would get an upper bound of -1, under its lower bound, which
  // std::clamp does not allow, and there would be nothing to index.
  if (_progress.empty()) return;
  if (progression < 0) LogWarning("A chapter's progression is {}", progression);
  // With five pictures the valid steps are 0 to 4, so 7 shows the last one and -2 shows the first,
  // after the warning. The cast keeps the clamp in int, where a negative step stays negative.
  _bar->SetSprite(_progress[std::clamp(progression, 0, static_cast<int>(_progress.size()) - 1)]);
}

void Gauge::SetCurrentPosition(const UserChapterStatus& status) {
  SetCurrentPosition(status.Progression);
}

void MissionIcon::MissionIconSprite::Describe(Schema<MissionIconSprite>& schema) {
  // The type is described as text and converted in both directions by the mission model.
  // SetMission reads the mission's own type with the same TypeFromString, so the two can be
  // compared.
  schema.Property(
      "Type",
      [](const MissionIconSprite& self) { return models::Mission::StringFromType(self.Type); },
      [](MissionIconSprite& self, const std::string& kind) {
        self.Type = models::Mission::TypeFromString(kind);
      });
  schema.Field("Exists", &MissionIconSprite::Exists);
}

void MissionIcon::Describe(Schema<MissionIcon>& schema) {
  schema.Field("_icon", &MissionIcon::_icon);
  schema.Field("_clearMark", &MissionIcon::_clearMark);
  schema.Field("_premiumStoryButton", &MissionIcon::_premiumStoryButton);
  schema.Field("_normalStory", &MissionIcon::_normalStory);
  schema.Field("_occurredMark", &MissionIcon::_occurredMark);
  schema.Field("_sprites", &MissionIcon::_sprites);
}

// A visible avatar mission that is active but not cleared shows the icon with the occurred mark.
// Once it is cleared, the icon and both its marks go off and one of the two story objects takes
// their place. A cleared parameter mission keeps the icon and adds the clear mark. For a hidden
// mission, or one of another type, all five objects are off.
void MissionIcon::SetMission(const UserChapterStatus& status) {
  const MissionType type = models::Mission::TypeFromString(status.Mission().type);
  const bool exists = status.Mission().IsVisible() &&
                      (type == MissionType::Avatar || type == MissionType::Parameter);
  const bool isCleared = status.MissionStatus().NonEmpty();
  const bool showsStory = exists && isCleared && type == MissionType::Avatar;
  const bool showsIcon = exists && !showsStory;

  _premiumStoryButton->SetActive(showsStory && status.IsPremiumStoryAvailable);
  _normalStory->SetActive(showsStory && !status.IsPremiumStoryAvailable);
  _icon->Object().SetActive(showsIcon);
  _clearMark->SetActive(showsIcon && isCleared);
  _occurredMark->SetActive(showsIcon && !isCleared && status.IsMissionActive);
  // The first entry of the type wins. If there is none, the icon keeps the sprite it had.
  const auto sprite = std::ranges::find(_sprites, type, &MissionIconSprite::Type);
  if (sprite != _sprites.end()) _icon->SetSprite(sprite->Exists);
}

void LetterIcon::Describe(Schema<LetterIcon>& schema) {
  schema.Field("_noLetter", &LetterIcon::_noLetter);
  schema.Field("_inactive", &LetterIcon::_inactive);
  schema.Field("_unacquired", &LetterIcon::_unacquired);
  schema.Field("_button", &LetterIcon::_button);
}

// Locked is the one status that shows two objects, the inactive mark with the unacquired mark on
// it. Both readable statuses show the button.
void LetterIcon::SetLetter(LetterStatus status) {
  using enum LetterStatus;
  _button->SetActive(status == Readable || status == ReadableByPastReceived);
  _noLetter->SetActive(status == None);
  _inactive->SetActive(status == Inactive || status == Locked);
  _unacquired->SetActive(status == Locked);
}

void PovButton::Describe(Schema<PovButton>& schema) {
  schema.Field("_button", &PovButton::_button);
  schema.Field("_releaseCondition", &PovButton::_releaseCondition);
  schema.Field("_locked", &PovButton::_locked);
  schema.Field("_canBuy", &PovButton::_canBuy);
  schema.Field("_brightnessOnCover", &PovButton::_brightnessOnCover);
}

void PovButton::SetState(PovStatus status) {
  using enum PovStatus;
  const bool isOnCover = status == ReadableByPastPurchasement;
  const float brightness = isOnCover ? _brightnessOnCover : 1;
  _button->Object().SetActive(status != None);
  // A locked button stays visible but can't be pressed, while CanBuy can be pressed because the
  // press leads to the purchase.
  _button->SetInteractable(status == CanBuy || status == Readable || isOnCover);
  _button->GetImage()->SetColor({brightness, brightness, brightness, 1});

  _releaseCondition->Object().SetActive(status == Locked || status == CanBuy);
  // The locked sprite is also set for statuses that show no condition, which does no harm because
  // the object is off by then.
  _releaseCondition->SetSprite(status == CanBuy ? _canBuy : _locked);
  // The native size comes from the current sprite, so this has to follow SetSprite; the two
  // pictures may differ in size.
  _releaseCondition->SetNativeSize();
}

}  // namespace meridian::story
