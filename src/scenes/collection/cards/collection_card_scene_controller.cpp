/*
 * Runs the card gallery from loading to the dialogs opened over it. Start gathers the packages,
 * the player's data and the master rows, builds the shared Card objects and gives them to the
 * grid. A tap on a card starts ShowDetails, which awaits a button and leads on to the large card,
 * the deck scene or the placement on the home screen. A placement is saved by SetMypage, which
 * then reads the slots anew. Dialogs are tested again after an await, because they may be gone by
 * then.
 */
#include "scenes/collection/cards/collection_card_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/log.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/cards/card_modals.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/collection/gallery/chara_filter.h"
#include "scenes/itembox/card_setting_view.h"
#include "scenes/minigame/minigame_entries.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(CardGridViewInPagingViewCell);
MERIDIAN_COMPONENT(CardPagingGridViewController);
MERIDIAN_COMPONENT(CollectionCardSceneController);

void CollectionCardSceneController::Describe(Schema<CollectionCardSceneController>& schema) {
  using Self = CollectionCardSceneController;
  schema.Field("_cardView", &Self::_cardView);
  schema.Field("_imageFilter", &Self::_imageFilter);
  schema.Field("_modalDetails", &Self::_modalDetails);
  schema.Field("_modalCard", &Self::_modalCard);
  schema.Field("_cardSettingView", &Self::_cardSettingView);
  schema.Handler("OnSelectCharaButton", &Self::OnSelectCharaButton);
}

// The screen stays covered until Reveal at the end, so the player never sees a half-filled
// gallery. A failed load or request ends the routine before that.
Routine CollectionCardSceneController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_packageChara, _packageCard, _notPackageCard})) co_return;
  const auto replies =
      co_await RequestUserAndMaster(this, {"user/statusmin", "card/list"}, {"card/mst"});
  if (!replies) co_return;  // A notice leads back to the title.
  // Kept for the whole scene: it decides which cards are on offer here and, later, whether a
  // card's deadline has passed in the details.
  _serverTime = replies->user.GetTimestamp();
  const JsonObject statusmin = replies->user.GetObject("user/statusmin");
  _selectCharaCode = GetSelectCharaCode(statusmin.GetAsString("chara_cd"));
  _settingCardCode = statusmin.GetAsString("card_cd");
  SetCurrentCardCodeList(statusmin);

  const auto held = replies->user.GetObject("card/list").GetAsArray<JsonObject>("cards");
  std::vector<std::string> charas;
  // Only cards whose period includes the server's time are listed, so a held card outside its
  // period does not appear either.
  for (const JsonObject& row : KeepRowsInPeriod(replies->master.GetRows("card/mst"), "card_cd",
                                                "start", "end", _serverTime)) {
    _cards.push_back(std::make_shared<Card>(row, held));
    charas.push_back(_cards.back()->CharaCode);
  }
  _charaCodes = ListPickerCharas(std::move(charas));
  _cardView->onOpen = {this, [this](std::shared_ptr<Card> card) { OnShowDetailsCardButton(card); }};
  _cardView->SetData(_cards, _selectCharaCode);
  _cardView->Refresh();
  // Started but not awaited, so that the gallery opens without waiting for every thumbnail. The
  // filter picture below is awaited.
  StartRoutine(_cardView->LoadThumbnails(&_packageCard, _selectCharaCode));
  co_await LoadSpriteCharaFilter(_packageChara, _imageFilter, _selectCharaCode);
  co_await SetUpHeader("TITLE_COLLECITON_CARD");
  UIManager::Instance().Header()->SetOnClickBack([] { CollectionEntry::ChangeScene(); });
  Reveal();
}

// Used at the start and again after a placement. The order left, center, right is the order in
// which CardSettingView receives the slots.
void CollectionCardSceneController::SetCurrentCardCodeList(const JsonObject& statusmin) {
  const JsonObject slots = statusmin.GetAsDictionary("card_list");
  _currentCardCodeList = {slots.GetAsString("left"), slots.GetAsString("center"),
                          slots.GetAsString("right")};
}

// The keeper's choice.

void CollectionCardSceneController::OnSelectCharaButton() {
  OpenCharaPicker(this, _charaCodes, _selectCharaCode, false,
                  {this, &CollectionCardSceneController::SelectCharaPicker});
}

// The choice is stored first, since both loads below read the member. Neither is awaited, so the
// grid changes at once and the pictures follow.
void CollectionCardSceneController::SelectCharaPicker(const std::string& code) {
  _selectCharaCode = code;
  StartRoutine(LoadSpriteCharaFilter(_packageChara, _imageFilter, _selectCharaCode));
  _cardView->OnSelectChara(code);
  StartRoutine(_cardView->LoadThumbnails(&_packageCard, _selectCharaCode));
}

void CollectionCardSceneController::OnDestroy() {
  // Only a header that this scene hid is brought back.
  if (_headerHidden) ShowHeader(true);
}

// The flag is set even when there is no header at the moment, so it tells what this scene last
// asked for.
void CollectionCardSceneController::ShowHeader(bool isShown) {
  _headerHidden = !isShown;
  if (const auto header = UIManager::Instance().Header()) header->Object().SetActive(isShown);
}

// The dialogs.

void CollectionCardSceneController::OnShowDetailsCardButton(std::shared_ptr<Card> card) {
  StartRoutine(ShowDetails(std::move(card)));
}

// Each pass of the loop makes a new dialog, and only the way back from the large card begins
// another pass. All other buttons end the routine, and with it the visit to this card.
Routine CollectionCardSceneController::ShowDetails(std::shared_ptr<Card> card) {
  using Details = ModalDetailsCardController;
  for (;;) {
    const auto dialog = CreateDialog<Details>(_modalDetails);
    dialog->SetTitle(Localize("TITLE_DETAILS_CARD"));
    dialog->SetDetails(*card, Details::ModalTypeDetails, _serverTime);
    const int button = co_await AwaitButton(dialog);
    // Destroyed before the button is acted on, so the next dialog does not open over this one.
    if (dialog) dialog->Object().Destroy();
    // Only a held card opens anything, whatever button is reported.
    if (!card->ShowCardFlag) co_return;
    switch (button) {
      case Details::ShowCardButton:
        co_await ShowCard(card);
        continue;  // Back to its details.
      case Details::EditDeckButton:
        co_return DeckOrganizeEntry::ChangeScene(false);
      case Details::SetMypageButton:
        co_return co_await ShowConfirmSetMypage(card);
      case Details::CloseButton:
      case kDismissed:
        co_return;
      // An unknown button is logged and treated like closing.
      default:
        LogInfo("Error index: {}", button);
        co_return;
    }
  }
}

// The card object is shared with the grid, so what is stored here stays on it after the dialog has
// closed. A card with the code "abc" is read from "/abc.jpg".
Routine CollectionCardSceneController::LoadTextureCard(std::shared_ptr<Card> card) {
  // An animated card has no picture: it is drawn by its own template.
  card->TextureCard = Sprite();
  if (card->AnimationFlg) co_return;
  card->TextureCard = co_await _notPackageCard.LoadSprite("/" + card->CardCode + ".jpg");
}

// The picture is loaded before the dialog exists, because the dialog takes it from the card as it
// opens.
Routine CollectionCardSceneController::ShowCard(std::shared_ptr<Card> card) {
  co_await LoadTextureCard(card);
  const auto dialog = CreateDialog<ModalShowCardController>(_modalCard);
  co_await dialog->ShowCard(card);
  if (dialog) co_await AwaitButton(dialog);
  if (dialog) dialog->Object().Destroy();
}

// The placement on the home screen.

Routine CollectionCardSceneController::ShowConfirmSetMypage(std::shared_ptr<Card> card) {
  co_await LoadTextureCard(card);
  const auto view = CreateDialog<CardSettingView>(_cardSettingView);
  ShowHeader(false);
  const CardSettingView::CardInfo info{._cardCode = card->CardCode,
                                       ._isAnimation = card->AnimationFlg};
  co_await view->Init(info, _currentCardCodeList);
  const int button = view ? co_await AwaitButton(view) : kDismissed;
  // Has to be read before the view is destroyed in the next step.
  const std::string position = view ? view->GetPositionString() : std::string();
  if (view) view->Object().Destroy();
  ShowHeader(true);
  // Both are needed: the decide button without a chosen position changes nothing.
  if (button != CardSettingView::DecideButton || position.empty()) co_return;
  co_await SetMypage(card, position);
}

// The completion dialog comes only after a successful save. Input is locked during the save and
// the reading of the slots, so a second placement can't start in between.
Routine CollectionCardSceneController::SetMypage(std::shared_ptr<Card> card, std::string position) {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(
      this, {{"card/save", {{"card_cd", card->CardCode}, {"position", position}}}});
  if (!reply) co_return;  // The common notice; no completion.
  // Awaited before input returns, so that the next placement view starts from the slots as they
  // now are.
  co_await RequestCurrentCardCodeList();
  UIManager::Instance().InputOK();
  // Set only after the save has succeeded, so GetSettingCardCode does not report a card that was
  // refused.
  _settingCardCode = card->CardCode;
  using Details = ModalDetailsCardController;
  const auto dialog = CreateDialog<Details>(_modalDetails);
  dialog->SetTitle(Localize("TITLE_SETTING_COMPLETE"));
  dialog->SetDetails(*card, Details::ModalTypeComplete, reply->GetTimestamp());
  // The result is ignored: in this form the dialog hides its other buttons, so closing is all that
  // is left.
  co_await AwaitButton(dialog);
  if (dialog) dialog->Object().Destroy();
}

// Without a reply the slots keep their last known codes. Only the slots are taken from it, not the
// card code.
Routine CollectionCardSceneController::RequestCurrentCardCodeList() {
  const auto reply = co_await RequestUser(this, {"user/statusmin"});
  if (reply) SetCurrentCardCodeList(reply->GetObject("user/statusmin"));
}

}  // namespace meridian::collection
