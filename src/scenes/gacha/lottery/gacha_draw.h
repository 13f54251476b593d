#pragma once

#include <memory>

#include "platform/scene/templates/schema.h"
#include "scenes/gacha/lottery/gacha_utility.h"
#include "ui/modal.h"

// A draw from a button to the reveal: the choice of dialog, the confirmation and "gacha/exec".
// The top screen and the result screen both draw through these.
namespace meridian {

class Button;
class ToggleButton;
struct WWWRecoverbleError;

/// Shows a dialog that goes away for good a second after it closes, once its fade has ended.
void ShowUntilClosed(const Ref<Modal>& modal);

/// What the screens of one gacha scene share: the player's status and the gacha about to be
/// drawn. It also runs the draw, so that its dialogs end with the scene.
class GachaSceneCommunicator : public Component {
 public:
  static void Describe(Schema<GachaSceneCommunicator>& schema);

  void SetUserStatus(gacha::UserStatus status) { _userStatus = std::move(status); }
  const gacha::UserStatus& GetUserStatus() const { return _userStatus; }
  void SetGacha(std::shared_ptr<Gacha> gacha) { _gacha = std::move(gacha); }
  const std::shared_ptr<Gacha>& GetGacha() const { return _gacha; }
  void SetPlayCount(std::string playCount) { _playCount = std::move(playCount); }
  const std::string& GetPlayCount() const { return _playCount; }
  int GetUserGemCount() const { return static_cast<int>(_userStatus.Point); }
  int GetUserPurchasedGemCount() const { return static_cast<int>(_userStatus.PointPurchased); }

  /// Opens the dialog that suits a draw of `type` (1, 10 or 99) of `gacha`.
  void OnPressConfirmBtn(std::shared_ptr<Gacha> gacha, int type);

 private:
  Routine Draw(int type);
  Task<bool> Confirm(int type);
  Task<bool> ChooseOver4();
  Routine ShowShortage(int type);
  Routine Send();
  void OpenErrorModalAtReange(const WWWRecoverbleError& error);

  gacha::UserStatus _userStatus;
  std::shared_ptr<Gacha> _gacha;
  std::string _playCount;
  bool _isDrawing = false;
  bool _isEnded = false;
  Template _confirmModal;
  Template _selectOver4Modal;
  Template _gemShortModal;
  Template _errorModal;
};

/// The single, ten and discount buttons of a gacha, with their prices.
class GachaDrawButtons : public Component {
 public:
  static void Describe(Schema<GachaDrawButtons>& schema);

  /// An event gacha has no discount draw: its single button takes that place.
  void Bind(std::shared_ptr<Gacha> gacha, const gacha::UserStatus& status);

 private:
  void OnPressConfirmBtn(int type);

  Ref<Text> _playOneText1, _playOneText2, _playTenText1, _playTenText2;
  Ref<Text> _playDiscountText1, _playDiscountText2, _playDiscountText3;
  Ref<GameObject> _iconMedalOver4Image, _iconLimitedMedalImage, _iconLimitedMedalOver4Image;
  Ref<Button> _playOneButton;
  Ref<Button> _playDiscountButton;
  Ref<GameObject> _buttonLightAnim;
  Ref<GachaSceneCommunicator> _communicator;
  std::shared_ptr<Gacha> _gacha;
  Vec2 _onePlace;
  bool _hasPlaces = false;
};

/// Says what a draw costs, and sends it on button 1.
class GachaExecModalController : public Modal {
 public:
  static void Describe(Schema<GachaExecModalController>& schema);

  void Init(const Gacha& gacha, const gacha::UserStatus& status, int type);

  Ref<Text> Before;
  Ref<Text> After;
  Ref<Text> UseItem;
  Ref<Text> Message;
  Ref<Text> ButtonText;
};

/// For a player with over-4 medals: a normal single draw, or one that gives rarity 4 or more.
class GachaExecModalSelectOver4Controller : public Modal {
 public:
  static void Describe(Schema<GachaExecModalSelectOver4Controller>& schema);

  void Init(const Gacha& gacha, const gacha::UserStatus& status);
  /// "one" or "over4".
  const std::string& GetGachaType() const { return _gachaType; }

 private:
  Routine Start() override;
  void OnValueChanged_SelectType(bool isOn, int index);
  void UpdateDisp(int index);

  std::vector<Ref<ToggleButton>> _toggleList;
  Ref<Button> _buttonOK;
  Ref<GameObject> _buttonAddGem;
  Ref<GameObject> _dispGem;
  Ref<GameObject> _dispMedal;
  Ref<Text> _textType1Num;
  Ref<Text> _textType2Num;
  Ref<Text> _textSelectMessage;
  Ref<GameObject> _valueChangeViewer;
  Ref<Text> _viewerTitle;
  Ref<Text> _viewerBefore;
  Ref<Text> _viewerAfter;
  int _toggleIdx = -1;
  Gacha::GachaPrice _price;
  gacha::UserStatus _userStatus;
  std::string _gachaType = "one";
};

/// Tells how many gems are missing; button 1 opens the gem shop.
class GachaGemShortModalController : public Modal {
 public:
  static void Describe(Schema<GachaGemShortModalController>& schema);

  void Init(const Gacha& gacha, const gacha::UserStatus& status, int type);

  Ref<Text> Message;
};

}  // namespace meridian
