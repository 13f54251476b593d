/*
 * Binds the stamina dialogs to their templates, fills in their texts and passes button taps on to
 * callbacks. The three offers share a base that owns the video button, its hint and the
 * separators; their longer Init overloads fill the dialog through the short one, then hand the
 * hint to that base. The use and buy dialogs keep a copy of what they offer and give it back when
 * the player accepts. The two completion dialogs only display numbers. Nothing here sends a
 * request or changes the player's stamina; that is left to whoever set the callbacks.
 */
#include "scenes/minigame/lesson/stamina_dialogs.h"

#include "foundation/text/format.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::minigame {

// StaminaOfferModal is not in this list: it is only a base, and its bindings reach the three
// offers through Inherit in their Describe.
MERIDIAN_COMPONENT(ConfirmUseStaminaRecoverModalController);
MERIDIAN_COMPONENT(ConfirmBuyStaminaRecoverModalController);
MERIDIAN_COMPONENT(ConfirmPointShopModalController);
MERIDIAN_COMPONENT(CompleteStaminaRecoverModalController);
MERIDIAN_COMPONENT(CompleteStaminaRecoverByEarningModal);

namespace {

/// Integer division that gives 0 for a zero divisor.
int64_t Divide(int64_t dividend, int64_t divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// Groups the digits by thousands, so 12500 reads "12,500", and 0 still prints as "0".
std::string Number(int64_t value) { return Format("{0:#,0}", value); }

}  // namespace

// The video parts are optional so that a template without them still binds; ShowAdverts then
// leaves such a dialog as it is. The derived offers pull in these names with Inherit, so they must
// not declare them again.
void StaminaOfferModal::Describe(Schema<StaminaOfferModal>& schema) {
  schema.Inherit<Modal>();
  schema.Optional("_additionalText", &StaminaOfferModal::_additionalText);
  schema.Optional("_kilnAdsButton", &StaminaOfferModal::_kilnAdsButton);
  schema.Optional("_separationComponents", &StaminaOfferModal::_separationComponents);
  schema.Handler("OnTouchEndAdvertButton", &StaminaOfferModal::OnTouchEndAdvertButton);
}

// With no callback set, a tap only closes the dialog.
void StaminaOfferModal::OnTouchEndAdvertButton() {
  Close();
  if (_onAdvert) _onAdvert();
}

// The hint is set even when no video is available, as the parts are merely hidden then. Hiding
// acts on the text's parent, so whatever else sits under that parent disappears with it. An empty
// separator list is fine: the loop has nothing to do.
void StaminaOfferModal::ShowAdverts(const std::string& hint, bool available) {
  if (!_additionalText || !_kilnAdsButton) return;
  _additionalText->SetText(hint);
  _additionalText->Object().GetParent()->SetActive(available);
  _kilnAdsButton->SetActive(available);
  for (const Ref<GameObject>& separator : _separationComponents) separator->SetActive(available);
}

void ConfirmUseStaminaRecoverModalController::Describe(
    Schema<ConfirmUseStaminaRecoverModalController>& schema) {
  using Self = ConfirmUseStaminaRecoverModalController;
  schema.Inherit<StaminaOfferModal>();
  schema.Field("_descriptionText", &Self::_descriptionText);
  schema.Handler("OnTouchEndUseButton", &Self::OnTouchEndUseButton);
}

// Copies the item, because the tap comes long after this call and the caller's object may be gone
// by then. This overload never touches the video parts, which stay as the template has them.
void ConfirmUseStaminaRecoverModalController::Init(const Item& item, int64_t itemCount,
                                                   Callback<const Item&> cb) {
  _item = item;
  _callback = std::move(cb);
  _descriptionText->SetText(Localize("MINIGAME_MODAL_USE_STAMINA_RECOVER_DESCRIPTION", itemCount,
                                     item.Name, item.ItemEffect));
}

// Runs the short overload first for the description and the callback, then decides whether the
// video parts show.
void ConfirmUseStaminaRecoverModalController::Init(const Item& item, int64_t itemCount,
                                                   Callback<const Item&> cb,
                                                   int64_t requiredStamina, int64_t rewardedStamina,
                                                   bool isKilnAvailable) {
  Init(item, itemCount, std::move(cb));
  ShowAdverts(Localize("MINIGAME_ADDITIONAL_TEXT_KILNADS_RECOVER_OR_NO_POINT", requiredStamina,
                       Divide(requiredStamina, rewardedStamina)),
              isKilnAvailable);
}

// Taking the callback out before calling it is what makes the use happen once: a second tap, even
// one arriving while the callback runs, finds it empty and returns. It also returns when Init has
// not run yet, since neither member is set.
void ConfirmUseStaminaRecoverModalController::OnTouchEndUseButton() {
  if (!_callback || !_item) return;
  const auto callback = std::exchange(_callback, {});
  callback(*_item);
  Close();
}

void ConfirmBuyStaminaRecoverModalController::Describe(
    Schema<ConfirmBuyStaminaRecoverModalController>& schema) {
  using Self = ConfirmBuyStaminaRecoverModalController;
  schema.Inherit<StaminaOfferModal>();
  schema.Field("_descriptionText", &Self::_descriptionText);
  schema.Field("_havePointText", &Self::_havePointText);
  schema.Handler("OnTouchEndBuyButton", &Self::OnTouchEndBuyButton);
}

// Keeps its own copy of the product for the tap, as the use dialog does with its item. The price
// and effect go into the description; the gems held go into a text of their own.
void ConfirmBuyStaminaRecoverModalController::Init(const ShopItem& shopItem, int64_t havePoint,
                                                   Callback<const ShopItem&> cb) {
  _shopItem = shopItem;
  _callback = std::move(cb);
  _descriptionText->SetText(Localize("MINIGAME_MODAL_BUY_STAMINA_RECOVER_DESCRIPTION",
                                     shopItem.PointPrice, shopItem.ItemEffect));
  _havePointText->SetText(Localize("NUM_MAGICKSTONE_WITH_UNIT", havePoint));
}

void ConfirmBuyStaminaRecoverModalController::Init(const ShopItem& shopItem, int64_t havePoint,
                                                   Callback<const ShopItem&> cb,
                                                   int64_t requiredStamina, int64_t rewardedStamina,
                                                   bool isKilnAvailable) {
  Init(shopItem, havePoint, std::move(cb));
  ShowAdverts(Localize("MINIGAME_ADDITIONAL_TEXT_KILNADS_POINT", requiredStamina,
                       Divide(requiredStamina, rewardedStamina)),
              isKilnAvailable);
}

// The callback is emptied before it runs, so a double tap cannot buy twice. The product is passed
// by reference to this dialog's copy, so a callback that needs it later has to copy it.
void ConfirmBuyStaminaRecoverModalController::OnTouchEndBuyButton() {
  if (!_callback || !_shopItem) return;
  const auto callback = std::exchange(_callback, {});
  callback(*_shopItem);
  Close();
}

// Only the description is bound besides the inherited parts: there is no item or product to hold,
// since the button merely leads elsewhere.
void ConfirmPointShopModalController::Describe(Schema<ConfirmPointShopModalController>& schema) {
  schema.Inherit<StaminaOfferModal>();
  schema.Field("_descriptionText", &ConfirmPointShopModalController::_descriptionText);
  schema.Handler("OnTouchEndShopButton", &ConfirmPointShopModalController::OnTouchEndShopButton);
}

// With no shop callback set, the tap just closes the dialog.
void ConfirmPointShopModalController::OnTouchEndShopButton() {
  Close();
  if (_onShop) _onShop();
}

// The shortage is grouped before it enters the sentence, so 1200 missing gems read "1,200".
void ConfirmPointShopModalController::Init(int64_t shortageAmount) {
  _descriptionText->SetText(
      Localize("MINIGAME_MODAL_BUY_POINT_DESCRIPTION", Number(shortageAmount)));
}

void ConfirmPointShopModalController::Init(int64_t shortageAmount, int64_t requiredStamina,
                                           int64_t rewardedStamina, bool isKilnAdsAvailable) {
  Init(shortageAmount);
  ShowAdverts(Localize("MINIGAME_ADDITIONAL_TEXT_KILNADS_NO_RECOVER_AND_NO_POINT", rewardedStamina,
                       Divide(rewardedStamina, requiredStamina)),
              isKilnAdsAvailable);
}

void CompleteStaminaRecoverModalController::Describe(
    Schema<CompleteStaminaRecoverModalController>& schema) {
  // Inherits Modal directly and not StaminaOfferModal: the refill is done, so there is no video to
  // offer.
  schema.Inherit<Modal>();
  schema.Field("_beforeText", &CompleteStaminaRecoverModalController::_beforeText);
  schema.Field("_afterText", &CompleteStaminaRecoverModalController::_afterText);
}

// The gain follows the new value in brackets: before 80, after 1100 and a change of 1020 give "80"
// and "1,100(+1,020)". The change is printed as passed, not worked out here, and the plus sign is
// fixed, so it must not be negative.
void CompleteStaminaRecoverModalController::Init(int64_t before, int64_t after,
                                                 int64_t changeValue) {
  _beforeText->SetText(Number(before));
  _afterText->SetText(Number(after) + "(+" + Number(changeValue) + ")");
}

void CompleteStaminaRecoverByEarningModal::Describe(
    Schema<CompleteStaminaRecoverByEarningModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_descriptionText", &CompleteStaminaRecoverByEarningModal::_descriptionText);
  schema.Field("_after", &CompleteStaminaRecoverByEarningModal::_after);
  schema.Field("_before", &CompleteStaminaRecoverByEarningModal::_before);
}

// Tells how many whole plays the reward is worth: 25 recovered at 10 a play gives 2, the rest
// being dropped. A cost of 0 gives 0 plays.
void CompleteStaminaRecoverByEarningModal::Init(int64_t lastStamina, int64_t currentStamina,
                                                int64_t recoveredStaminaAmount,
                                                int64_t requiredStaminaPerPlay) {
  _descriptionText->SetText(Localize("MINIGAME_MODAL_RECOVERED", recoveredStaminaAmount,
                                     Divide(recoveredStaminaAmount, requiredStaminaPerPlay)));
  _after->SetText(Number(currentStamina));
  _before->SetText(Number(lastStamina));
}

}  // namespace meridian::minigame
