#pragma once

#include <functional>
#include <string>

#include "core/screen.h"
#include "resources/package_catalogue.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"
#include "scenes/profile/account/account_bind_control.h"
#include "scenes/profile/my_profile/profile_model.h"

namespace meridian {

class Button;
class ForemostCanvasController;
class Image;
class Text;

/// The player's room behind her profile: her figure, her partner and what she placed.
class MyProfileAvatarControl : public avatar::AvatarSceneBaseController {
 public:
  static void Describe(Schema<MyProfileAvatarControl>& schema);

  /// Loads the room's pictures and her avatars. False when a notice leads to the title.
  Task<bool> InitializeAvatar();
  /// Draws the room.
  Routine loadAvatar();
};

/// The player's own profile, where she edits her nickname, introduction and birthday.
class MyProfileControl : public Component {
 public:
  struct SceneParam {
    /// When set, the header has a back button that runs it.
    std::function<void()> BackButtonPressAction;
  };

  static void ChangeScene() { EnterScene("MyProfileScene", SceneParam{}); }
  /// For a ranking's own row: back leads to the ranking, and the history does not keep the page.
  static void ChangeSceneFromRanking(std::function<void()> backButtonPressAction) {
    EnterScene("MyProfileScene", SceneParam{std::move(backButtonPressAction)},
               {.addToHistory = false});
  }

  static void Describe(Schema<MyProfileControl>& schema);

  void NicknameTop();
  void SelfIntroductionTop();
  void BirthDayTop();
  void CopyIDOpen();
  void OpenMainPartner();
  void OpenSubPartner();
  void OpenFriendHistory();
  /// The page, the header and the footer, or her room alone.
  void AvatarDisplayFullOnOff(bool isActive);
  void ToggleAvatarDisplay();
  /// Asks whether to bind the account to that sign-in; the binding's own confirmation does the
  /// rest.
  void AccountBindConfirm(BindType bindType);
  void OnClickGoogleBind() { AccountBindConfirm(BindType::Google); }
  void OnClickFacebookBind() { AccountBindConfirm(BindType::Facebook); }

 private:
  Routine Start() override;
  void OnDestroy() override;
  Task<bool> Initialize();
  void Fill();
  void ShowPartner(const document::Card& card, Ref<Image> image, Ref<Text> name);
  /// Runs one flow at a time: a button tapped while another runs does nothing.
  void RunFlow(Routine flow);
  Routine EditNickname();
  Routine EditIntroduction();
  Routine EditBirthday();
  Routine ShowCopied();
  Routine ShowPartnerDetails(document::Card card);

  Ref<Text> _NickNameText;
  Ref<Text> _selfIntroText;
  Ref<Text> _birthdayText;
  Ref<Button> _birthdayButton;
  Ref<Text> _FriendSearchCodeText;
  Ref<Text> _friendCountText;
  Ref<Text> _magicStoneText;
  Ref<Text> _moneyStatusText;
  Ref<Text> _charmStatusText;
  Ref<Text> _friendshipStatusText;
  Ref<Text> _totaldaysText;
  Ref<Text> _GoogleBindEmail;
  Ref<Button> _GoogleBindButton;
  Ref<Text> _FacebookBindEmail;
  Ref<Button> _FacebookBindButton;
  Ref<AccountBindConfirmModalControl> _accountBindConfirmModal;
  Ref<ForemostCanvasController> _foremostCanvasController;
  Ref<Image> _mainPartnerImage;
  Ref<Image> _subPartnerImage;
  Ref<Text> _mainPartnerName;
  Ref<Text> _subPartnerName;
  std::vector<Ref<GameObject>> _rankinImageList;
  Ref<MyProfileAvatarControl> _myProfileAvatarControl;
  Ref<GameObject> _topPage;
  Ref<GameObject> _avatarAllDispButton;
  /// Brings the page back over the room.
  Ref<GameObject> _pageButton;

  profile::Profile _profile;
  PackageTextureCard _packageCard;
  bool _isFlowRunning = false;
  bool _isAvatarInfoDisp = true;
};

}  // namespace meridian
