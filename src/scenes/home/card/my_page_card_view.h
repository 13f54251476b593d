#pragma once

#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "scenes/collection/card_animation_util.h"
#include "scenes/home/card/card_info.h"

namespace meridian {
class Button;
class CanvasGroup;
class CanvasScaler;
class Image;
}  // namespace meridian

namespace meridian::home {

class MyPageCardControl;
class MyPagePartnerMessageControl;

/// One of the player's three cards at full size, whose character talks.
class MyPageCardView : public Component {
 public:
  /// Of silence, between two lines.
  static constexpr float MESSAGE_WAIT_SEC = 30;

  static void Describe(Schema<MyPageCardView>& schema);

  /// Ends once the centre card is shown, which the cover over the screen hides until then.
  Routine Init(Ref<MyPageCardControl> control, std::vector<CardInfo> cardInfoList,
               JsonObject userStatusMin, int64_t timeStamp);
  void EnableButton(bool enabled);
  void SetRandomMessage();
  /// While a dialog covers it, the card holds still, and it goes on from there once uncovered.
  void HoldAnimation(bool hold) { _cardAnimationUtil.HoldStill(hold); }

 private:
  void Update() override;
  void UpdateCard();
  void UpdateMessage();

  void LoadNextCard() { ChangeCard(_cardIdx + 1, true); }
  void LoadPrevCard() { ChangeCard(_cardIdx - 1, true); }
  void ChangeCard(int idx, bool isShowMessage);
  Routine LoadCard(int idx, bool isShowMessage, bool isCovered);
  Routine ShowPicture(CardInfo card);
  void PlayMessageVoice(const CardMessageInfo& line);
  void ChangeEnableMypageUI();

  Ref<CanvasScaler> _uiCanvasScaler;
  Ref<Image> _cardImage;
  Ref<GameObject> _animCardParent;
  Ref<Camera> _animCardDepthCam;
  Ref<MyPagePartnerMessageControl> _myPagePartnerMessageControl;
  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<Button> _messageButton;
  Ref<Button> _hideUIButton;
  Ref<CanvasGroup> _fader;

  NotPackageTextureCard _notPackageTextureCard;
  PackageVoiceCommon _packageVoiceCommon;
  PackageVoiceMypage _packageVoiceMypage;
  CardAnimationUtil _cardAnimationUtil;
  Ref<MyPageCardControl> _mypageCardControl;

  int64_t _timeStamp = 0;
  std::string _userBirthday;
  std::vector<CardInfo> _cardInfoList;
  int _cardIdx = 1;
  RoutineHandle _cardLoad;
  std::vector<CardMessageInfo> _cardMsgInfoList;
  int _cardMsgIdx = 0;
  float _cardMessageWaitSec = MESSAGE_WAIT_SEC;
  float _cardDragBeginX = 0;
  bool _isInputOK = false;
  bool _isDragOK = false;
  bool _isShowMessage = false;
  bool _isEnableUI = true;
};

}  // namespace meridian::home
