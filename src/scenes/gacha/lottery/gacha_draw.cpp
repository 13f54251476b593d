/*
 * Carries a draw from the press of a button to the reveal scene. A press reaches the communicator,
 * which works out the play count, opens the shortage, choice or confirmation dialog, and on a yes
 * sends the request and passes the result to the animation scene. Those dialogs only display and
 * collect: each is created from a template, filled by its Init, then awaited for the number of the
 * pressed button. The steps share _gacha and _playCount, so both have to be set before Send reads
 * them.
 */
#include "scenes/gacha/lottery/gacha_draw.h"

#include <fmt/format.h>

#include "core/ad_utility.h"
#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/controls/toggle_button.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "scenes/gacha/gacha_animation_controller.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(GachaSceneCommunicator);
MERIDIAN_COMPONENT(GachaDrawButtons);
MERIDIAN_COMPONENT(GachaExecModalController);
MERIDIAN_COMPONENT(GachaExecModalSelectOver4Controller);
MERIDIAN_COMPONENT(GachaGemShortModalController);

namespace {

// Button numbers as AwaitButton returns them. They belong to a dialog, not to the whole scene: 1
// confirms in the draw dialogs, opens the shop in the shortage dialog and returns to the title in
// the error dialog.
constexpr int kConfirm = 1;
constexpr int kShop = 2;
constexpr int kToTitle = 1;
// The error code for which Send registers its own handler, so that this case ends in _errorModal.
constexpr char kEnded[] = "0901";

std::string Digits(int64_t value) { return std::to_string(value); }

// Apart from the discount draw, the type doubles as the number put into the text, so type 10 gives
// the title for 10 draws.
std::string DrawTitle(int type) {
  if (type == gacha::kDrawDiscount) return Localize("GACHA_DISCOUNT");
  return Localize("GACHA_PLAY_BUTTON_SIMPLE", type);
}

/// Tells one press of a confirmation from another, so that a retried request is drawn once.
std::string MakeExecId() {
  // Hexadecimal time, a dash, then a random number padded to eight digits: time 255 and random 42
  // give "ff-0000002a". The random half separates two presses within the same second.
  return fmt::format("{:x}-{:08x}", Time::UnixNow(), Random::Generator()());
}

}  // namespace

void ShowUntilClosed(const Ref<Modal>& modal) {
  // The listener goes on before Show, so no dismissal can come before it. The test inside covers a
  // dialog that is already gone by then.
  modal->OnDismiss.AddListener(modal, [modal] {
    if (modal) modal->Object().Destroy(1);
  });
  modal->Show();
}

void GachaSceneCommunicator::Describe(Schema<GachaSceneCommunicator>& schema) {
  using Self = GachaSceneCommunicator;
  schema.Field("_confirmModal", &Self::_confirmModal);
  schema.Field("_selectOver4Modal", &Self::_selectOver4Modal);
  schema.Field("_gemShortModal", &Self::_gemShortModal);
  schema.Field("_errorModal", &Self::_errorModal);
}

void GachaSceneCommunicator::OnPressConfirmBtn(std::shared_ptr<Gacha> gacha, int type) {
  // Drops a press while an earlier draw is still in its dialog or request, which would otherwise
  // swap _gacha under it. The null test matters too, because Draw and its steps dereference _gacha
  // without testing it.
  if (_isDrawing || !gacha) return;
  _gacha = std::move(gacha);
  StartRoutine(Draw(type));
}

// Runs one draw from start to end. The flag is raised before the first wait and lowered after the
// last, so each way through the dialogs has to come back here for the buttons to work again.
Routine GachaSceneCommunicator::Draw(int type) {
  _isDrawing = true;
  SetPlayCount(gacha::PlayCountFormat(type, *_gacha, _userStatus));
  bool isConfirmed = false;
  // Shortage is tested first, so the other two dialogs open only for a draw that the player can
  // pay for. This branch leaves isConfirmed false, and nothing is sent.
  if (!gacha::CanPlayGacha(*_gacha, _userStatus, type)) {
    co_await ShowShortage(type);
  } else if (gacha::IsOpenSelectOver4Modal(type, *_gacha, _userStatus)) {
    isConfirmed = co_await ChooseOver4();
  } else {
    isConfirmed = co_await Confirm(type);
  }
  if (isConfirmed) co_await Send();
  _isDrawing = false;
}

// Asks for a plain yes or no. Any button other than 1 counts as no.
Task<bool> GachaSceneCommunicator::Confirm(int type) {
  const auto modal = CreateDialog<GachaExecModalController>(_confirmModal);
  modal->Init(*_gacha, _userStatus, type);
  const bool isConfirmed = co_await AwaitButton(modal) == kConfirm;
  modal->Object().Destroy();
  // Tracking follows the play count, not the type, and happens on the confirmation, before the
  // request has an answer. Other play counts are not tracked here.
  if (isConfirmed && _playCount == "ten") AdUtility::TrackTenTimesGacha();
  if (isConfirmed && _playCount == "discount") AdUtility::TrackDailyGacha();
  co_return isConfirmed;
}

// Lets the player pick the kind of single draw. The pick, "one" or "over4", replaces the play
// count that Draw derived from the type, and Send then reports it as the play type.
Task<bool> GachaSceneCommunicator::ChooseOver4() {
  const auto modal = CreateDialog<GachaExecModalSelectOver4Controller>(_selectOver4Modal);
  modal->Init(*_gacha, _userStatus);
  const int button = co_await AwaitButton(modal);
  if (modal) modal->Object().Destroy();
  // Going to the shop also falls through to the next test and returns false, so leaving for gems
  // never sends a draw.
  if (button == kShop) GemShopRootController::ChangeScene();
  if (button != kConfirm) co_return false;
  SetPlayCount(modal->GetGachaType());
  co_return true;
}

Routine GachaSceneCommunicator::ShowShortage(int type) {
  const auto modal = CreateDialog<GachaGemShortModalController>(_gemShortModal);
  modal->Init(*_gacha, _userStatus, type);
  const int button = co_await AwaitButton(modal);
  if (modal) modal->Object().Destroy();
  // The draw is not resumed after the shop; the player has to press a draw button again.
  if (button == kConfirm) GemShopRootController::ChangeScene();
}

Routine GachaSceneCommunicator::Send() {
  // The cover stays up through the request and into the scene change. Only the branch that opens
  // the error dialog lifts it in this scene.
  co_await CoverScreen();
  // Cleared for each request, since the handler sets it during the wait below. A value left from
  // an earlier draw would make an ordinary failure look like an ended gacha.
  _isEnded = false;
  const JsonObject params{
      {"gacha_cd", _gacha->Code}, {"gacha_play_type", _playCount}, {"exec_id", MakeExecId()}};
  const auto reply =
      co_await RequestUser(this, {{"gacha/exec", params}},
                           {{kEnded, {this, &GachaSceneCommunicator::OpenErrorModalAtReange}}});
  if (!reply) {
    if (!_isEnded) co_return;  // A notice leads back to the title.
    // The dialog needs an uncovered screen. A button other than 1 leaves the player on this scene.
    Reveal();
    const auto modal = CreateDialog<Modal>(_errorModal);
    if (co_await AwaitButton(modal) == kToTitle) ReturnToTitle();
    co_return;
  }
  auto result =
      std::make_shared<GachaResult>(GachaResult::FromJson(_gacha, reply->GetObject("gacha/exec")));
  GachaAnimationController::ChangeScene(std::move(result));
}

// Only records which error came; Send opens the dialog itself once the request has returned
// without a reply.
void GachaSceneCommunicator::OpenErrorModalAtReange(const WWWRecoverbleError&) { _isEnded = true; }

void GachaDrawButtons::Describe(Schema<GachaDrawButtons>& schema) {
  using Self = GachaDrawButtons;
  schema.Field("_playOneText1", &Self::_playOneText1);
  schema.Field("_playOneText2", &Self::_playOneText2);
  schema.Field("_playTenText1", &Self::_playTenText1);
  schema.Field("_playTenText2", &Self::_playTenText2);
  schema.Field("_playDiscountText1", &Self::_playDiscountText1);
  schema.Field("_playDiscountText2", &Self::_playDiscountText2);
  schema.Field("_playDiscountText3", &Self::_playDiscountText3);
  schema.Field("_iconMedalOver4Image", &Self::_iconMedalOver4Image);
  schema.Field("_iconLimitedMedalImage", &Self::_iconLimitedMedalImage);
  schema.Field("_iconLimitedMedalOver4Image", &Self::_iconLimitedMedalOver4Image);
  schema.Field("_playOneButton", &Self::_playOneButton);
  schema.Field("_playDiscountButton", &Self::_playDiscountButton);
  // The one field that may be absent, which is why Bind tests it before use.
  schema.Optional("_buttonLightAnim", &Self::_buttonLightAnim);
  schema.Field("_communicator", &Self::_communicator);
  schema.Handler("OnPressConfirmBtn", &Self::OnPressConfirmBtn);
}

// Can be called again with another gacha: each call sets texts, visibility and position anew. The
// gacha must not be null.
void GachaDrawButtons::Bind(std::shared_ptr<Gacha> gacha, const gacha::UserStatus& status) {
  _gacha = std::move(gacha);
  gacha::BindButtonTexts(
      {_playOneText1, _playOneText2, _playTenText1, _playTenText2, _playDiscountText1,
       _playDiscountText2, _playDiscountText3, _iconMedalOver4Image, _iconLimitedMedalImage,
       _iconLimitedMedalOver4Image},
      *_gacha, status);
  GameObject& one = _playOneButton->Object();
  GameObject& discount = _playDiscountButton->Object();
  // The single button's own place is read once, before it is ever moved. Reading it on each call
  // would take the discount button's place for its own after an event gacha.
  if (!_hasPlaces) {
    _onePlace = one.GetAnchoredPosition();
    _hasPlaces = true;
  }
  discount.SetActive(!_gacha->EventFlg);
  // With the single button at x -100 and the discount button at x 100, an event gacha moves the
  // former to 100, and the next ordinary gacha puts it back at -100.
  one.SetAnchoredPosition(_gacha->EventFlg ? discount.GetAnchoredPosition() : _onePlace);
  // Either flag makes the button pressable. The light follows the same condition, but also stays
  // off for an event gacha, where the button is hidden.
  const bool isOffered = _gacha->DiscountFlg || _gacha->FreeFlg;
  _playDiscountButton->SetInteractable(isOffered);
  if (_buttonLightAnim) _buttonLightAnim->SetActive(!_gacha->EventFlg && isOffered);
}

void GachaDrawButtons::OnPressConfirmBtn(int type) {
  _communicator->OnPressConfirmBtn(_gacha, type);
}

void GachaExecModalController::Describe(Schema<GachaExecModalController>& schema) {
  using Self = GachaExecModalController;
  schema.Inherit<Modal>();
  schema.Field("Before", &Self::Before);
  schema.Field("After", &Self::After);
  schema.Field("UseItem", &Self::UseItem);
  schema.Field("Message", &Self::Message);
  schema.Field("ButtonText", &Self::ButtonText);
}

// Fills the dialog from one Payment, so the item's name, balance and price agree. A balance of 500
// and a cost of 50 show 500 before and 450 after.
void GachaExecModalController::Init(const Gacha& gacha, const gacha::UserStatus& status, int type) {
  const gacha::Payment payment = gacha::GetPayment(type, gacha, status);
  const std::string what = Localize(payment.textKey);
  const int draws = type == gacha::kDrawTen ? 10 : 1;
  // Before's parent is switched as a whole, so a draw without a shown payment hides what lies
  // under it. The texts are still filled, and the message changes to the free wording.
  Before->Object().GetParent()->SetActive(payment.shown);
  Before->SetText(Digits(payment.before));
  After->SetText(Digits(payment.before - payment.cost));
  UseItem->SetText(what);
  Message->SetText(payment.shown ? Localize("GACHA_CONFIRM", what, payment.cost, draws)
                                 : Localize("GACHA_CONFIRM_FREE"));
  // FreeFlg only changes the wording of the discount draw; a single or ten draw keeps its usual
  // title.
  const std::string title = type == gacha::kDrawDiscount
                                ? Localize(gacha.FreeFlg ? "GACHA_FREE" : "GACHA_DISCOUNT")
                                : DrawTitle(type);
  SetTitle(title);
  ButtonText->SetText(title);
}

void GachaExecModalSelectOver4Controller::Describe(
    Schema<GachaExecModalSelectOver4Controller>& schema) {
  using Self = GachaExecModalSelectOver4Controller;
  schema.Inherit<Modal>();
  schema.Field("_toggleList", &Self::_toggleList);
  schema.Field("_buttonOK", &Self::_buttonOK);
  schema.Field("_buttonAddGem", &Self::_buttonAddGem);
  schema.Field("_dispGem", &Self::_dispGem);
  schema.Field("_dispMedal", &Self::_dispMedal);
  schema.Field("_textType1Num", &Self::_textType1Num);
  schema.Field("_textType2Num", &Self::_textType2Num);
  schema.Field("_textSelectMessage", &Self::_textSelectMessage);
  schema.Field("_valueChangeViewer", &Self::_valueChangeViewer);
  schema.Field("_viewerTitle", &Self::_viewerTitle);
  schema.Field("_viewerBefore", &Self::_viewerBefore);
  schema.Field("_viewerAfter", &Self::_viewerAfter);
}

// Stores the price and status for UpdateDisp, which needs them at each change of choice.
void GachaExecModalSelectOver4Controller::Init(const Gacha& gacha,
                                               const gacha::UserStatus& status) {
  _price = gacha.Price;
  _userStatus = status;
  // Nothing is chosen yet, so OK stays off until OnValueChanged_SelectType sees a choice. The
  // toggles are reset without notifying, which keeps that handler and its sound out of the setup.
  _buttonOK->SetInteractable(false);
  for (const auto& toggle : _toggleList) toggle->SetOnWithoutNotify(false);
  // Medals are spent before gems: a single medal is enough to hide the gem display and the button
  // for adding gems.
  const bool paysInGems = status.Medal < 1;
  _dispGem->SetActive(paysInGems);
  _buttonAddGem->SetActive(paysInGems);
  _dispMedal->SetActive(!paysInGems);
  _textType1Num->SetText(FormatNumber(paysInGems ? status.Point : status.Medal, "#,0"));
  _textType2Num->SetText(FormatNumber(status.MedalOver4, "#,0"));
  // Toggle 0 is the normal single draw. With no medal, 20 gems and a price of 30 it cannot be
  // chosen; one medal enables it whatever the gems.
  _toggleList.at(0)->SetInteractable(status.Medal >= 1 || status.Point >= gacha.Price.One);
}

Routine GachaExecModalSelectOver4Controller::Start() {
  co_await Modal::Start();
  for (int index = 0; index < static_cast<int>(_toggleList.size()); ++index) {
    // The index is captured by value, so each toggle reports its own number after the loop has
    // moved on.
    _toggleList[index]->OnValueChanged.AddListener(
        this, [this, index](bool isOn) { OnValueChanged_SelectType(isOn, index); });
  }
  UpdateDisp(_toggleIdx);
}

// Works in whichever order two toggles report a switch. From 0 to 1, "1 on" stores 1 and the late
// "0 off" no longer matches; the other way round, "0 off" stores -1 and "1 on" then stores 1.
void GachaExecModalSelectOver4Controller::OnValueChanged_SelectType(bool isOn, int index) {
  GetSound().Play(SoundChannelKind::Se, "BUILDIN_SE/2001");
  if (isOn) {
    _toggleIdx = index;
  } else if (index == _toggleIdx) {
    _toggleIdx = -1;
  }
  _buttonOK->SetInteractable(_toggleIdx >= 0);
  // With no choice _gachaType keeps its last value, which cannot be confirmed because OK is off.
  if (_toggleIdx == 0) _gachaType = "one";
  if (_toggleIdx == 1) _gachaType = "over4";
  UpdateDisp(_toggleIdx);
}

// Shows the prompt for a negative index, otherwise the cost of that choice. The viewer is hidden
// with the prompt, so no old numbers remain.
void GachaExecModalSelectOver4Controller::UpdateDisp(int index) {
  if (index < 0) {
    _textSelectMessage->SetText(Localize("GACHA_OVER4_SELECT_MESSAGE"));
    _valueChangeViewer->SetActive(false);
    return;
  }
  struct Shown {
    const char* key;
    int64_t before;
    int64_t cost;
  };
  // Follows the same medal-first rule as Init. Three medals show 3 and 2; without medals, 100 gems
  // at a price of 30 show 100 and 70.
  const Shown shown = index == 1 ? Shown{"GACHA_MEDAL_OVER4", _userStatus.MedalOver4, 1}
                      : _userStatus.Medal >= 1 ? Shown{"GACHA_MEDAL", _userStatus.Medal, 1}
                                               : Shown{"GEM", _userStatus.Point, _price.One};
  const std::string what = Localize(shown.key);
  _textSelectMessage->SetText(Localize("GACHA_CONFIRM", what, shown.cost, 1));
  _viewerTitle->SetText(what);
  _viewerBefore->SetText(FormatNumber(shown.before, "#,0"));
  _viewerAfter->SetText(FormatNumber(shown.before - shown.cost, "#,0"));
  _valueChangeViewer->SetActive(true);
}

void GachaGemShortModalController::Describe(Schema<GachaGemShortModalController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("Message", &GachaGemShortModalController::Message);
}

void GachaGemShortModalController::Init(const Gacha& gacha, const gacha::UserStatus& status,
                                        int type) {
  SetTitle(DrawTitle(type));
  // The name of what is short and the missing amount both come from the gacha helpers, given the
  // same type and status.
  Message->SetText(Localize("GACHA_SHORT_MESSAGE", Localize(gacha::GetShortageKey(type, status)),
                            gacha::ShortPlayGemCount(gacha, status, type)));
}

}  // namespace meridian
