#pragma once

#include <string>

#include "scenes/avatar/models/avatar_models.h"
#include "scenes/story/missions/mission_scene.h"

namespace meridian {
class Button;
}

namespace meridian::avatar {
class AvatarController;
class AvatarDataManager;
class FinishChangeAvatarDialogController;
}  // namespace meridian::avatar

namespace meridian::story {
class CompleteMission;
}

namespace meridian::buy_avatar {
class AvatarMissionHardCodedVoices;
struct ShoppingResult;
}  // namespace meridian::buy_avatar

namespace meridian::mission {

class AvatarComponents;
class AvatarView;
class BalloonView;
class Downloader;
class ResultInfo;

/// Whether the player owns and wears an avatar item. A try-on's stand-in, whose user item id is
/// below 1, counts as neither.
struct WearingState {
  static WearingState Create(const avatar::AvatarDataManager& manager, const std::string& code);

  bool IsOwn = false;
  bool IsWearing = false;
};

enum class ApplyState { Disabled = 0, Try = 1, PutOn = 2, Challenge = 3 };

/// The row of the buy, apply and cancel buttons.
class ApplyButtonController : public Component {
 public:
  static constexpr char StringKeyFinish[] = "AVATAR_MISSION_FINISH_OUTFIT";
  static constexpr char StringKeyChallenge[] = "AVATAR_MISSION_CHALLENGE";

  static void Describe(Schema<ApplyButtonController>& schema);

  bool IsPremium() const { return _isPremium; }
  ApplyState State() const { return _state; }

  void Initialize();
  void Cancel();
  void TryAvatar(bool isPremium);
  void PutOnAvatar(bool isPremium);
  void Challenge(bool isPremium);

 private:
  void ShowApply(bool isPremium, const char* face);

  Ref<Button> _applyButtonNormal;
  Ref<Button> _applyButtonPremium;
  Ref<Button> _cancelButton;
  Ref<Button> _buyButton;
  bool _isPremium = false;
  ApplyState _state = ApplyState::Disabled;
};

/// The avatar mission: the player wears the premium or the normal avatar that the mission names,
/// and the premium one opens the chapter's bonus story. One flow runs at a time: a tap that comes
/// while a try-on, a put-on or a restore is under way is ignored.
class AvatarMissionController : public MissionController {
 public:
  static void Describe(Schema<AvatarMissionController>& schema);

  void OnBecomeVisible() override;
  void TryPremiumAvatar() { Select(true); }
  void TryNormalAvatar() { Select(false); }
  void Apply();
  void Cancel();
  void Back() { Cancel(); }
  void ChallengeMission();

 private:
  Routine Start() override;
  void Select(bool isPremium);
  const avatar::AvatarItem& SelectedItem() const;
  avatar::UserAvatarItemRef GetOwnAvatar(bool isPremium) const;
  /// Runs `flow` unless another is running.
  void RunFlow(Routine flow);
  Routine TryOn(avatar::AvatarItem item);
  Routine ChangeAvatar(avatar::UserAvatarItemRef avatar);
  Routine RestoreAvatar();
  Routine ShowBuyDialog();
  /// The gown bought is hers: it joins her avatars, and the views come to rest.
  void OnBroughtAvatar(const buy_avatar::ShoppingResult& result);
  Routine ShowConfirmDialog();
  /// The way back from the dressed figure: she stays dressed, and the views come to rest.
  void CloseApplyAvatarDialog();
  /// Closes the dressed figure's dialog when one is open, at once or with a fade.
  void SafeCloseFinishChangeAvatarModal(bool fadeOut);
  Routine Challenge();
  Routine ShowClearScreen();
  Routine PlayVoiceFirst();
  avatar::AvatarDataManager& Data() const;

  Ref<Downloader> _downloader;
  Ref<story::CompleteMission> _completeMission;
  Ref<AvatarView> _premiumAvatar;
  Ref<AvatarView> _normalAvatar;
  Ref<ResultInfo> _premiumInfo;
  Ref<ResultInfo> _normalInfo;
  Ref<ApplyButtonController> _buttonController;
  Ref<GameObject> _backButton;
  Ref<AvatarComponents> _avatarComponents;
  Ref<avatar::AvatarController> _myAvatar;
  Ref<avatar::AvatarController> _bgAvatar;
  Vec3 _avatarPosition{};
  Ref<BalloonView> _voiceBalloonView;
  Template _buyAvatarDialogTemplate;
  Ref<avatar::FinishChangeAvatarDialogController> _finishChangeController;
  /// The keepers' lines on a look put on, as the purchase dialog has them.
  Ref<buy_avatar::AvatarMissionHardCodedVoices> _voices;

  Option<avatar::AvatarItem> _avatarForPremium;
  Option<avatar::AvatarItem> _avatarForNormal;
  bool _selectPremium = false;
  RoutineHandle _flow;
  bool _isChallenging = false;
};

}  // namespace meridian::mission
