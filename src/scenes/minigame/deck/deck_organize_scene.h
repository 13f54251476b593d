/*
 * Declares the parts of the deck screen: a paged list of cards, a panel for a slot, a charm
 * summary and the modals that ask, confirm and report. OGSelectCharaSmallControl draws a card both
 * as a cell of the list and inside two of the modals. Cards come in as CardPtr, while a choice
 * goes back out as a card code through a string callback. The deck type and the pictures are
 * handed along with the cards, so each part gets them from its caller.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/minigame/deck/deck_models.h"
#include "ui/modal.h"
#include "ui/views/paged_grid_view.h"

// The organisation of the two decks: a partner and a sub-partner each, chosen from the player's
// cards, saved at once.
namespace meridian {

class Button;
class Image;
class Text;
struct WWWRecoverbleError;

namespace deck {

// The argument's value is not read; its type alone picks this overload. The texts are spelt apart
// from the enumerators, so renaming an enumerator leaves its text as it was, and a new one has no
// name until a pair is added here.
inline EnumNames<DeckOrganizeConfig::PartnerType> NamesOf(DeckOrganizeConfig::PartnerType) {
  using enum DeckOrganizeConfig::PartnerType;
  return {{"Main", Main}, {"Sub", Sub}, {"None", None}};
}

/// A card as the list and the dialogs show it; it can speak its keeper's line.
class OGSelectCharaSmallControl : public PagedGridCell<CardPtr> {
 public:
  static void Describe(Schema<OGSelectCharaSmallControl>& schema);

  // UpdateContent receives the card alone, while this also needs the deck type, the voice flag and
  // the pictures. The list offers the deck type and the pictures through GetDeckType and
  // GetPictures.
  void Init(const CardPtr& card, DeckType deckType, bool isPlayableVoice,
            const PackageTextureCard& pictures);
  void UpdateContent(const CardPtr& card) override;
  void CallVoice();
  /// Kept from the first call on.
  void SetCallback(Callback<const std::string&> callback);
  // The reference points into this control: copy the string if it has to outlast the control or a
  // change of card.
  const std::string& GetCardCode() const { return _cardCode; }

 private:
  void OnClickCard();
  void OnVoiceEnd(const std::string& cue);

  Ref<Image> _charaImage;
  Ref<GameObject> _voiceIcon;
  Ref<Text> _charmPoint;
  Ref<GameObject> _gainScenarioImage;
  Ref<GameObject> _gainCollectImage;
  std::string _cardCode;
  Callback<const std::string&> _callback;
  std::string _voiceTagName;
  std::string _voiceSheetAndCue;
  Subscription _voiceListener;
};

/// The cards that can go into the slot being edited: sixteen to a page, by keeper and by order.
class OGSelectStatusController : public PagedGridView<CardPtr> {
 public:
  static void Describe(Schema<OGSelectStatusController>& schema);

  void SetData(const User& user, DeckType deckType, const std::vector<Chara>& charaList,
               const PackageTextureCard& pictures, Callback<const std::string&> onCard);
  void OnClickSortButton();
  void OnSelectSortCategory(int index, const std::string& selectedValue);
  void OnFilterButton();
  void FilterCallback(const std::string& selectedCharaCd);
  DeckType GetDeckType() const { return _deckType; }
  const PackageTextureCard& GetPictures() const { return _pictures; }
  void OnCardTapped(const std::string& code);

 private:
  // Takes no arguments, so a new sort or filter has to be stored in _sortIndex or _filterValue
  // before this runs.
  void ApplyFilterAndSort();

  Ref<Text> sortText;
  Ref<Text> filterText;
  // Not owned: the user given to the list has to stay alive for as long as this pointer may be
  // read. The keepers and the pictures below are held by value instead. Null until a user is set.
  const User* _user = nullptr;
  DeckType _deckType = DeckType::Normal;
  std::vector<Chara> _charaList;
  PackageTextureCard _pictures;
  Callback<const std::string&> _onCard;
  int _sortIndex = 0;
  // Starts as the text "0" and not as an empty string, so a test for the initial state has to
  // compare with that text.
  std::string _filterValue = "0";
};

/// One slot's panel.
class OGPartnerController : public Component {
 public:
  static void Describe(Schema<OGPartnerController>& schema);

  void SetCard(const CardPtr& card, DeckType deckType, const PackageTextureCard& pictures);
  void DispCard();
  void DispOtherSideControl(bool isEmptyOtherSideCard);

 private:
  Routine Start() override;

  // The slot that this panel stands for; NamesOf above pairs each value with its text.
  DeckOrganizeConfig::PartnerType partnerType = DeckOrganizeConfig::PartnerType::Main;
  Ref<Text> _changeOtherSideText;
  Ref<GameObject> _partnerAreaObjest;
  Ref<Image> _partnerImage;
  Ref<GameObject> _gainBonusScenarioEventImage;
  Ref<GameObject> _gainBonusCollectEventImage;
  Ref<GameObject> _statusAreaObjest;
  Ref<Text> _charmText;
  std::vector<Ref<GameObject>> _setCardObjects;
  std::vector<Ref<GameObject>> _unsetCardObjects;
  Ref<GameObject> _otherSideControlObject;
  Ref<GameObject> _removeCharaButton;
};

// Shows the player's own charm, that of each partner and the total. SetData gets no cards, so the
// partners have to be found through the user and the deck type.
class OGCharmStatusController : public Component {
 public:
  static void Describe(Schema<OGCharmStatusController>& schema);
  void SetData(const User& user, DeckType deckType);

 private:
  Ref<Text> myCharmText;
  Ref<Text> mainPartnerCharmText;
  Ref<Text> subPartnerCharmText;
  Ref<Text> totalCharmText;
};

/// Asks before a card goes in or out, or the two swap.
class OGSelectConfirmModalController : public Modal {
 public:
  static void Describe(Schema<OGSelectConfirmModalController>& schema);

  // Two cards come in, but the callback takes one string and the modal keeps one _cardCode. Both
  // cards have the same type, so swapping them still compiles; keep left and right in order at
  // each call.
  void Init(const User& user, const CardPtr& leftCard, const CardPtr& rightCard,
            Callback<const std::string&> cb, DeckOrganizeConfig::SelectState selectType,
            DeckType deckType, const PackageTextureCard& pictures);
  void OnConfirmButton();

 private:
  Ref<OGSelectCharaSmallControl> beforeCharaControl;
  Ref<OGSelectCharaSmallControl> afterCharaControl;
  Ref<Text> beforeCharmText;
  Ref<Text> afterCharmText;
  Ref<Text> announceText;
  Ref<Text> confirmButtonText;
  Ref<GameObject> _statusPanel;
  Ref<GameObject> _changeImage;
  Ref<GameObject> _replaceImage;
  Callback<const std::string&> _callback;
  std::string _cardCode;
};

class OGCompleteModalController : public Modal {
 public:
  static void Describe(Schema<OGCompleteModalController>& schema);

  // The new card comes first and the previous one second, and the compiler can't tell them apart.
  // No user is passed, so the caller has to work out totalCharm for the deck as it stands after
  // the change.
  void Init(const CardPtr& card, const CardPtr& prevCard, DeckType deckType,
            DeckOrganizeConfig::SelectState currentSelectState, int64_t totalCharm,
            const PackageTextureCard& pictures);

 private:
  Ref<OGSelectCharaSmallControl> afterCharaControl;
  Ref<Text> announceText;
  Ref<Text> charmText;
  Ref<GameObject> _partnerDispPanel;
  Ref<GameObject> _partnerStatusPanel;
};

// Init takes two ready strings, title first, and no callback, so a caller can't learn through it
// when the notice is closed.
class OGErrorGeneralModalController : public Modal {
 public:
  static void Describe(Schema<OGErrorGeneralModalController>& schema);
  void Init(const std::string& title, const std::string& message);

 private:
  Ref<Text> _title;
  Ref<Text> _message;
};

}  // namespace deck
}  // namespace meridian
