/*
 * Shows one of three cards, lets the player move to the next or previous one, and has the
 * character speak at intervals. A change of card goes through LoadCard, which closes input, picks
 * the fitting lines, swaps the picture under the fader, then opens input and speaks. Update
 * watches the pointer for swipes and the silence since the last voice for the next line.
 * _isInputOK and _isShowMessage keep both quiet during a load.
 */
#include "scenes/home/card/my_page_card_view.h"

#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "platform/controls/button.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/card/my_page_card_control.h"
#include "scenes/home/card/my_page_partner_message_control.h"
#include "scenes/home/my_page_bg_control.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/sound_manager.h"
#include "sound/voice.h"
#include "ui/pictures.h"

namespace meridian::home {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// A press that moves further, as a share of the width of the column that the home keeps to, is a
/// swipe: in a wide window as on a phone.
constexpr float kTapReach = 0.1f;

/// Any of `count` but `last`, unless there is no other.
int DrawOtherIndex(int count, int last) {
  // The last index can lie past the end when the card before had more lines. Otherwise an offset
  // from 1 to count - 1 can't land on it again: with 4 lines and last 2, offsets 1, 2 and 3 give
  // 3, 0 and 1.
  if (count == 1 || last >= count) return Random::Range(0, count);
  return (last + Random::Range(1, count)) % count;
}

}  // namespace

MERIDIAN_COMPONENT(MyPageCardView);

void MyPageCardView::Describe(Schema<MyPageCardView>& schema) {
  schema.Field("_uiCanvasScaler", &MyPageCardView::_uiCanvasScaler);
  schema.Field("_cardImage", &MyPageCardView::_cardImage);
  schema.Field("_animCardParent", &MyPageCardView::_animCardParent);
  schema.Field("_animCardDepthCam", &MyPageCardView::_animCardDepthCam);
  schema.Field("_myPagePartnerMessageControl", &MyPageCardView::_myPagePartnerMessageControl);
  schema.Field("_leftButton", &MyPageCardView::_leftButton);
  schema.Field("_rightButton", &MyPageCardView::_rightButton);
  schema.Field("_messageButton", &MyPageCardView::_messageButton);
  schema.Field("_hideUIButton", &MyPageCardView::_hideUIButton);
  schema.Field("_fader", &MyPageCardView::_fader);
  schema.Handler("LoadNextCard", &MyPageCardView::LoadNextCard);
  schema.Handler("LoadPrevCard", &MyPageCardView::LoadPrevCard);
  schema.Handler("SetRandomMessage", &MyPageCardView::SetRandomMessage);
  schema.Handler("ChangeEnableMypageUI", &MyPageCardView::ChangeEnableMypageUI);
}

Routine MyPageCardView::Init(Ref<MyPageCardControl> control, std::vector<CardInfo> cardInfoList,
                             JsonObject userStatusMin, int64_t timeStamp) {
  const auto fit = [this] { FitControlsToScreen(*_uiCanvasScaler); };
  Engine::Get().OnScreenChanged.AddListener(this, fit);
  fit();
  _mypageCardControl = control;
  _cardInfoList = std::move(cardInfoList);
  _userBirthday = userStatusMin.GetAsString("birthday");
  _timeStamp = timeStamp;
  // If a package fails, no card is loaded and the list of lines stays empty, so a later
  // SetRandomMessage just hides the balloon.
  if (!co_await LoadPackage({_notPackageTextureCard, _packageVoiceCommon, _packageVoiceMypage})) {
    co_return;
  }
  // The first card is shown under the cover that hides the change of screen, which lifts once the
  // card is there: a fade would be unseen, and its picture readied only to be let go.
  _cardLoad = StartRoutine(LoadCard(_cardIdx, false, /*isCovered=*/true));
  co_await _cardLoad;
}

void MyPageCardView::ChangeCard(int idx, bool isShowMessage) {
  // One card loads at a time: a swipe during a load is dropped.
  if (!_cardLoad.IsRunning()) _cardLoad = StartRoutine(LoadCard(idx, isShowMessage, false));
}

Routine MyPageCardView::LoadCard(int idx, bool isShowMessage, bool isCovered) {
  _isShowMessage = false;
  EnableButton(false);
  const int count = static_cast<int>(_cardInfoList.size());
  // Adding count first keeps the index from going negative: with three cards, -1 becomes 2 and 3
  // becomes 0.
  _cardIdx = (count + idx) % count;
  const CardInfo& card = _cardInfoList[_cardIdx];
  _cardMsgInfoList =
      CalcMessageList(card.messageList, UnixTime::FromUnixTime(_timeStamp), _userBirthday);
  _myPagePartnerMessageControl->SetMessage("", false);
  GetSound().Stop(SoundChannelKind::Voice);

  if (isCovered) {
    co_await ShowPicture(card);
    _fader->SetAlpha(0);
    co_return;
  }
  co_await TweenAlpha(_fader, 1, kFadeSeconds);
  co_await ShowPicture(card);
  co_await TweenAlpha(_fader, 0, kFadeSeconds);
  if (!isShowMessage) co_return;
  EnableButton(true);
  SetRandomMessage();
}

Routine MyPageCardView::ShowPicture(CardInfo card) {
  _cardAnimationUtil.destroyAnimationObject();
  SetPicture(_cardImage, {});
  if (card.isAnimation) {
    _cardAnimationUtil.Init(_animCardParent, _animCardDepthCam, nullptr, false);
    // When SetCardPrefab yields false, the card falls through to its still picture.
    if (co_await _cardAnimationUtil.SetCardPrefab(card.cardCode)) co_return;
  }
  SetPicture(_cardImage, co_await _notPackageTextureCard.LoadSprite("/" + card.cardCode + ".jpg"));
}

void MyPageCardView::EnableButton(bool enabled) {
  _isInputOK = enabled;
  for (const Ref<Button>& button : {_leftButton, _rightButton, _messageButton, _hideUIButton}) {
    button->SetInteractable(enabled);
  }
}

void MyPageCardView::SetRandomMessage() {
  // LoadCard has already cleared _isShowMessage, so with no lines UpdateMessage stays idle instead
  // of trying again.
  if (_cardMsgInfoList.empty()) return _myPagePartnerMessageControl->SetMessage("", false);
  _cardMsgIdx = DrawOtherIndex(static_cast<int>(_cardMsgInfoList.size()), _cardMsgIdx);
  const CardMessageInfo& line = _cardMsgInfoList[_cardMsgIdx];
  _myPagePartnerMessageControl->SetMessage(line.messageText, !line.voiceSheet.empty());
  PlayMessageVoice(line);
  _cardMessageWaitSec = MESSAGE_WAIT_SEC;
  _isShowMessage = true;
}

void MyPageCardView::PlayMessageVoice(const CardMessageInfo& line) {
  if (line.voiceSheet.empty()) return;
  _packageVoiceCommon.AddCueSheet();
  GetSound().AddCueSheet(line.voiceSheet, _packageVoiceMypage.GetBinder());
  Speak(line.voiceSheet + "/" + line.voiceCd);
}

void MyPageCardView::ChangeEnableMypageUI() {
  _isEnableUI = !_isEnableUI;
  // _hideUIButton is left out, so it can still take presses and swipes while the rest is hidden.
  for (const Ref<Button>& button : {_leftButton, _rightButton, _messageButton}) {
    button->Object().SetActive(_isEnableUI);
  }
  _mypageCardControl->SetEnableMypageUI(_isEnableUI);
  if (const auto footer = UIManager::Instance().Footer()) footer->Object().SetActive(_isEnableUI);
}

void MyPageCardView::Update() {
  UpdateCard();
  UpdateMessage();
}

void MyPageCardView::UpdateCard() {
  if (!_isInputOK) return;
  const Vec2 pointer = Input::GetPointerPosition();
  if (Input::WasPointerPressed()) {
    // Only a press that starts on _hideUIButton can become a swipe. One that starts on anything
    // else is ignored until the next press.
    _isDragOK = HitTest(pointer) == &_hideUIButton->Object();
    _cardDragBeginX = pointer.x;
  }
  if (!_isDragOK) return;

  const float moved = pointer.x - _cardDragBeginX;
  if (Input::IsPointerHeld()) {
    const Vec2 column = PortraitColumn::GetCoveredSize(Object(), Engine::Get().GetScreenSize());
    const float reach = column.x * kTapReach;
    // The button's state records whether the press is a swipe at this moment. In a column 400 wide
    // the reach is 40: moving 50 turns the button off, and going back to 30 turns it on, which
    // makes the press a tap again.
    return _hideUIButton->SetInteractable(std::abs(moved) <= reach);
  }
  // This has to be read before the button is switched on again below, which wipes the record.
  const bool isSwipe = !_hideUIButton->IsInteractable();
  _isDragOK = false;
  _hideUIButton->SetInteractable(true);
  if (!isSwipe) return;
  SoundManager::PlayButtonSE(true);
  // Moving left gives the next card, moving right the one before.
  ChangeCard(_cardIdx + (moved < 0 ? 1 : -1), true);
}

void MyPageCardView::UpdateMessage() {
  // The countdown stands still while a voice plays, so a line spoken for 4 seconds is followed by
  // the next after about 34.
  if (!_isShowMessage || GetSound().IsPlaying(SoundChannelKind::Voice)) return;
  _cardMessageWaitSec -= Time::Delta();
  if (_cardMessageWaitSec <= 0) SetRandomMessage();
}

}  // namespace meridian::home
