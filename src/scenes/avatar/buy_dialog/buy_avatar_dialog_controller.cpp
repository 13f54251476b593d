/*
 * Runs the purchase of one avatar item and then shows what it changed. The purchase dialog's
 * `Setup` loads replies and pictures, fills the rows and shows itself, and from then on a payment
 * button leads to `Pay`. `Pay` checks the balances, sends the request and hands the outcome to the
 * result dialog, whose `OnClose` gives the purchase to the caller and destroys both dialogs.
 * `_info` holds the state before the purchase and must be set before anything is filled or paid.
 * `_isBusy` lets either one payment or the closing go on at a time.
 */
#include "scenes/avatar/buy_dialog/buy_avatar_dialog_controller.h"

#include "core/ad_utility.h"
#include "core/app_scene_manager.h"
#include "core/ui_manager/ui_manager.h"
#include "core/widgets/value_change_viewer_manager.h"
#include "foundation/log.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/avatar/avatar_entries.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::buy_avatar {
namespace {

/// The shortage of what pays for an outfit, by the way it is paid.
shop::ShortageTexts GetLackOfPropertyTexts(PaymentMethod method) {
  // Gold is earned, so its button leads to the mini-game.
  if (method == PaymentMethod::Gold) {
    return {.titleKey = "LACK_OF_GOLD_TITLE",
            .messageKey = "CONFIRM_BUY_GOLD",
            .buttonKey = "GOTO_MINIGAME",
            .requiredLabelKey = "REQUIRED_GOLD_LABEL",
            .ownLabelKey = "OWN_GOLD_LABEL"};
  }
  // A method other than gold gets the texts for gems, whose button leads to the gem shop.
  return {.titleKey = "LACK_OF_POINT_TITLE",
          .messageKey = "CONFIRM_BUY_GEM",
          .buttonKey = "GOTO_GEM_SHOP",
          .requiredLabelKey = "REQUIRED_POINT_LABEL",
          .ownLabelKey = "OWN_POINT_LABEL"};
}

// How long the result dialog keeps input locked before it raises `OnClose`.
constexpr float kFadeSeconds = 0.2f;

// Both numbers are totals, not a difference. A viewer that is not set is passed over.
void SetViewer(const Ref<ValueChangeViewerManager>& viewer, int64_t before, int64_t after) {
  if (!viewer) return;
  viewer->SetBeforeValueIntC(before);
  viewer->SetAfterValueIntC(after);
}

// An object that is not set is skipped, so a template may leave it out.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// For components, which are shown or hidden through the object that carries them. For a
// `Ref<GameObject>` the compiler prefers the plain overload above.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->Object().SetActive(shown);
}

bool Has(const std::vector<BuyRow>& rows, BuyRow row) { return std::ranges::count(rows, row) > 0; }

// The shop code has its own currency type; `Point` here is `Gems` there.
shop::PayingCurrency ToCurrency(PaymentMethod method) {
  return method == PaymentMethod::Point ? shop::PayingCurrency::Gems : shop::PayingCurrency::Gold;
}

}  // namespace

// The voices.

MERIDIAN_COMPONENT(AvatarMissionHardCodedVoices);

// Lists the keepers in order from 1 to 12. A section that `FindVoiceCode` does not know gives an
// empty list.
std::vector<VoiceInfo> AvatarMissionHardCodedVoices::GetVoiceInfo(
    const std::string& section) const {
  std::vector<VoiceInfo> rows;
  for (int keeper = 1; keeper <= 12; ++keeper) {
    const std::string key = std::to_string(keeper);
    if (const auto code = FindVoiceCode(section, key)) rows.push_back({key, *code});
  }
  return rows;
}

// The result.

MERIDIAN_COMPONENT(BuyResultDialogController);

// The strings repeat the names of the members, and the compiler does not check that they agree, so
// a renamed member needs its string looked at too.
void BuyResultDialogController::Describe(Schema<BuyResultDialogController>& schema) {
  using Self = BuyResultDialogController;
  schema.Inherit<Modal>();
  schema.Field("_leadText", &Self::_leadText);
  schema.Field("_charaMessage", &Self::_charaMessage);
  schema.Field("_faceThumbnail", &Self::_faceThumbnail);
  schema.Field("_popup", &Self::_popup);
  schema.Field("_voiceIcon", &Self::_voiceIcon);
  schema.Field("_serif", &Self::_serif);
  schema.Field("_charmChanges", &Self::_charmChanges);
  schema.Field("_closetChanges", &Self::_closetChanges);
  schema.Field("_pointChanges", &Self::_pointChanges);
  schema.Field("_goldChanges", &Self::_goldChanges);
  schema.Field("_avatarChanges", &Self::_avatarChanges);
  schema.Handler("OnClickClose", &Self::OnClickClose);
  schema.Handler("ChangeSceneAvatarClothes", &Self::ChangeSceneAvatarClothes);
  schema.Handler("PlayVoice", &Self::PlayVoice);
}

// An empty template gives an empty reference, which `Pay` tests for before it hides the purchase
// dialog.
Ref<BuyResultDialogController> BuyResultDialogController::Create(const Template& dialog) {
  if (!dialog) return {};
  return CreateDialog<BuyResultDialogController>(dialog);
}

// `ListResultRows` decides which rows are visible, while the viewers are filled whether their row
// shows or not. Everything is in place before `Show`, and the voice starts after it.
void BuyResultDialogController::Setup(const BuyAvatarInfo& info, const ShoppingResult& result,
                                      PaymentMethod method, bool withCloset,
                                      const std::string& charaCode,
                                      const PackageTextureChara& faces, std::optional<Voice> voice,
                                      bool avatarChangeButton) {
  const std::vector<ResultRow> rows = ListResultRows(method, withCloset, avatarChangeButton);
  const auto has = [&](ResultRow row) { return std::ranges::count(rows, row) > 0; };
  SetShown(_leadText, has(ResultRow::LeadText));
  SetShown(_charaMessage, has(ResultRow::CharaMessage));
  SetShown(_charmChanges, has(ResultRow::CharmChange));
  SetShown(_closetChanges, has(ResultRow::ClosetChange));
  SetShown(_pointChanges, has(ResultRow::PointChange));
  SetShown(_goldChanges, has(ResultRow::GoldChange));
  SetShown(_avatarChanges, has(ResultRow::AvatarChange));
  // The first value is the balance from before the purchase, the second the new total from the
  // reply. Nothing is added up here, so 500 and 520 appear just as they were received.
  SetViewer(_charmChanges, info.Status.avatarPoint, result.CharmValue);
  SetViewer(_closetChanges, info.Status.roomAvatarMax, result.AvatarCapacity);
  SetViewer(_pointChanges, info.Status.point, result.Point);
  SetViewer(_goldChanges, info.Status.gold, result.Gold);
  LoadPicture(_faceThumbnail, faces, GetFacePath(charaCode));
  // From here on the member is tested, not the parameter: an optional that was moved from still
  // reports a value.
  _voice = std::move(voice);
  SetShown(_popup, _voice.has_value());
  SetShown(_voiceIcon, _voice.has_value());
  if (_voice) _serif->SetText(_voice->MessageText);
  Show();
  PlayVoice();
}

// Also registered as a handler, so the line can be heard again. Without a voice it does nothing.
void BuyResultDialogController::PlayVoice() {
  if (_voice) _voice->Speak();
}

void BuyResultDialogController::OnClickClose() {
  // The first call finds false and goes on; later calls find true and return, so a double tap does
  // not start a second fade.
  if (std::exchange(_isClosing, true)) return;
  StartRoutine(FadeAndClose());
}

// Input is released before the event is raised, because the listener that `Pay` adds destroys this
// dialog, and nothing that must still run may follow it.
Routine BuyResultDialogController::FadeAndClose() {
  UIManager::Instance().InputNG();
  co_await Seconds(kFadeSeconds);
  UIManager::Instance().InputOK();
  OnClose.Invoke();
}

void BuyResultDialogController::ChangeSceneAvatarClothes() {
  // The scene the player came from decides whose wardrobe opens: the partner's shop leads to the
  // partner's. Any other scene, or no history, leads to her own.
  const auto last = AppSceneManager::Instance().GetLastSceneHistory();
  if (last && last->sceneName == "PartnerAvatarShopScene") {
    PartnerAvatarClothesEntry::ChangeScene();
  } else {
    MyAvatarClothesEntry::ChangeScene();
  }
}

// The purchase.

MERIDIAN_COMPONENT(BuyAvatarDialogController);

void BuyAvatarDialogController::Describe(Schema<BuyAvatarDialogController>& schema) {
  using Self = BuyAvatarDialogController;
  schema.Inherit<Modal>();
  // Optional, because `Setup` looks for the component on its own object when the field is empty.
  schema.Optional("_voices", &Self::_voices);
  schema.Field("_avatarInfoView", &Self::_avatarInfoView);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_avatarName", &Self::_avatarName);
  schema.Field("_rarity", &Self::_rarity);
  schema.Field("_charmValue", &Self::_charmValue);
  schema.Field("_pointPrice", &Self::_pointPrice);
  schema.Field("_goldPriceRow", &Self::_goldPriceRow);
  schema.Field("_goldPrice", &Self::_goldPrice);
  schema.Field("_annotation", &Self::_annotation);
  schema.Field("_countValue", &Self::_countValue);
  schema.Field("_charmChange", &Self::_charmChange);
  schema.Field("_closetChange", &Self::_closetChange);
  schema.Field("_walletRow", &Self::_walletRow);
  schema.Field("_myPoint", &Self::_myPoint);
  schema.Field("_myGoldRow", &Self::_myGoldRow);
  schema.Field("_myGold", &Self::_myGold);
  schema.Field("_closetView", &Self::_closetView);
  schema.Field("_closetThumbnail", &Self::_closetThumbnail);
  schema.Field("_closetPrice", &Self::_closetPrice);
  schema.Field("_closetMessage", &Self::_closetMessage);
  schema.Field("_pointButton", &Self::_pointButton);
  schema.Field("_pointButtonText", &Self::_pointButtonText);
  schema.Field("_goldButton", &Self::_goldButton);
  schema.Field("_goldButtonText", &Self::_goldButtonText);
  schema.Field("_resultDialog", &Self::_resultDialog);
  schema.Field("_messageDialog", &Self::_messageDialog);
  schema.Handler("PayInPoint", &Self::PayInPoint);
  schema.Handler("PayInGold", &Self::PayInGold);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

Ref<BuyAvatarDialogController> BuyAvatarDialogController::Create(const Template& dialog) {
  if (!dialog) return {};
  return CreateDialog<BuyAvatarDialogController>(dialog);
}

// The texts are taken by value, since the routine is suspended several times and references to the
// caller's strings might not last that long. Input stays locked from the first line until the
// dialog is filled.
Routine BuyAvatarDialogController::Setup(std::string charaCode, std::string avatarItemCode,
                                         bool isPointOnly,
                                         Callback<const ShoppingResult&> onSuccess,
                                         int64_t userAvatarCount, bool avatarChangeButton) {
  IUIManager& ui = UIManager::Instance();
  ui.InputNG();
  ui.ShowConnectingDisplay(false);
  if (!_voices) _voices = Object().GetComponent<AvatarMissionHardCodedVoices>();
  _charaCode = std::move(charaCode);
  _onSuccessCallback = std::move(onSuccess);
  _avatarChangeButton = avatarChangeButton;
  // The player's status and the master tables come back as separate groups, read below through
  // `user` and `master`.
  const auto replies =
      co_await RequestUserAndMaster(this, {"user/status"}, {"shop/item", "avatar/mst"});
  if (!replies) {
    ui.CloseConnectingDisplay();
    co_return;  // The common notice leads on.
  }
  // The timestamp of the user reply serves as the present time, so the device's clock has no say
  // in which closet room is on sale.
  InfoOrProblem built = BuildInfo(
      replies->master.GetRows("avatar/mst"), replies->master.GetRows("shop/item"),
      replies->user.GetObject("user/status"), avatarItemCode, replies->user.GetTimestamp());
  if (!built.info) {
    co_await GiveUp(built.problem);
    co_return;
  }
  // Must come before `Fill`, which dereferences `_info`. Until it is set, `Pay` returns at once.
  _info = std::move(built.info);
  // The packages are loaded first because `Fill` takes its pictures from them, and the result
  // dialog later takes the keeper's face from `_faces`.
  if (!co_await LoadPackage({_avatars, _items, _faces, _voicePackage})) {
    ui.CloseConnectingDisplay();
    co_return;  // The common notice leads on.
  }
  Fill(isPointOnly, userAvatarCount);
  ui.CloseConnectingDisplay();
  ui.InputOK();
  Show();
  // The voice table starts with the shown dialog; the keeper's word is needed only afterwards.
  StartRoutine(FindVoice());
}

// Gives the voice table a little over three seconds at most, counted in frame times, so that a
// slow or missing table cannot hold back the result of a purchase already made.
Routine BuyAvatarDialogController::WaitForVoice() {
  constexpr float kMostSeconds = 3;
  float waited = 0;
  co_await Until([&] {
    waited += Time::Delta();
    return !_voices || _voices->IsReady() || waited > kMostSeconds;
  });
}

// Runs beside the open dialog and leaves `_voice` empty when there is no table or no line for this
// keeper. The table is tested again after the wait because it may have gone in the meantime.
Routine BuyAvatarDialogController::FindVoice() {
  if (!_voices) co_return;
  co_await Until([this] { return !_voices || _voices->IsReady(); });
  if (!_voices) co_return;
  _voice = std::optional<Voice>(_voices->Find(AvatarMissionHardCodedVoices::Buy, _charaCode));
  if (_voice) _voicePackage.AddCueSheet();
}

// The reason goes to the log only; the player sees the general purchase error. Input is released
// before that message so that she can answer it, and the object is destroyed last because this
// routine runs on it.
Routine BuyAvatarDialogController::GiveUp(std::string problem) {
  LogWarning("The avatar purchase cannot be offered: {}", problem);
  UIManager::Instance().CloseConnectingDisplay();
  UIManager::Instance().InputOK();
  co_await shop::ShowPurchaseError(_messageDialog);
  Object().Destroy();
}

// Needs `_info`. The row list decides most of what is visible; prices and the owned count decide
// the rest.
void BuyAvatarDialogController::Fill(bool isPointOnly, int64_t userAvatarCount) {
  const BuyAvatarInfo& info = *_info;
  const AvatarItem& avatar = info.Avatar;
  const bool full = info.IsClosetFull();
  const std::vector<BuyRow> rows = ListBuyRows(full, isPointOnly);

  SetShown(_avatarInfoView, Has(rows, BuyRow::AvatarThumbnail));
  LoadPicture(_thumbnail, _avatars, GetThumbnailPath(avatar.Code));
  _avatarName->SetText(avatar.Name);
  _rarity->SetText(Localize("RARITY_VALUE_WITH_UNIT", avatar.Rarity));
  _charmValue->SetText(
      formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(avatar.CharmValue)));
  _pointPrice->SetText(Localize("NUM_MAGICKSTONE_WITH_UNIT", avatar.PointPrice));
  // A gold price of 0 means there is none to show.
  SetShown(_goldPriceRow, avatar.GoldPrice >= 1 && !isPointOnly);
  _goldPrice->SetText(Localize("NUM_GOLD_WITH_UNIT", avatar.GoldPrice));
  SetShown(_annotation, userAvatarCount >= 1);
  _countValue->SetText(Localize("BUY_AVATAR_OWNED", userAvatarCount));

  SetShown(_charmChange, Has(rows, BuyRow::CharmValueChange));
  // With 500 charm and an item worth 20, the row goes from 500 to 520.
  SetViewer(_charmChange, info.Status.avatarPoint, info.Status.avatarPoint + avatar.CharmValue);
  SetShown(_closetChange, Has(rows, BuyRow::ClosetChange));
  // `Closet` is set only when the closet is full. Otherwise the added room is 0 and the row is
  // hidden.
  const int64_t room = info.Closet ? info.Closet->ItemEffect : 0;
  SetViewer(_closetChange, info.Status.roomAvatarMax, info.Status.roomAvatarMax + room);

  SetShown(_walletRow, true);
  _myPoint->SetText(Localize("TAKE_MAGICSTONE_LABEL", info.Status.point));
  SetShown(_myGoldRow, Has(rows, BuyRow::GoldAndPointPrice));
  _myGold->SetText(Localize("TAKE_GOLD_LABEL", info.Status.gold));

  SetShown(_closetView, Has(rows, BuyRow::Closet));
  if (info.Closet) {
    LoadPicture(_closetThumbnail, _items, GetThumbnailPath(info.Closet->ItemCode));
    _closetPrice->SetText(Localize("NUM_MAGICKSTONE_WITH_UNIT", info.Closet->PointPrice));
    _closetMessage->SetText(Localize("BUY_AVATAR_WITH_CLOSET", info.Closet->Name));
  }

  // The gem button shows one sum: an item at 300 gems with a room at 100 reads 400. The gold
  // button names the gold for the item and the 100 gems separately.
  const int64_t closetPrice = full && info.Closet ? info.Closet->PointPrice : 0;
  _pointButtonText->SetText(Localize("GEM_AMOUNT", avatar.PointPrice + closetPrice));
  // True in both layouts that are not for gems only. When it is false, the gem button below stays
  // even at a gem price of 0, so there is still a button to pay with.
  const bool goldOffered =
      Has(rows, BuyRow::GoldAndPointButton) || Has(rows, BuyRow::ClosetGoldAndPointButton);
  SetShown(_goldButton, goldOffered);
  // With the room, gold pays the item and gems the room.
  _goldButtonText->SetText(closetPrice > 0
                               ? Localize("BUY_AVATAR_GOLD_AND_GEMS", avatar.GoldPrice, closetPrice)
                               : Localize("GOLD_AMOUNT", avatar.GoldPrice));
  // An item without a price in gems is sold for gold alone.
  SetShown(_pointButton, avatar.PointPrice > 0 || !goldOffered);
}

void BuyAvatarDialogController::PayInPoint() { StartRoutine(Pay(PaymentMethod::Point)); }

void BuyAvatarDialogController::PayInGold() { StartRoutine(Pay(PaymentMethod::Gold)); }

void BuyAvatarDialogController::OnClickClose() {
  // A closing dialog pays no more: a purchase begun as it fades out would lock input and be
  // destroyed before it could let go.
  if (std::exchange(_isBusy, true)) return;
  CloseDestroy();
}

// Goes from the check through the request to the result dialog. Paths that leave the dialog open
// for another try clear `_isBusy`; the others end with the dialog destroyed or hidden.
Routine BuyAvatarDialogController::Pay(PaymentMethod method) {
  // The order matters: without `_info` the flag is not touched.
  if (!_info || std::exchange(_isBusy, true)) co_return;
  // A copy, so the check, the request and the "before" values of the result rest on the same state
  // across every wait.
  const BuyAvatarInfo info = *_info;
  const bool withCloset = info.IsClosetFull();
  const PaymentCheck check = CheckPayment(info, method, withCloset);
  // The dialogs of a shortage or a refusal lie over this one, which must stay active for the
  // routine to go on.
  if (!check.canBuy) {
    // The currency that is short may differ from the one tapped: a gold payment with a full closet
    // can fail for want of gems.
    const int64_t balance =
        check.shortOf == PaymentMethod::Gold ? info.Status.gold : info.Status.point;
    co_await shop::ShowShortage(_messageDialog, ToCurrency(check.shortOf), check.required, balance,
                                GetLackOfPropertyTexts(check.shortOf));
    // The way to the gem shop or the mini-game leaves the scene, and this with it.
    _isBusy = false;
    co_return;
  }

  IUIManager& ui = UIManager::Instance();
  ui.InputNG();
  ui.ShowConnectingDisplay(false);
  if (method == PaymentMethod::Point) AdUtility::TrackUseGem();
  // Shared with the callback that notes a refusal, so the text lives as long as either needs it.
  // If it is still empty after a failed request, no refusal was noted.
  const auto refused = std::make_shared<std::string>();
  // One piece of the item; the flag says whether the closet room is bought in the same request.
  JsonObject params = shop::MakeBuyItemParams(info.Avatar.ShopItemCode, 1, ToCurrency(method));
  params.Set("buy_closet_flg", withCloset ? 1 : 0);
  const auto reply =
      co_await shop::RequestBuyItem(this, std::move(params), shop::NoteRefusals(refused));
  // Released on success and failure alike, before any further dialog needs a tap.
  ui.CloseConnectingDisplay();
  ui.InputOK();
  if (!reply) {
    _isBusy = false;
    if (refused->empty()) co_return;  // The common notice leads on.
    const int64_t price =
        method == PaymentMethod::Point ? info.Avatar.PointPrice : info.Avatar.GoldPrice;
    const int64_t balance = method == PaymentMethod::Point ? info.Status.point : info.Status.gold;
    co_await shop::ShowNotedRefusal(_messageDialog, *refused, ToCurrency(method), price, balance);
    co_return;
  }
  const JsonObject data = shop::GetBuyItemData(*reply);
  // Without data there are no totals to show or hand on.
  if (data.empty()) {
    co_await GiveUp("the purchase reply has no data");
    co_return;
  }
  const ShoppingResult result = ShoppingResult::Create(data);
  // Input is already free here, but `_isBusy` is still set, so a tap during the wait neither pays
  // nor closes.
  co_await WaitForVoice();
  const Ref<BuyResultDialogController> dialog = BuyResultDialogController::Create(_resultDialog);
  // The purchase has gone through, so the caller is told even though no result can be shown.
  if (!dialog) {
    LogError("The avatar purchase has no result dialog");
    _onSuccessCallback(result);
    Object().Destroy();
    co_return;
  }
  // Hidden only now, because no wait follows in this routine that an inactive object could hold
  // up.
  Object().SetActive(false);
  // The caller is told first: the callback is a member of this dialog, which the last line
  // destroys. The result is captured by value because the routine has ended by then.
  dialog->OnClose.AddListener(this, [this, result, dialog] {
    _onSuccessCallback(result);
    if (dialog) dialog->Object().Destroy();
    Object().Destroy();
  });
  dialog->Setup(info, result, method, withCloset, _charaCode, _faces, _voice, _avatarChangeButton);
}

}  // namespace meridian::buy_avatar
