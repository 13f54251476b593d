/*
 * Shows the letter part of a confirm dialog, plays its voice line and leads to the scenes behind
 * its buttons. `ShowLetterPopup` is the entry point: it fills the texts and keeps the voice, which
 * `PlayVoice` can then repeat at each press. The other handlers switch between the two pages or
 * leave for another scene.
 */
#include "story/content/dialogs/letter_info.h"

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/itembox/itembox_entries.h"
#include "scenes/shop/shop_entries.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::story {

MERIDIAN_COMPONENT(LetterInfo);

void LetterInfo::Describe(Schema<LetterInfo>& schema) {
  schema.Field("_normalInfo", &LetterInfo::_normalInfo);
  schema.Field("_letterInfo", &LetterInfo::_letterInfo);
  schema.Field("_requiredLovePointText", &LetterInfo::_requiredLovePointText);
  schema.Field("_serif", &LetterInfo::_serif);
  schema.Handler("ShowLetterInfo", &LetterInfo::ShowLetterInfo);
  schema.Handler("ShowNormalInfo", &LetterInfo::ShowNormalInfo);
  schema.Handler("PlayVoice", &LetterInfo::PlayVoice);
  schema.Handler("GotoInventory", &LetterInfo::GotoInventory);
  schema.Handler("GotoShop", &LetterInfo::GotoShop);
}

void LetterInfo::ShowLetterPopup(int requiredLovePoint, Option<Voice> voice) {
  _requiredLovePointText->SetText(Localize("REQUIRED_LOVE_POINT_FOR_LETTER", requiredLovePoint));
  _voice = std::move(voice);
  // The line's text is shown only together with a voice; without one its object is hidden and
  // nothing is played.
  _serif->Object().SetActive(_voice.NonEmpty());
  if (_voice) {
    _serif->SetText(_voice->MessageText);
    PlayVoice();
  }
  // Activated last, when the texts are already in place.
  Object().SetActive(true);
}

// This and `ShowNormalInfo` mirror each other, so that only one of the two pages is visible after
// either call.
void LetterInfo::ShowLetterInfo() {
  _normalInfo->SetActive(false);
  _letterInfo->SetActive(true);
}

void LetterInfo::ShowNormalInfo() {
  _letterInfo->SetActive(false);
  _normalInfo->SetActive(true);
}

void LetterInfo::PlayVoice() {
  // Whatever plays on the voice channel is stopped first, so repeated presses restart the line
  // instead of overlapping. This happens even when there is no voice to play.
  GetSound().Stop(SoundChannelKind::Voice);
  if (_voice) _voice->Play();
}

void LetterInfo::GotoInventory() {
  // Input is locked before the scene change, so a further press cannot start another one.
  UIManager::Instance().InputNG();
  ItemBoxEntry::ChangeScene(0);
}

void LetterInfo::GotoShop() {
  UIManager::Instance().InputNG();
  AppSceneManager::Instance().SetSceneHistory("ShopScene");
  ItemShopEntry::ChangeScene();
}

}  // namespace meridian::story
