/*
 * Fills in and drives the dialogs around a purchase: choosing a count, reporting the outcome and
 * showing a short message. Both ways of opening the purchase dialog store their data first and
 * then set up the count, which ends in ChangeNum. The picker hands its choice to that same method,
 * so the count, the total and the preview rows change together. The chosen count stays in
 * PurchaseNum, which the caller has to read before it destroys the dialog. Template parts bound as
 * optional are null tested before use, while the message dialog uses its own parts directly.
 */
#include "scenes/shop/purchase/purchase_dialogs.h"

#include "core/widgets/value_change_viewer_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/text/game_formats.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/picker_controller.h"

namespace meridian::shop {
namespace {

constexpr char kValueChangeViewer[] = "Prefabs/ValueChangeViewer";

void SetTextIf(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetActiveIf(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Serves components, which are switched through the object they sit on. For a Ref<GameObject> the
// plain overload above wins, because C++ prefers a non-template function when both match equally
// well.
template <class T>
void SetActiveIf(const Ref<T>& component, bool active) {
  if (component) component->Object().SetActive(active);
}

}  // namespace

MERIDIAN_COMPONENT(PurchaseDialogController);
MERIDIAN_COMPONENT(PurchaseFinishDialogController);
MERIDIAN_COMPONENT(UniversalDialogController);

void ShowValueChanges(Ref<GameObject> panel, const std::vector<ValueChange>& changes,
                      formats::Digits digits) {
  if (!panel) return;
  // ChangeNum calls this again for every new count, so the old rows must go first or they would
  // pile up under the panel.
  DestroyAllChildren(panel);
  for (const ValueChange& change : changes) {
    const auto row = AddChild(panel, kValueChangeViewer, change.title + "ValueChangeViewer");
    const auto viewer = row->GetComponent<ValueChangeViewerManager>();
    viewer->SetTitle(change.title);
    viewer->SetBeforeValueString(formats::Amount(change.before, digits));
    viewer->SetAfterValueString(formats::Amount(change.after, digits));
  }
  // With no changes the panel is hidden as a whole, so that an empty frame does not stay on
  // screen; the next call that has rows shows it again.
  panel->SetActive(!changes.empty());
}

// Binds the names used in a template to the members. _numberKey is the only entry that is a text
// key and not a reference to a part. _countLabelKey is not bound here, as it is set from code
// through SetCountLabel.
void PurchaseDialogController::Describe(Schema<PurchaseDialogController>& schema) {
  using Self = PurchaseDialogController;
  schema.Inherit<Modal>();
  schema.Optional("_numberKey", &Self::_numberKey);
  schema.Optional("_thumbnail", &Self::_thumbnail);
  schema.Optional("_pointIcon", &Self::_pointIcon);
  schema.Optional("_goldIcon", &Self::_goldIcon);
  schema.Optional("_name", &Self::_name);
  schema.Optional("_itemPrice", &Self::_itemPrice);
  schema.Optional("_description", &Self::_description);
  schema.Optional("_attention", &Self::_attention);
  schema.Optional("_balance", &Self::_balance);
  schema.Optional("_count", &Self::_count);
  schema.Optional("_numButton", &Self::_numButton);
  schema.Optional("_numButtonText", &Self::_numButtonText);
  schema.Optional("_pointPurchaseButton", &Self::_pointPurchaseButton);
  schema.Optional("_pointPrice", &Self::_pointPrice);
  schema.Optional("_goldPurchaseButton", &Self::_goldPurchaseButton);
  schema.Optional("_goldPrice", &Self::_goldPrice);
  schema.Optional("_priceRow", &Self::_priceRow);
  schema.Optional("_changeValuePanel", &Self::_changeValuePanel);
  schema.Optional("_cancelButtonText", &Self::_cancelButtonText);
  schema.Optional("_shortText", &Self::_shortText);
  schema.Optional("_confirmText", &Self::_confirmText);
  schema.Handler("OnNumButton", &Self::OnNumButton);
}

void PurchaseDialogController::Init(const PurchaseOffer& offer, const UserStatus& status,
                                    int64_t choices, Previews previews, formats::Digits digits) {
  // The offer, the previews and the digits have to be stored before SetUpCount below, because it
  // calls ChangeNum, which reads all three.
  _offer = offer;
  _previews = std::move(previews);
  _digits = digits;
  const bool gems = offer.GetCurrency() == PayingCurrency::Gems;
  SetTextIf(_name, offer.name);
  SetTextIf(_description, offer.description);
  SetTextIf(_attention, offer.notice);
  SetActiveIf(_attention, !offer.notice.empty());
  SetTextIf(_confirmText, offer.confirm);
  SetActiveIf(_confirmText, !offer.confirm.empty());
  SetTextIf(_itemPrice, FormatPrice(offer.GetCurrency(), offer.GetUnitPrice()));
  SetTextIf(_balance, Localize(gems ? "TAKE_MAGICSTONE_LABEL" : "TAKE_GOLD_LABEL",
                               GetBalance(status, offer.GetCurrency())));
  // The currency shows one icon and one purchase button and hides the other pair. RunPurchase
  // accepts either button and takes the currency from the offer, not from the button index.
  SetActiveIf(_pointIcon, gems);
  SetActiveIf(_goldIcon, !gems);
  SetActiveIf(_pointPurchaseButton, gems);
  SetActiveIf(_goldPurchaseButton, !gems);
  // A cap below 1 leaves nothing to buy now, although the balance may cover it.
  SetActiveIf(_shortText, offer.countCap < 1 && !offer.isSoldOut);
  // The button stays visible but cannot be pressed, so the player still sees the price and can
  // only close the dialog.
  if (offer.countCap < 1) {
    if (_pointPurchaseButton) _pointPurchaseButton->SetInteractable(false);
    if (_goldPurchaseButton) _goldPurchaseButton->SetInteractable(false);
  }
  SetUpCount(choices);
  // Must stay last: it hides the count button, the purchase button and the confirm text that the
  // lines above have just set up.
  if (offer.isSoldOut) ShowSoldOut();
}

// Leaves _offer as it was constructed and does not touch the balance, the icons or the purchase
// buttons. As in Init, the previews and digits are stored before the count is set up.
void PurchaseDialogController::InitUse(std::string name, std::string description, int64_t held,
                                       int64_t choices, Previews previews, formats::Digits digits) {
  _previews = std::move(previews);
  _digits = digits;
  SetTextIf(_name, std::move(name));
  SetTextIf(_description, std::move(description));
  SetTextIf(_count, std::to_string(held));
  SetUpCount(choices);
}

void PurchaseDialogController::SetUpCount(int64_t choices) {
  // The lower bound of 1 keeps the range in ChangeNum valid when nothing is affordable. With
  // choices of 0, _choices becomes 1, the count button is disabled and the dialog shows a count of
  // 1; the shortage is then reported by RunPurchase after the button is pressed.
  _choices = static_cast<int>(std::clamp<int64_t>(choices, 1, INT32_MAX));
  if (_numButton) _numButton->SetInteractable(_choices >= 2);
  // Sets the count back to 1 and draws the count, total and rows for the first time.
  ChangeNum(0);
}

void PurchaseDialogController::ShowSoldOut() {
  SetActiveIf(_numButton, false);
  SetActiveIf(_priceRow, false);
  SetActiveIf(_pointPurchaseButton, false);
  SetActiveIf(_goldPurchaseButton, false);
  SetActiveIf(_confirmText, false);
  SetTextIf(_cancelButtonText, Localize("CLOSE"));
}

void PurchaseDialogController::ChangeNum(int index) {
  // Index and count differ by one, and the result is kept within 1 to _choices. With 5 choices,
  // index 0 gives 1, index 2 gives 3 and index 7 gives 5.
  PurchaseNum = std::clamp(index + 1, 1, _choices);
  // Without a label key the count is an argument of the _numberKey text, which can place it
  // anywhere; with one, the count is simply appended to the label.
  SetTextIf(_numButtonText, _countLabelKey.empty()
                                ? Localize(_numberKey, PurchaseNum)
                                : Localize(_countLabelKey) + std::to_string(PurchaseNum));
  const std::string total = _offer.FormatTotal(PurchaseNum);
  SetTextIf(_offer.GetCurrency() == PayingCurrency::Gems ? _pointPrice : _goldPrice, total);
  // An empty std::function must not be called, so without previews the panel is left as the
  // template has it.
  if (_previews) ShowValueChanges(_changeValuePanel, _previews(PurchaseNum), _digits);
}

void PurchaseDialogController::OnNumButton() {
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  std::vector<std::string> counts;
  // Entries run from 1 without gaps, so the entry at index i stands for a count of i + 1.
  // ChangeNum and the two PurchaseNum - 1 calls below rely on this: a count of 4 is preselected as
  // index 3.
  for (int count = 1; count <= _choices; ++count) counts.push_back(std::to_string(count));
  picker->SetData(counts);
  picker->OnSelectedToggleExclusion(PurchaseNum - 1);
  picker->OnClickSelect.AddListener(this,
                                    [this](int index, const std::string&) { ChangeNum(index); });
  // No member keeps the picker, so its own dismissal is what destroys it.
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Centering(PurchaseNum - 1);
  picker->Show();
}

void PurchaseFinishDialogController::Describe(Schema<PurchaseFinishDialogController>& schema) {
  using Self = PurchaseFinishDialogController;
  schema.Inherit<Modal>();
  schema.Optional("_finishMessage", &Self::_finishMessage);
  schema.Optional("_changeValuePanel", &Self::_changeValuePanel);
  schema.Optional("_wayOutButton", &Self::_wayOutButton);
}

void PurchaseFinishDialogController::Init(const std::string& message,
                                          const std::vector<ValueChange>& changes,
                                          const std::string& wayOutKey, formats::Digits digits) {
  SetTextIf(_finishMessage, message);
  ShowValueChanges(_changeValuePanel, changes, digits);
  if (!_wayOutButton) return;
  _wayOutButton->Object().SetActive(!wayOutKey.empty());
  // A button without a descendant of that name keeps its own look. An empty key leaves the label
  // alone, since the button is hidden then.
  if (const auto label = _wayOutButton->Object().FindDescendant("ButtonText")) {
    if (!wayOutKey.empty()) label->GetComponent<Text>()->SetKey(wayOutKey);
  }
}

// These parts are bound with Field and not Optional, and Init uses them without a null test, so a
// template for this dialog has to supply all five.
void UniversalDialogController::Describe(Schema<UniversalDialogController>& schema) {
  using Self = UniversalDialogController;
  schema.Inherit<Modal>();
  schema.Field("_message", &Self::_message);
  schema.Field("_positiveButton", &Self::_positiveButton);
  schema.Field("_positiveButtonText", &Self::_positiveButtonText);
  schema.Field("_negativeButton", &Self::_negativeButton);
  schema.Field("_negativeButtonText", &Self::_negativeButtonText);
}

void UniversalDialogController::Init(const std::string& title, const std::string& message,
                                     const std::string& positiveButtonText,
                                     Callback<> callbackPositive,
                                     const std::string& negativeButtonText,
                                     Callback<> callbackNegative, Callback<> callbackClose) {
  SetTitle(title);
  _message->SetText(message);
  _positiveButton->Object().SetActive(!positiveButtonText.empty());
  _positiveButtonText->SetText(positiveButtonText);
  _negativeButton->Object().SetActive(!negativeButtonText.empty());
  _negativeButtonText->SetText(negativeButtonText);
  _callbackPositive = std::move(callbackPositive);
  _callbackNegative = std::move(callbackNegative);
  _callbackClose = std::move(callbackClose);
  OnClick.AddListener(this, &UniversalDialogController::OnClickAnyButton);
}

void UniversalDialogController::OnClickAnyButton(Ref<Modal>, int index) {
  // Any index other than 0 or 1 counts as closing. The reference points into this dialog, so the
  // action has to run before CloseDestroy.
  const Callback<>& action = index == 0   ? _callbackPositive
                             : index == 1 ? _callbackNegative
                                          : _callbackClose;
  action();
  CloseDestroy();
}

}  // namespace meridian::shop
