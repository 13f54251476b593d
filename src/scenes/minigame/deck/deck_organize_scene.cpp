/*
 * Draws the parts of the deck screen: the small card, the paged list, the slot panels, the charm
 * figures and the dialogs. The screen's controller pushes a user, a deck type and pictures into
 * them through SetData, SetCard or Init, and they send back a card code through a callback. A tap
 * on a card in the list goes from the cell to the list and from there to the controller; the
 * confirm dialog returns its code in the same way. Nothing here changes a deck: the classes read
 * the user's slots and report choices.
 */
#include "scenes/minigame/deck/deck_organize_scene.h"

#include "core/screen.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/chara_picker_controller.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"

namespace meridian::deck {
namespace {

using SelectState = DeckOrganizeConfig::SelectState;

// Groups the digits by thousands: 12345 becomes "12,345", and 0 stays "0".
std::string Number(int64_t value) { return Format("{0:#,0}", value); }

void ShowCard(Ref<Image> image, const Card& card, const PackageTextureCard& pictures) {
  // The empty card clears the picture, so a control that is used again doesn't keep the last
  // card's face.
  if (card.IsEmptyCard()) return SetPicture(image, {});
  LoadPicture(image, pictures, "thumbnail/" + card.CardCode + ".png");
}

// For references that Describe declares optional, which may be unset.
void SetActiveIf(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The small card.

void OGSelectCharaSmallControl::Describe(Schema<OGSelectCharaSmallControl>& schema) {
  using Self = OGSelectCharaSmallControl;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_charaImage", &Self::_charaImage);
  // The optional parts may be missing from a layout, so the code tests them before use.
  schema.Optional("_voiceIcon", &Self::_voiceIcon);
  schema.Field("_charmPoint", &Self::_charmPoint);
  schema.Optional("_gainScenarioImage", &Self::_gainScenarioImage);
  schema.Optional("_gainCollectImage", &Self::_gainCollectImage);
  schema.Handler("OnClickCard", &Self::OnClickCard);
  schema.Handler("CallVoice", &Self::CallVoice);
}

// Fills the control for one card and can be called again for another. With isPlayableVoice the
// keeper's line plays at once, if the card has one.
void OGSelectCharaSmallControl::Init(const CardPtr& card, DeckType deckType, bool isPlayableVoice,
                                     const PackageTextureCard& pictures) {
  ShowCard(_charaImage, *card, pictures);
  _charmPoint->SetText(Number(card->Parameter));
  // Each bonus mark belongs to one deck: the scenario mark to the event deck, the collect mark to
  // the normal one. A card flagged for both shows one mark at a time.
  SetActiveIf(_gainScenarioImage, card->IsGainScenarioEvent && deckType == DeckType::Event);
  SetActiveIf(_gainCollectImage, card->IsGainCollectEvent && deckType == DeckType::Normal);
  // Cleared first, so that a control that is filled again can't play the line of its earlier card.
  _voiceSheetAndCue.clear();
  if (isPlayableVoice && _voiceIcon) {
    _voiceIcon->SetActive(false);
    _voiceTagName = DeckOrganizeConfig::DeckVoice(card->CharaCode);
    // The line needs a rarity of at least 1 and a keeper from 1 to 12. Keeper "3" gives the cue
    // "3129", played as "VOICE_MINIGAME/3129".
    if (card->Rarity >= DeckOrganizeConfig::PlayVoiceMinRarity && !_voiceTagName.empty()) {
      _voiceIcon->SetActive(true);
      _voiceSheetAndCue = std::string(DeckOrganizeConfig::DeckVoiceSheet) + "/" + _voiceTagName;
      // CallVoice returns early without a cue or with the icon off, so both are set before it.
      CallVoice();
    }
  } else {
    SetActiveIf(_voiceIcon, false);
  }
  _cardCode = card->CardCode;
}

// A cell in the list gets its card alone and takes the deck type and the pictures from the list
// above it. Its voice is off, so scrolling plays nothing.
void OGSelectCharaSmallControl::UpdateContent(const CardPtr& card) {
  const auto list = Object().GetComponentInParent<OGSelectStatusController>();
  Init(card, list->GetDeckType(), false, list->GetPictures());
  Object().SetName("SelectChara");
}

void OGSelectCharaSmallControl::SetCallback(Callback<const std::string&> callback) {
  // The first callback stays; later calls are ignored.
  if (_callback) return;
  _callback = std::move(callback);
}

void OGSelectCharaSmallControl::OnClickCard() {
  // Inside the list the tap goes to the list, which plays the sound and passes the code on. The
  // control's own callback is for use outside a list.
  if (const auto list = Object().GetComponentInParent<OGSelectStatusController>()) {
    return list->OnCardTapped(_cardCode);
  }
  if (_callback) _callback(_cardCode);
}

void OGSelectCharaSmallControl::CallVoice() {
  if (_voiceSheetAndCue.empty() || !_voiceIcon || !_voiceIcon->IsActive()) return;
  // The running line is stopped and the old listener dropped before the new one is added, so
  // repeated taps don't pile up listeners. Listening starts before Play, so the end can't be
  // missed.
  GetSound().Stop(SoundChannelKind::Voice, true);
  _voiceListener.Dispose();
  _voiceListener =
      GetSound().CompletionDelegate.AddListener(this, &OGSelectCharaSmallControl::OnVoiceEnd);
  GetSound().Play(SoundChannelKind::Voice, _voiceSheetAndCue);
}

void OGSelectCharaSmallControl::OnVoiceEnd(const std::string& cue) {
  // The cue is compared without the sheet's name. The end of another cue leaves the listener in
  // place.
  if (cue == _voiceTagName) _voiceListener.Dispose();
}

// The list.

void OGSelectStatusController::Describe(Schema<OGSelectStatusController>& schema) {
  schema.Inherit<PagedGridViewBase>();
  schema.Field("sortText", &OGSelectStatusController::sortText);
  schema.Field("filterText", &OGSelectStatusController::filterText);
  schema.Handler("OnClickSortButton", &OGSelectStatusController::OnClickSortButton);
  schema.Handler("OnFilterButton", &OGSelectStatusController::OnFilterButton);
}

/// A refresh keeps the page, clamped, and goes back to every keeper and the first order.
void OGSelectStatusController::SetData(const User& user, DeckType deckType,
                                       const std::vector<Chara>& charaList,
                                       const PackageTextureCard& pictures,
                                       Callback<const std::string&> onCard) {
  // A pointer, not a copy: the user must outlive its use here, and later filtering sees the slots
  // as they are then.
  _user = &user;
  _deckType = deckType;
  _charaList = charaList;
  _pictures = pictures;
  _onCard = std::move(onCard);
  _filterValue = "0";
  filterText->SetText(Localize("FILTER_ALL"));
  // The index and the label must agree: 0 is the first entry of SortCategory and the first mode of
  // GetSortOrder.
  _sortIndex = 0;
  sortText->SetText(Localize(DeckOrganizeConfig::SortCategory[0]));
  ApplyFilterAndSort();
}

// Rebuilds the items from the user's unset cards, so a narrower filter can be widened again.
// Before the first SetData there is no user and nothing happens.
void OGSelectStatusController::ApplyFilterAndSort() {
  if (!_user) return;
  List().SetItems(_user->FilterAndSortCardList(_deckType, _filterValue, _sortIndex));
  Show();
}

void OGSelectStatusController::OnCardTapped(const std::string& code) {
  GetSound().Play(SoundChannelKind::Se, "BUILDIN_SE/2001");
  if (_onCard) _onCard(code);
}

void OGSelectStatusController::OnClickSortButton() {
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  std::vector<std::string> labels;
  // The labels keep the order of SortCategory, because the picker's index is used as the sort
  // mode.
  for (const char* key : DeckOrganizeConfig::SortCategory) labels.push_back(Localize(key));
  picker->SetData(labels);
  picker->OnSelectedToggleExclusion(_sortIndex);
  picker->OnClickSelect.AddListener(this, &OGSelectStatusController::OnSelectSortCategory);
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show();
}

void OGSelectStatusController::OnSelectSortCategory(int index, const std::string& selectedValue) {
  // An index outside the labels changes neither the mode nor the text.
  if (index < 0 || index >= std::ssize(DeckOrganizeConfig::SortCategory)) return;
  _sortIndex = index;
  sortText->SetText(selectedValue);
  ApplyFilterAndSort();
}

void OGSelectStatusController::OnFilterButton() {
  if (!_user) return;
  std::vector<std::string> enabled;
  // Offers the keepers that have a card to pick, once each, whatever filter is set now. Unset
  // cards of the keepers 3, 1 and 3 give "3", "1" and then "0", which stands for everyone.
  for (const CardPtr& card : _user->GetUnsetCardList(_deckType)) {
    if (std::ranges::count(enabled, card->CharaCode) == 0) enabled.push_back(card->CharaCode);
  }
  enabled.push_back("0");
  const auto picker = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
  picker->OnClickSelect.AddListener(this, &OGSelectStatusController::FilterCallback);
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show(this, enabled, _filterValue, false);
}

void OGSelectStatusController::FilterCallback(const std::string& selectedCharaCd) {
  _filterValue = selectedCharaCd;
  std::string label = Localize("FILTER_ALL");
  if (selectedCharaCd != "0") {
    const auto chara = std::ranges::find(_charaList, selectedCharaCd, &Chara::CharaCode);
    // A keeper without a master row is still filtered by; the label then shows the bare code.
    if (chara == _charaList.end()) {
      LogWarning("chara/mst has no keeper {}", selectedCharaCd);
      label = selectedCharaCd;
    } else {
      label = chara->CharaName;
    }
  }
  filterText->SetText(label);
  ApplyFilterAndSort();
}

// The panels.

void OGPartnerController::Describe(Schema<OGPartnerController>& schema) {
  using Self = OGPartnerController;
  schema.Field("partnerType", &Self::partnerType);
  schema.Field("_changeOtherSideText", &Self::_changeOtherSideText);
  schema.Field("_partnerAreaObjest", &Self::_partnerAreaObjest);
  schema.Field("_partnerImage", &Self::_partnerImage);
  schema.Optional("_gainBonusScenarioEventImage", &Self::_gainBonusScenarioEventImage);
  schema.Optional("_gainBonusCollectEventImage", &Self::_gainBonusCollectEventImage);
  schema.Field("_statusAreaObjest", &Self::_statusAreaObjest);
  schema.Field("_charmText", &Self::_charmText);
  schema.Optional("_setCardObjects", &Self::_setCardObjects);
  schema.Optional("_unsetCardObjects", &Self::_unsetCardObjects);
  schema.Field("_otherSideControlObject", &Self::_otherSideControlObject);
  schema.Optional("_removeCharaButton", &Self::_removeCharaButton);
}

Routine OGPartnerController::Start() {
  // A type other than Main gets the sub-partner's text.
  const bool isMain = partnerType == DeckOrganizeConfig::PartnerType::Main;
  _changeOtherSideText->SetText(Localize(isMain ? "DECK_CHANGE_TO_MAIN" : "DECK_CHANGE_TO_SUB"));
  co_return;
}

// Shows a slot's card, or its unset look for the empty card.
void OGPartnerController::SetCard(const CardPtr& card, DeckType deckType,
                                  const PackageTextureCard& pictures) {
  _charmText->SetText(Number(card->Parameter));
  SetActiveIf(_gainBonusScenarioEventImage,
              card->IsGainScenarioEvent && deckType == DeckType::Event);
  SetActiveIf(_gainBonusCollectEventImage,
              card->IsGainCollectEvent && deckType == DeckType::Normal);
  // The old picture isn't cleared for the empty card; the two lists of objects below switch the
  // panel's look instead.
  if (!card->IsEmptyCard()) ShowCard(_partnerImage, *card, pictures);
  for (const auto& object : _setCardObjects) object->SetActive(!card->IsEmptyCard());
  for (const auto& object : _unsetCardObjects) object->SetActive(card->IsEmptyCard());
}

// Undoes DispOtherSideControl: the card and its status show, or the control does, but not both.
void OGPartnerController::DispCard() {
  _otherSideControlObject->SetActive(false);
  _partnerAreaObjest->SetActive(true);
  _statusAreaObjest->SetActive(true);
}

/// The remove button is there only while the other slot holds a card.
void OGPartnerController::DispOtherSideControl(bool isEmptyOtherSideCard) {
  SetActiveIf(_removeCharaButton, !isEmptyOtherSideCard);
  _otherSideControlObject->SetActive(true);
  _partnerAreaObjest->SetActive(false);
  _statusAreaObjest->SetActive(false);
}

void OGCharmStatusController::Describe(Schema<OGCharmStatusController>& schema) {
  using Self = OGCharmStatusController;
  schema.Field("myCharmText", &Self::myCharmText);
  schema.Field("mainPartnerCharmText", &Self::mainPartnerCharmText);
  schema.Field("subPartnerCharmText", &Self::subPartnerCharmText);
  schema.Field("totalCharmText", &Self::totalCharmText);
}

void OGCharmStatusController::SetData(const User& user, DeckType deckType) {
  myCharmText->SetText(Number(user.Parameter()));
  mainPartnerCharmText->SetText(Number(user.GetPartnerCard(deckType)->Parameter));
  subPartnerCharmText->SetText(Number(user.GetSubPartnerCard(deckType)->Parameter));
  // The total comes from User, so it is the sum of the three figures above: 1000, 300 and 200 give
  // 1,500.
  totalCharmText->SetText(Number(user.TotalParameter(deckType)));
}

// The dialogs.

void OGSelectConfirmModalController::Describe(Schema<OGSelectConfirmModalController>& schema) {
  using Self = OGSelectConfirmModalController;
  schema.Inherit<Modal>();
  schema.Field("beforeCharaControl", &Self::beforeCharaControl);
  schema.Field("afterCharaControl", &Self::afterCharaControl);
  schema.Field("beforeCharmText", &Self::beforeCharmText);
  schema.Field("afterCharmText", &Self::afterCharmText);
  schema.Field("announceText", &Self::announceText);
  schema.Field("confirmButtonText", &Self::confirmButtonText);
  schema.Field("_statusPanel", &Self::_statusPanel);
  schema.Field("_changeImage", &Self::_changeImage);
  schema.Field("_replaceImage", &Self::_replaceImage);
  schema.Handler("OnConfirmButton", &Self::OnConfirmButton);
}

// Sets up one dialog for four questions: remove, set, change or swap. The cards decide first and
// the slot being edited second.
void OGSelectConfirmModalController::Init(const User& user, const CardPtr& leftCard,
                                          const CardPtr& rightCard, Callback<const std::string&> cb,
                                          SelectState selectType, DeckType deckType,
                                          const PackageTextureCard& pictures) {
  beforeCharaControl->Init(leftCard, deckType, false, pictures);
  afterCharaControl->Init(rightCard, deckType, false, pictures);
  _callback = std::move(cb);
  // The right card's code is the answer: empty for a removal, and of no account for a swap.
  _cardCode = rightCard->CardCode;

  const bool isPartner = selectType == SelectState::Partner;
  std::string title = "CHANGE_CONFIRM";
  std::string announce = "CONFIRM_REPLACE_PARTNER";
  std::string button = "CHANGE";
  // An empty right card is tested first, so it means a removal even when the left one is empty
  // too. With both cards there and no slot being edited, the swap's texts from above stay.
  if (rightCard->IsEmptyCard()) {
    title = "REMOVE_CONFIRM";
    announce = isPartner ? "CONFIRM_REMOVE_MAIN_PARTNER" : "CONFIRM_REMOVE_SUB_PARTNER";
    button = "TO_REMOVE";
  } else if (leftCard->IsEmptyCard()) {
    title = "SETTING_CONFIRM";
    announce = isPartner ? "CONFIRM_SETTING_MAIN_PARTNER" : "CONFIRM_SETTING_SUB_PARTNER";
    button = "SET";
  } else if (selectType != SelectState::None) {
    announce = isPartner ? "CONFIRM_CHANGE_MAIN_PARTNER" : "CONFIRM_CHANGE_SUB_PARTNER";
  }
  const bool bothShown = !rightCard->IsEmptyCard() && !leftCard->IsEmptyCard();
  beforeCharaControl->Object().SetActive(!leftCard->IsEmptyCard());
  afterCharaControl->Object().SetActive(!rightCard->IsEmptyCard());
  // With two cards on show, one of the two marks appears: change for an edited slot, replace for a
  // swap.
  _changeImage->SetActive(bothShown && selectType != SelectState::None);
  _replaceImage->SetActive(bothShown && selectType == SelectState::None);
  SetTitle(Localize(title));
  announceText->SetText(Localize(announce));
  confirmButtonText->SetText(Localize(button));

  // The charm of the slot that stays. With 1000 for the avatar, a partner going from 300 to 500
  // and a sub-partner of 200, the dialog shows 1,500 before and 1000 + 500 + 200 = 1,700 after.
  int64_t other = 0;
  if (selectType == SelectState::SubPartner) other = user.GetPartnerCard(deckType)->Parameter;
  if (selectType == SelectState::Partner) other = user.GetSubPartnerCard(deckType)->Parameter;
  beforeCharmText->SetText(Number(user.TotalParameter(deckType)));
  afterCharmText->SetText(Number(user.Parameter() + rightCard->Parameter + other));
  // For a swap the other slot was not counted above, so the figures are hidden; a swap leaves the
  // total as it is.
  _statusPanel->SetActive(selectType != SelectState::None);
}

void OGSelectConfirmModalController::OnConfirmButton() {
  // The callback is taken out before the dialog closes, so a second tap finds none and the choice
  // is sent once.
  const auto callback = std::exchange(_callback, {});
  Close();
  if (callback) callback(_cardCode);
}

void OGCompleteModalController::Describe(Schema<OGCompleteModalController>& schema) {
  using Self = OGCompleteModalController;
  schema.Inherit<Modal>();
  schema.Field("afterCharaControl", &Self::afterCharaControl);
  schema.Field("announceText", &Self::announceText);
  schema.Field("charmText", &Self::charmText);
  schema.Field("_partnerDispPanel", &Self::_partnerDispPanel);
  schema.Field("_partnerStatusPanel", &Self::_partnerStatusPanel);
}

// Reports a finished save. The card is the new one, or the empty card after a removal or a swap;
// prevCard is the one that left the slot.
void OGCompleteModalController::Init(const CardPtr& card, const CardPtr& prevCard,
                                     DeckType deckType, SelectState currentSelectState,
                                     int64_t totalCharm, const PackageTextureCard& pictures) {
  // The voice is on here, so a keeper speaks as he joins. The empty card has no keeper's code and
  // stays silent.
  afterCharaControl->Init(card, deckType, true, pictures);
  std::string title = "REPLACE_FINISH";
  std::string announce = "REPLACE_PARTNER";
  if (currentSelectState != SelectState::None) {
    // The text key is put together from the kind of change and the slot: a card set into an empty
    // partner slot gives "SET_CARD_MAIN_PARTNER" with the title "SETTING_FINISH". Renaming a key
    // must keep to this pattern.
    const char* prefix = card->IsEmptyCard()       ? "REMOVE_"
                         : prevCard->IsEmptyCard() ? "SET_CARD_"
                                                   : "REPLACE_";
    const char* slot = currentSelectState == SelectState::Partner ? "MAIN" : "SUB";
    announce = std::string(prefix) + slot + "_PARTNER";
    title = card->IsEmptyCard()       ? "REMOVE_FINISH"
            : prevCard->IsEmptyCard() ? "SETTING_FINISH"
                                      : "REPLACE_FINISH";
  }
  SetTitle(Localize(title));
  announceText->SetText(Localize(announce));
  _partnerDispPanel->SetActive(!card->IsEmptyCard());
  // Hidden after a swap, which changes no total.
  _partnerStatusPanel->SetActive(currentSelectState != SelectState::None);
  charmText->SetText(Number(totalCharm));
}

void OGErrorGeneralModalController::Describe(Schema<OGErrorGeneralModalController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_title", &OGErrorGeneralModalController::_title);
  schema.Field("_message", &OGErrorGeneralModalController::_message);
}

// Both texts are shown as given, so the caller must localize them first.
void OGErrorGeneralModalController::Init(const std::string& title, const std::string& message) {
  _title->SetText(title);
  _message->SetText(message);
}

MERIDIAN_COMPONENT(OGSelectCharaSmallControl);
MERIDIAN_COMPONENT(OGSelectStatusController);
MERIDIAN_COMPONENT(OGPartnerController);
MERIDIAN_COMPONENT(OGCharmStatusController);
MERIDIAN_COMPONENT(OGSelectConfirmModalController);
MERIDIAN_COMPONENT(OGCompleteModalController);
MERIDIAN_COMPONENT(OGErrorGeneralModalController);

}  // namespace meridian::deck
