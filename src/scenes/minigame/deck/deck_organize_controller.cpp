/*
 * Runs the deck screen: it loads the player's cards and both decks, shows one deck at a time and
 * saves changes to its two slots. _deckType says which deck is shown and _selectState which slot
 * is being edited, None meaning neither. A tap goes through SelectCard to the confirm dialog,
 * whose answer comes back to OnAnswer; that works out the new pair and starts Save. The slots in
 * _user change after the server has replied, and RefreshView then hands them to the panels. Start
 * must fill _user before anything is drawn, since the view methods read it without a test.
 */
#include "core/screen.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "scenes/minigame/deck/deck_organize_scene.h"
#include "scenes/minigame/minigame_entries.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::deck {
namespace {

using SelectState = DeckOrganizeConfig::SelectState;

const Color kTabOff{0.7f, 0.7f, 0.7f, 1};
const Color kTabOn{1, 1, 1, 1};

// The pair must belong to one deck, because Save sends both actions together and reads the deck
// back under the name in get.
struct DeckActions {
  const char* save;
  const char* get;
};

DeckActions GetActions(DeckType type) {
  if (type == DeckType::Event) return {"event/deck/save", "event/deck/get"};
  return {"deck/save", "deck/get"};
}

}  // namespace

/// The two decks: tabs, the partner's and the sub-partner's panels, the charm and the cards.
class DeckOrganizeController : public Component {
 public:
  static void Describe(Schema<DeckOrganizeController>& schema) {
    using Self = DeckOrganizeController;
    schema.Field("_mainPartnerController", &Self::_mainPartnerController);
    schema.Field("_subPartnerController", &Self::_subPartnerController);
    schema.Field("_charmStatusController", &Self::_charmStatusController);
    schema.Field("_selectStatusController", &Self::_selectStatusController);
    schema.Field("_changeImage", &Self::_changeImage);
    schema.Field("_normalButtonImage", &Self::_normalButtonImage);
    schema.Field("_eventButtonImage", &Self::_eventButtonImage);
    schema.Field("_selectConfirmModal", &Self::_selectConfirmModal);
    schema.Field("_completeModal", &Self::_completeModal);
    schema.Field("_errorGeneralModal", &Self::_errorGeneralModal);
    schema.Handler("MigrateState", &Self::MigrateState);
    schema.Handler("SelectCard", &Self::SelectCard);
    schema.Handler("OnSwapButton", &Self::OnSwapButton);
    schema.Handler("OnRemoveButton", &Self::OnRemoveButton);
    schema.Handler("OnClickDeckChangeNormal", &Self::OnClickDeckChangeNormal);
    schema.Handler("OnClickDeckChangeEvent", &Self::OnClickDeckChangeEvent);
  }

  /// Ignored for the state that shows, or for a number that names none.
  void MigrateState(int state) {
    // The range is tested before the cast, so _selectState holds none but the declared values.
    if (state < 0 || state > 2 || static_cast<SelectState>(state) == _selectState) return;
    _selectState = static_cast<SelectState>(state);
    const bool editing = _selectState != SelectState::None;
    // Both panels go back to their cards first. Otherwise a direct move from one slot to the other
    // would leave the earlier panel with its other-side control.
    _mainPartnerController->DispCard();
    _subPartnerController->DispCard();
    // The control appears on the panel that is not being edited. Passing true hides its remove
    // button, so the main partner can't be removed from there; the sub-partner can, if there is
    // one.
    if (_selectState == SelectState::Partner) _subPartnerController->DispOtherSideControl(true);
    if (_selectState == SelectState::SubPartner) {
      _mainPartnerController->DispOtherSideControl(
          _user->GetSubPartnerCard(_deckType)->IsEmptyCard());
    }
    _selectStatusController->Object().SetActive(editing);
    _changeImage->Object().SetActive(!editing);
    _charmStatusController->Object().SetActive(!editing);
  }

  // Puts what stands now on the left of the dialog and what would replace it on the right. With no
  // slot being edited, the two are the partner and the sub-partner, which the dialog shows as a
  // swap. An empty code finds the empty card, so in an editing state it asks for a removal.
  void SelectCard(const std::string& cardCode) {
    const CardPtr card = _user->FindCard(cardCode);
    CardPtr left = _user->GetPartnerCard(_deckType);
    CardPtr right = _user->GetSubPartnerCard(_deckType);
    if (_selectState == SelectState::Partner) right = card;
    if (_selectState == SelectState::SubPartner) {
      left = _user->GetSubPartnerCard(_deckType);
      right = card;
    }
    const auto dialog = CreateDialog<OGSelectConfirmModalController>(_selectConfirmModal);
    dialog->Init(*_user, left, right, {this, &DeckOrganizeController::OnAnswer}, _selectState,
                 _deckType, _pictures);
    dialog->Show();
  }
  void OnSwapButton() {
    // The code is not used for a swap, as SelectCard then keeps both slots' cards; hence the empty
    // one.
    if (_selectState == SelectState::None) SelectCard("");
  }
  void OnRemoveButton() { SelectCard(""); }

  void OnClickDeckChangeNormal() { ChangeDeck(DeckType::Normal); }
  void OnClickDeckChangeEvent() { ChangeDeck(DeckType::Event); }

 private:
  // The order matters: the packages come first, then the replies, the cards, the slots and the
  // first view, and the screen is revealed last.
  Routine Start() override {
    co_await CoverScreen();
    if (!co_await LoadPackage({_charas, _pictures, _voices})) co_return;
    // The binder comes from the voice package, so the sheet is added after the load.
    GetSound().AddCueSheet(DeckOrganizeConfig::DeckVoiceSheet, _voices.GetBinder());
    const auto replies = co_await RequestUserAndMaster(
        this, {"user/statusmin", "card/list", "deck/get", "event/deck/get"},
        {"chara/mst", "card/mst"},
        {{Statuses::NotContaintsSameChara, {this, &DeckOrganizeController::OnSameCharacter}}});
    if (!replies) co_return;  // A notice leads back to the title.

    const JsonObject deck = replies->user.GetObject("deck/get");
    const JsonObject eventDeck = replies->user.GetObject("event/deck/get");
    for (const JsonObject& row : replies->master.GetRows("chara/mst")) _charaList.emplace_back(row);
    std::map<std::string, JsonObject> masters;
    for (const JsonObject& row : replies->master.GetRows("card/mst")) {
      // The first row of a repeated code is kept and the later one is logged.
      if (!masters.try_emplace(row.GetAsString("card_cd"), row).second) {
        LogWarning("card/mst repeats the card {}", row.GetAsString("card_cd"));
      }
    }
    // The order is fixed: the slots below are filled by the indexes 0 to 3, normal deck first and
    // partner before sub-partner.
    const std::vector<std::string> deckCodes{
        deck.GetAsString("partner_card_cd"), deck.GetAsString("sub_partner_card_cd"),
        eventDeck.GetAsString("partner_card_cd"), eventDeck.GetAsString("sub_partner_card_cd")};
    auto cards = MakeCards(replies->user.GetObject("card/list").GetAsArray<JsonObject>("cards"),
                           masters, deckCodes, deck, eventDeck);
    // The cards must be in _user before the slots are set, since FindCard searches them.
    _user.emplace(replies->user.GetObject("user/statusmin"), std::move(cards));
    _user->SetPartnerCard(DeckType::Normal, _user->FindCard(deckCodes[0]));
    _user->SetSubPartnerCard(DeckType::Normal, _user->FindCard(deckCodes[1]));
    _user->SetPartnerCard(DeckType::Event, _user->FindCard(deckCodes[2]));
    _user->SetSubPartnerCard(DeckType::Event, _user->FindCard(deckCodes[3]));

    const auto param = GetSceneParam<DeckOrganizeEntry::SceneParam>();
    // Without a scene parameter the normal deck opens.
    ChangeDeck(param && param->isLoveBattle ? DeckType::Event : DeckType::Normal);
    // MigrateState(0) would return early here, as the state is None from the start, so the list is
    // hidden directly.
    _selectStatusController->Object().SetActive(false);
    co_await SetUpHeader("TITLE_DECK");
    Reveal();
  }

  // The type is set first because RefreshView and MigrateState read it. Changing the deck also
  // ends any editing, so a half-made choice isn't carried over to the other deck.
  void ChangeDeck(DeckType type) {
    _deckType = type;
    _normalButtonImage->SetColor(type == DeckType::Normal ? kTabOn : kTabOff);
    _eventButtonImage->SetColor(type == DeckType::Event ? kTabOn : kTabOff);
    RefreshView();
    if (_selectState != SelectState::None) MigrateState(0);
  }

  // Call this after a change of slot or deck. It also resets the list's filter and sort order,
  // through SetData.
  void RefreshView() {
    _mainPartnerController->SetCard(_user->GetPartnerCard(_deckType), _deckType, _pictures);
    _subPartnerController->SetCard(_user->GetSubPartnerCard(_deckType), _deckType, _pictures);
    _charmStatusController->SetData(*_user, _deckType);
    _selectStatusController->SetData(*_user, _deckType, _charaList, _pictures,
                                     {this, &DeckOrganizeController::SelectCard});
    // A swap needs a card in both slots.
    _changeImage->SetInteractable(!_user->GetPartnerCard(_deckType)->IsEmptyCard() &&
                                  !_user->GetSubPartnerCard(_deckType)->IsEmptyCard());
  }

  /// The confirmed card; nothing is sent when one keeper would stand in both slots.
  void OnAnswer(const std::string& cardCode) {
    // The new pair is worked out in local copies, so _user stays as it was if the save fails. With
    // A and B in the deck and C chosen for the partner, previous becomes A and the pair C and B;
    // with no slot being edited, A and B change places.
    const CardPtr target = _user->FindCard(cardCode);
    CardPtr previous = _user->FindCard("");
    CardPtr partner = _user->GetPartnerCard(_deckType);
    CardPtr sub = _user->GetSubPartnerCard(_deckType);
    if (_selectState == SelectState::Partner) {
      previous = std::exchange(partner, target);
    } else if (_selectState == SelectState::SubPartner) {
      previous = std::exchange(sub, target);
    } else {
      std::swap(partner, sub);
    }
    // The keepers' codes are compared, not the cards' codes, so two different cards of one keeper
    // are refused too. The server can refuse the pair as well, with the status that Save handles.
    if (partner->CharaCode == sub->CharaCode) return ShowSameCharacter();
    // After a swap no single card is new, so the empty card goes along as the target and the last
    // dialog hides its card panel.
    StartRoutine(Save(partner->CardCode, sub->CardCode,
                      _selectState == SelectState::None ? _user->FindCard("") : target, previous));
  }

  // The arguments are taken by value because the coroutine can outlive OnAnswer's local variables.
  Routine Save(std::string partner, std::string sub, CardPtr target, CardPtr previous) {
    const DeckActions actions = GetActions(_deckType);
    UIManager::Instance().InputNG();
    const auto reply = co_await RequestUser(
        this,
        {{actions.save,
          {{"partner_card_cd", partner}, {"sub_partner_card_cd", sub}, {"no_event_save_flg", 1}}},
         {actions.get}},
        {{Statuses::NotContaintsSameChara, {this, &DeckOrganizeController::OnSameCharacter}}});
    // This comes before the test of the reply, so that a failed save passes it too and input isn't
    // left blocked.
    UIManager::Instance().InputOK();
    if (!reply) co_return;
    // The slots follow the deck that the server returns rather than the codes that were sent.
    const JsonObject stored = reply->GetObject(actions.get);
    _user->SetPartnerCard(_deckType, _user->FindCard(stored.GetAsString("partner_card_cd")));
    _user->SetSubPartnerCard(_deckType, _user->FindCard(stored.GetAsString("sub_partner_card_cd")));
    RefreshView();
    const auto dialog = CreateDialog<OGCompleteModalController>(_completeModal);
    // The total is read after the slots are set, so it is the charm of the new deck. The editing
    // state is left as it is.
    dialog->Init(target, previous, _deckType, _selectState, _user->TotalParameter(_deckType),
                 _pictures);
    dialog->Show();
  }

  void OnSameCharacter(const WWWRecoverbleError&) { ShowSameCharacter(); }

  // Shared by the check in OnAnswer and by the server's refusal.
  void ShowSameCharacter() {
    const auto dialog = CreateDialog<OGErrorGeneralModalController>(_errorGeneralModal);
    dialog->Init(Localize("ERROR_NOT_CONTAINTS_SAME_CHARA_TITLE"),
                 Localize("ERROR_NOT_CONTAINTS_SAME_CHARA_MESSAGE"));
    dialog->Show();
    UIManager::Instance().CloseLoadingDisplay();
  }

  Ref<OGPartnerController> _mainPartnerController;
  Ref<OGPartnerController> _subPartnerController;
  Ref<OGCharmStatusController> _charmStatusController;
  Ref<OGSelectStatusController> _selectStatusController;
  Ref<Button> _changeImage;
  Ref<Image> _normalButtonImage;
  Ref<Image> _eventButtonImage;
  Template _selectConfirmModal;
  Template _completeModal;
  Template _errorGeneralModal;

  SelectState _selectState = SelectState::None;
  DeckType _deckType = DeckType::Normal;
  // Empty until Start has its replies. The list keeps a pointer to this value, so it must stay in
  // place while the list is in use.
  std::optional<User> _user;
  std::vector<Chara> _charaList;
  PackageTextureChara _charas;
  PackageTextureCard _pictures;
  PackageVoiceMinigame _voices;
};

MERIDIAN_COMPONENT(DeckOrganizeController);

}  // namespace meridian::deck
