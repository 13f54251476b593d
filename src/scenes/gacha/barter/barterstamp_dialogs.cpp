/*
 * Fills the two dialogs of the stamp exchange: one offers an item and lets the player choose how
 * many times to exchange, the other shows the stamp count before and after. The exchange dialog
 * works out the highest count the player can choose, and the picker offers the numbers from 1 up
 * to it. When an exchange isn't possible, the dialog still describes the item but loses its
 * confirm text and exchange button. Init has to run before either dialog is of use, since it
 * supplies the model or the counts.
 */
#include "scenes/gacha/barter/barterstamp_dialogs.h"

#include <algorithm>

#include "core/widgets/value_change_viewer_manager.h"
#include "foundation/text/game_formats.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/package_data_request.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"

namespace meridian::barter {
namespace {

using PresentType = AbstractBarterstampModel::PresentType;

// Height of the content once the confirm text and exchange button are gone.
constexpr float kShortContentHeight = 600;

// Changes the height only and keeps the width; does nothing for a dialog without a content object.
void SetContentHeight(const Ref<GameObject>& content, float height) {
  if (content) content->SetSizeDelta({content->GetSizeDelta().x, height});
}

}  // namespace

MERIDIAN_COMPONENT(BarterstampExchangeController);
MERIDIAN_COMPONENT(BarterstampFinishController);

void BarterstampExchangeController::Describe(Schema<BarterstampExchangeController>& schema) {
  using Self = BarterstampExchangeController;
  schema.Inherit<Modal>();
  schema.Optional("_content", &Self::_content);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Optional("_storyIcon", &Self::_storyIcon);
  schema.Field("_name", &Self::_name);
  schema.Field("_rarity", &Self::_rarity);
  schema.Field("_parameter", &Self::_parameter);
  schema.Field("_itemPrice", &Self::_itemPrice);
  schema.Field("_numButton", &Self::_numButton);
  schema.Field("_numButtonText", &Self::_numButtonText);
  schema.Field("_balance", &Self::_balance);
  schema.Field("_attention", &Self::_attention);
  schema.Field("_confirmText", &Self::_confirmText);
  schema.Field("_exchangeButton", &Self::_exchangeButton);
  schema.Field("_exchangeButtonPrice", &Self::_exchangeButtonPrice);
  schema.Handler("OnNumButton", &Self::OnNumButton);
}

// The lowest of what the stamps pay for and what the item allows. With 100 stamps and a price of
// 30 the stamps pay for 3; if 2 exchanges remain, the result is 2. A card is held to 1 whether or
// not it is limited, and an unlimited item is capped by NON_LIMIT_EXCHANGE_MAX. A price of 0 gives
// 0, which avoids dividing by zero.
int BarterstampExchangeController::GetOfferedMaximum(const AbstractBarterstampModel& model,
                                                     int stamps) {
  int byStamps = model.ExchangeCount == 0 ? 0 : stamps / model.ExchangeCount;
  if (model.Type == PresentType::Card) byStamps = std::min(byStamps, 1);
  if (model.IsPossibleUnlimited()) return std::min(NON_LIMIT_EXCHANGE_MAX, byStamps);
  return std::min(byStamps, model.PossibleBarterCount);
}

// Takes the zero-based picker index: index 2 means 3 exchanges, and at a price of 30 the button
// shows 90. The price comes from selectedItem, so Init stores the model before calling this.
void BarterstampExchangeController::ChangeNum(int index) {
  purchaseNum = index + 1;
  _numButtonText->SetText(Localize("BARTERSTAMP_EXCHANGE_COUNT", purchaseNum));
  _exchangeButtonPrice->SetText(
      Localize("BARTERSTAMP_EXCHANGE_BUTTON_USE_COUNT", selectedItem.ExchangeCount * purchaseNum));
}

void BarterstampExchangeController::Init(const BarterstampModel& model, int stamps,
                                         const PackageDataRequest& package) {
  selectedItem = model;
  ChangeNum(0);
  _maximum = GetOfferedMaximum(model, stamps);
  // With a maximum of 0 or 1 there is nothing to choose. The count shown is 1 even when the
  // maximum is 0.
  _numButton->SetInteractable(_maximum >= 2);
  _name->SetText(model.Name);
  const bool hasRarity = model.Type == PresentType::Card || model.Type == PresentType::Avatar;
  _rarity->Object().SetActive(hasRarity);
  _parameter->Object().SetActive(hasRarity);
  if (hasRarity) {
    _rarity->SetText(Localize("RARITY_VALUE_WITH_UNIT", model.Rarity));
    _parameter->SetText(
        model.Type == PresentType::Card
            ? formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(model.Parameter))
            : Localize("CHARM_VALUE") + " " + std::to_string(model.Parameter));
  }
  _itemPrice->SetText(Localize("BARTERSTAMP_EXCHANGE_USE_COUNT", model.ExchangeCount));
  _balance->SetText(Localize("BARTERSTAMP_EXCHANGE_HAVE_COUNT", stamps));
  if (_storyIcon) _storyIcon->SetActive(model.Type == PresentType::Story);
  if (model.Type == PresentType::Story) {
    SetPicture(_thumbnail, {});
  } else {
    LoadPicture(_thumbnail, package, model.GetThumbnailPath());
  }
  // Compares with the price of a single exchange: 29 stamps against a price of 30 is short. Larger
  // counts need no check here because the maximum already keeps them within the balance.
  const bool isShort = stamps < model.ExchangeCount;
  _attention->SetActive(isShort);
  if (isShort || !model.IsPossible()) {
    _confirmText->SetActive(false);
    _exchangeButton->Object().SetActive(false);
    SetContentHeight(_content, kShortContentHeight);
    // Init lowers this flag but never raises it again, and the same goes for the hidden objects,
    // so a dialog is meant for one Init. The controller creates a new one for each exchange.
    _canExchange = false;
  }
  // An item that can't be exchanged at all also loses its count button and the whole balance row,
  // whereas a mere lack of stamps leaves both visible.
  if (!model.IsPossible()) {
    _numButton->Object().SetActive(false);
    if (const auto parent = _balance->Object().GetParent()) parent->SetActive(false);
  }
}

void BarterstampExchangeController::OnNumButton() {
  if (_maximum < 2) return;
  std::vector<std::string> counts;
  // Starts at 1, so the entry at index i reads i + 1, which is the conversion ChangeNum relies on.
  // The current count is therefore preselected as purchaseNum - 1.
  for (int count = 1; count <= _maximum; ++count) counts.push_back(std::to_string(count));
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  picker->SetData(counts);
  picker->OnSelectedToggleExclusion(purchaseNum - 1, std::to_string(purchaseNum));
  picker->OnClickSelect.AddListener(this, [this, picker](int index, const std::string&) {
    // A negative index leaves the count as it was; the picker closes either way.
    if (index >= 0) ChangeNum(index);
    picker->Close();
  });
  // Closing doesn't remove the picker; its object is destroyed only once the dismissal is
  // reported.
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Centering(purchaseNum - 1);
  picker->Show();
}

void BarterstampFinishController::Describe(Schema<BarterstampFinishController>& schema) {
  using Self = BarterstampFinishController;
  schema.Inherit<Modal>();
  schema.Field("_changeValuePanel", &Self::_changeValuePanel);
  schema.Field("_messageText", &Self::_messageText);
  schema.Field("_buttonText", &Self::_buttonText);
}

// The counts are shown as given, without working out a difference; the controller takes both from
// the server's reply.
void BarterstampFinishController::Init(int beforeCount, int afterCount, int tabIndex) {
  presentTabIndex = tabIndex;
  const std::string title = Localize("BARTERSTAMP");
  const auto viewer = RequireTemplate("Prefabs/ValueChangeViewer").Instantiate(_changeValuePanel);
  viewer->SetName(title + "ValueChangeViewer");
  const auto manager = viewer->GetComponent<ValueChangeViewerManager>();
  manager->SetBeforeValueInt(beforeCount);
  manager->SetAfterValueInt(afterCount);
  manager->SetTitle(title);
  // Message and button label depend on the same test, so the text and the destination named on the
  // button stay in step.
  _messageText->SetText(
      Localize(IsStory() ? "BARTERSTAMP_FINISH_MESSAGE_STORY" : "BARTERSTAMP_FINISH_MESSAGE"));
  _buttonText->SetText(Localize(IsStory() ? "BARTERSTAMP_FINISH_GOTO_STORY" : "GO_TO_PRESENT_BOX"));
}

}  // namespace meridian::barter
