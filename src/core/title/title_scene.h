#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/component.h"

namespace meridian {

class BannedNoticeModalController;
class Button;
class CanvasGroup;
class Modal;
class Text;

/// The first screen, and the one that every fatal notice returns to: the attention pages (once in
/// a run), the terms, the game-start requests, and then the title itself.
class TitleScene : public Component {
 public:
  static void Describe(Schema<TitleScene>& schema);

  void OnStartButton();
  void OnClickTakeOverButton();
  void OnClickAccountBindButton();
  void OnClickContactUsButton();
  void OnClickReDownloadButton();
  void OnClickReDownloadInnerButton(Ref<Modal> modal, int index);
  void OnClickReDownloadCompleteInnerButton(Ref<Modal> modal, int index);
  void OnClickAccountLostInnerButton(Ref<Modal> modal, int index);
  void OnClickAttention1() { _isSkipTap1 = true; }
  void OnClickAttention2() { _isSkipTap2 = true; }

 private:
  Routine Start() override;
  void GetAppliAndBuildVersion();
  void ButtonsSetting();
  void OnClickMovieButton();
  Routine ContactUs();
  void OnPressDebugMode();
  void OnStartDebugMode();

  Routine ShowAttentionPages();
  Routine WaitOnPage(Ref<Button> skipButton, const bool* isSkipped);
  void CheckTerms();

  Routine AfterTeamOfService();
  Task<bool> SendGameStartRequest();
  Task<bool> RequestLoadingTips(std::int64_t timeStamp);
  void ApplyGameStart(const JsonObject& result, const JsonObject& status);

  /// Tells her, once in a run, that the device no longer reaches the account it played.
  void TellOfLostAccount();
  Routine ShowTitle();
  void StartVoice();
  void OnVoisePlayEnd(const std::string& tag);

  Ref<CanvasGroup> _notice;
  Ref<CanvasGroup> _loading;
  std::vector<Ref<GameObject>> _annotation;
  Ref<Modal> _ReDownloadModal;
  Ref<Modal> _ReDownloadCompleteModal;
  Ref<BannedNoticeModalController> _BannedNoticeModal;
  Ref<Modal> _AccountLostModal;
  Ref<Text> _accountLostMessage;
  Ref<Text> _accountLostNote;
  Ref<Button> _accountLostRestoreButton;
  Ref<CanvasGroup> _logo;
  Ref<Text> _appliVersionAndFriendSearchCode;
  Ref<Button> _attention1Button;
  Ref<Button> _attention2Button;
  Ref<Button> _startButton;
  Ref<Button> _backgroundStartButton;
  Ref<Button> _reDataDLButton;
  Ref<Button> _accountBindButton;
  Ref<Button> _contactUsButton;
  Ref<Button> _movieButton;
  Ref<Button> _debugModeButton;

  double _debugModePressTime = 0;
  bool _isVoiceStart = false;
  bool _isSkipTap1 = false;
  bool _isSkipTap2 = false;
  std::string _appliVersionText;
  /// The message of the account's loss that the title tells of as it appears; empty for none.
  std::string _accountLossKey;
  /// Whether that account is gone for good, so that the dialog leads to no take-over.
  bool _isAccountGone = false;
  std::string _titlecallVoice;
  Subscription _voiceListener;
};

}  // namespace meridian
