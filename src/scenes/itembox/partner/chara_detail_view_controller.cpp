/*
 * Shows one keeper per carousel page and keeps the buttons, the voice and the dialogs in step with
 * the page in front. OnShowPage sets _activeCharaModel, which the button handlers read, so a page
 * has to be shown before they are used. Voice samples run through the single routine _voice, and
 * dialogs that need a late picture through _opening, so neither can pile up. SetData has to come
 * before ShowCharaDetail.
 */
#include "scenes/itembox/partner/chara_detail_view_controller.h"

#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/itembox/partner/change_partner_modals.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/pictures.h"

namespace meridian::partner {

// Fills a page from its keeper. The visual is dereferenced directly, which is why the scene calls
// SetData only after loading the visuals of the whole list.
class CharaDetailGridViewCell : public GridViewCell<CharaPtr> {
 public:
  static void Describe(Schema<CharaDetailGridViewCell>& schema) {
    schema.Inherit<GridViewCellBase>();
    schema.Field("_visual", &CharaDetailGridViewCell::_visual);
    schema.Field("_name", &CharaDetailGridViewCell::_name);
    schema.Field("_attribute", &CharaDetailGridViewCell::_attribute);
    schema.Field("_description", &CharaDetailGridViewCell::_description);
  }

  void UpdateContent(const CharaPtr& chara) override {
    Object().SetName("Detail_" + chara->charaCode);
    SetPicture(_visual, *chara->TextureVisual);
    _name->SetText(chara->charaFullname);
    _attribute->SetText(chara->attribute);
    _description->SetText(chara->description);
  }

 private:
  Ref<Image> _visual;
  Ref<Text> _name;
  Ref<Text> _attribute;
  Ref<Text> _description;
};

MERIDIAN_COMPONENT(CharaDetailGridViewCell);
MERIDIAN_COMPONENT(CharaDetailViewController);

void CharaDetailViewController::Describe(Schema<CharaDetailViewController>& schema) {
  using Self = CharaDetailViewController;
  CarouselPages::Describe(schema);
  schema.Field("hiddenObject", &Self::_hiddenObject);
  schema.Field("changeCharaButton", &Self::_changeCharaButton);
  schema.Field("selectedButton", &Self::_selectedButton);
  schema.Field("preparingButton", &Self::_preparingButton);
  schema.Field("outlineButton", &Self::_outlineButton);
  schema.Field("peepingButton", &Self::_peepingButton);
  schema.Field("outlineModal", &Self::_outlineModal);
  schema.Field("confirmModal", &Self::_confirmModal);
  schema.Field("attentionModal", &Self::_attentionModal);
  schema.Field("completeModal", &Self::_completeModal);
  schema.Field("tutorialCompleteModal", &Self::_tutorialCompleteModal);
  schema.Field("_changePartnerController", &Self::_changePartnerController);
  schema.Handler("OnTouchEndVoiceIcon", &Self::PlayVoice);
  schema.Handler("OnTouchEndOutlineButton", &Self::OnTouchEndOutlineButton);
  schema.Handler("OnReadOutlineStoryButton", &Self::OnReadOutlineStoryButton);
  schema.Handler("OnTouchEndConfirmButton", &Self::OnTouchEndConfirmButton);
}

void CharaDetailViewController::SetData(std::vector<CharaPtr> charas, bool isInTutorial) {
  _isInTutorial = isInTutorial;
  SetPages(std::move(charas));
  // StartShowCharaDetail waits for the data, so this is set after the pages are in place.
  _isSetData = true;
}

void CharaDetailViewController::ShowCharaDetail(int dataIndex) { JumpTo(dataIndex); }

void CharaDetailViewController::OnLeavePage() { _hiddenObject->SetActive(false); }

void CharaDetailViewController::OnShowPage(const CharaPtr& page, bool hasTurned) {
  _activeCharaModel = page;
  const Chara& chara = *_activeCharaModel;
  _outlineButton->SetInteractable(chara.isStoryRelease);
  _peepingButton->SetInteractable(chara.isStoryRelease);
  _changeCharaButton->GetComponent<Image>()->SetSprite(*chara.TextureButton);
  // Exactly one of these three buttons is visible. An unreleased keeper shows the preparing button
  // even if he is selected; a released one shows the selected button if he is the partner and the
  // change button if not.
  _preparingButton->Object().SetActive(!chara.isStoryRelease);
  _changeCharaButton->Object().SetActive(chara.isStoryRelease && !chara.isSelected);
  _selectedButton->Object().SetActive(chara.isStoryRelease && chara.isSelected);
  _hiddenObject->SetActive(true);
  // A page shown without a turn stays silent here, because StartShowCharaDetail plays the first
  // sample itself.
  if (hasTurned) PlayVoice(0);
}

void CharaDetailViewController::PlayVoice(int index) {
  const std::vector<JsonObject>& voices = _activeCharaModel->voiceList;
  // With 3 samples, 0 to 2 are valid. An empty list turns even index 0 away, leaving the sample
  // before it undisturbed.
  if (index < 0 || index >= std::ssize(voices)) {
    return LogWarning("Keeper {} has no voice sample {}", _activeCharaModel->charaCode, index);
  }
  // Drops a sample still waiting in StartVoice, so quick taps do not play one after another.
  _voice.Stop();
  _voice = StartRoutine(StartVoice(voices[index]));
}

/// He lets the click of the tap die away first.
Routine CharaDetailViewController::StartVoice(JsonObject voice) {
  // A click started by this same tap may not count as playing yet, so the check begins one frame
  // later.
  co_await NextFrame();
  co_await While([] { return GetSound().IsPlaying(SoundChannelKind::Se); });
  PlayCharaVoice(voice);
}

void CharaDetailViewController::OnTouchEndOutlineButton() {
  const CharaPtr chara = _activeCharaModel;
  OpenWhenLoaded(chara->TextureOutline, [this, chara] {
    _outlineModal->Init(*chara);
    ForemostCanvasController::Instance()->ShowModal(_outlineModal);
  });
}

void CharaDetailViewController::OnReadOutlineStoryButton() {
  const std::string ticketCode = _activeCharaModel->peepingInfo.GetAsString("ticket_cd");
  if (ticketCode.empty()) return;
  // The index lets the scene reopen on this keeper after the story.
  _changePartnerController->ReadOutlineStory(ticketCode, GetActiveDataIndex());
}

// Opens at once if the picture is there, otherwise as soon as it arrives. While one dialog is
// waiting, further requests are dropped, even for a picture already loaded.
void CharaDetailViewController::OpenWhenLoaded(const Chara::Picture& picture,
                                               std::function<void()> open) {
  if (_opening.IsRunning()) return;
  if (picture) return open();
  // The routine keeps the picture's address, not a copy, since it has to see the later assignment.
  // The address stays valid because the callers' lambdas hold the keeper's shared pointer and are
  // moved into the routine.
  _opening = StartRoutine(AwaitPicture(&picture, std::move(open)));
}

Routine CharaDetailViewController::AwaitPicture(const Chara::Picture* picture,
                                                std::function<void()> open) {
  UIManager::Instance().ShowLoadingDisplay();
  co_await Until([picture] { return picture->has_value(); });
  // Opens before the loading display goes, so the bare page does not show in between.
  open();
  UIManager::Instance().CloseLoadingDisplay();
}

}  // namespace meridian::partner
