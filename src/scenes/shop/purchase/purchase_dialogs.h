#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/text/game_formats.h"
#include "scenes/shop/purchase/purchase_offer.h"
#include "ui/modal.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

// The dialogs of a purchase. One template of each serves every shop; a shop with a look of its own
// gives its own template to the same component.
namespace meridian::shop {

/// Makes the before and after rows under `panel`, in place of those there, their numbers in
/// `digits`.
void ShowValueChanges(Ref<GameObject> panel, const std::vector<ValueChange>& changes,
                      formats::Digits digits);

/// The purchase dialog: a count picker, the price of that count, and the rows that the count
/// would change. Its `Buttons` are close, buy for gems, buy for gold; of a use dialog close and
/// use.
class PurchaseDialogController : public Modal {
 public:
  using Previews = std::function<std::vector<ValueChange>(int count)>;

  static void Describe(Schema<PurchaseDialogController>& schema);

  /// `choices` is the most that the picker offers; below 2 the count stays 1. The previews write
  /// their numbers in `digits`.
  void Init(const PurchaseOffer& offer, const UserStatus& status, int64_t choices,
            Previews previews, formats::Digits digits = formats::Digits::Plain);
  /// For using held items: no price, no balance.
  void InitUse(std::string name, std::string description, int64_t held, int64_t choices,
               Previews previews, formats::Digits digits = formats::Digits::Plain);
  Ref<Image> GetThumbnail() const { return _thumbnail; }

  /// The count button shows the key's text directly followed by the count.
  void SetCountLabel(std::string key) {
    _countLabelKey = std::move(key);
    ChangeNum(PurchaseNum - 1);
  }
  /// The count picker's choice: index 0 is a count of 1.
  void ChangeNum(int index);
  int PurchaseNum = 1;

 private:
  void OnNumButton();
  void SetUpCount(int64_t choices);
  void ShowSoldOut();

  PurchaseOffer _offer;
  Previews _previews;
  formats::Digits _digits = formats::Digits::Plain;
  std::string _numberKey = "LABEL_PURCHASE_NUMBER_WITH_UNIT";
  std::string _countLabelKey;
  int _choices = 1;

  Ref<Image> _thumbnail;
  Ref<GameObject> _pointIcon;
  Ref<GameObject> _goldIcon;
  Ref<Text> _name;
  Ref<Text> _itemPrice;
  Ref<Text> _description;
  Ref<Text> _attention;
  Ref<Text> _balance;
  Ref<Text> _count;
  Ref<Button> _numButton;
  Ref<Text> _numButtonText;
  Ref<Button> _pointPurchaseButton;
  Ref<Text> _pointPrice;
  Ref<Button> _goldPurchaseButton;
  Ref<Text> _goldPrice;
  Ref<GameObject> _priceRow;
  Ref<GameObject> _changeValuePanel;
  Ref<Text> _cancelButtonText;
  Ref<Text> _shortText;
  Ref<Text> _confirmText;
};

/// The finish dialog: a message and the rows that the purchase changed. Its `Buttons` begin with
/// OK; a second one, when the template has it, is the shop's way out (present box, missions).
class PurchaseFinishDialogController : public Modal {
 public:
  static void Describe(Schema<PurchaseFinishDialogController>& schema);

  void Init(const std::string& message, const std::vector<ValueChange>& changes,
            const std::string& wayOutKey, formats::Digits digits = formats::Digits::Plain);

 private:
  Ref<Text> _finishMessage;
  Ref<GameObject> _changeValuePanel;
  Ref<Button> _wayOutButton;
};

/// A message with up to two buttons. A button without a text is hidden. Index 0 is the positive
/// button and 1 the negative; each runs its action, then the dialog closes.
class UniversalDialogController : public Modal {
 public:
  static void Describe(Schema<UniversalDialogController>& schema);

  void Init(const std::string& title, const std::string& message,
            const std::string& positiveButtonText, Callback<> callbackPositive,
            const std::string& negativeButtonText = {}, Callback<> callbackNegative = {},
            Callback<> callbackClose = {});

 private:
  void OnClickAnyButton(Ref<Modal> modal, int index);

  Ref<Text> _message;
  Ref<Button> _positiveButton;
  Ref<Text> _positiveButtonText;
  Ref<Button> _negativeButton;
  Ref<Text> _negativeButtonText;
  Callback<> _callbackPositive;
  Callback<> _callbackNegative;
  Callback<> _callbackClose;
};

/// The set sale's and the parameter shop's name for the same dialog.
using DialogController = UniversalDialogController;

}  // namespace meridian::shop
