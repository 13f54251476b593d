#pragma once

#include "scenes/gacha/barter/barterstamp_models.h"
#include "ui/modal.h"

namespace meridian {

class Button;
class Image;
class PackageDataRequest;
class Text;

namespace barter {

/// One exchange: how many to make at once, within the stamps held and the row's limit.
class BarterstampExchangeController : public Modal {
 public:
  /// The most offered at once for a row without a limit.
  static constexpr int NON_LIMIT_EXCHANGE_MAX = 30;

  static void Describe(Schema<BarterstampExchangeController>& schema);

  /// The most that may be chosen: by the stamps (one for a card), and by the limit.
  static int GetOfferedMaximum(const AbstractBarterstampModel& model, int stamps);

  void Init(const BarterstampModel& selectedItem, int stamps, const PackageDataRequest& package);
  void ChangeNum(int index);
  int GetPurchaseNum() const { return purchaseNum; }
  bool CanExchange() const { return _canExchange; }

 private:
  void OnNumButton();

  Ref<GameObject> _content;
  Ref<Image> _thumbnail;
  Ref<GameObject> _storyIcon;
  Ref<Text> _name;
  Ref<Text> _rarity;
  Ref<Text> _parameter;
  Ref<Text> _itemPrice;
  Ref<Button> _numButton;
  Ref<Text> _numButtonText;
  Ref<Text> _balance;
  Ref<GameObject> _attention;
  Ref<GameObject> _confirmText;
  Ref<Button> _exchangeButton;
  Ref<Text> _exchangeButtonPrice;
  BarterstampModel selectedItem;
  int purchaseNum = 1;
  int _maximum = 1;
  bool _canExchange = true;
};

/// The stamps before and after, and the way to where the prize can be seen.
class BarterstampFinishController : public Modal {
 public:
  static void Describe(Schema<BarterstampFinishController>& schema);

  void Init(int beforeCount, int afterCount, int presentTabIndex);
  bool IsStory() const { return presentTabIndex < 0; }
  int GetPresentTabIndex() const { return presentTabIndex; }

 private:
  Ref<GameObject> _changeValuePanel;
  Ref<Text> _messageText;
  Ref<Text> _buttonText;
  int presentTabIndex = 0;
};

}  // namespace barter
}  // namespace meridian
