#pragma once

#include <functional>
#include <string>

#include "core/screen.h"
#include "net/response.h"
#include "resources/package_catalogue.h"
#include "scenes/avatar/models/avatar_models.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"
#include "scenes/friend/common/friend_models.h"
#include "scenes/friend/profile/friend_profile_data.h"
#include "scenes/shop/purchase/user_status.h"

namespace meridian {

class Button;
class FriendActionModal;
class Image;
class Text;
class ThumbnailLoader;

struct FriendCircle;

/// Whose profile it is: the hub's, or an event's with its own status, release and header. The
/// caller hands it over; the hub's when it hands none.
struct FriendProfileSource {
  const FriendCircle* circle = nullptr;
  std::string statusAction;
  JsonObject statusParams;
  /// Refusals of the status that say the player cannot be shown here.
  std::vector<std::string> blockedCodes;
  std::string releaseAction;
  /// The release names the player at the top, rather than in a "friend_list".
  bool releaseFlat = false;
  /// Where a release leads.
  void (*afterRelease)() = nullptr;
  std::string titleKey;
  bool hasBlacklist = true;
  /// The event's route of the player in place of her partner, from the status reply.
  std::string (*routeName)(const JsonObject& status) = nullptr;
  /// Opened instead when the player cannot be shown here.
  void (*whenBlocked)(std::string code) = nullptr;
  /// Adds the frame's own header over the common one.
  void (*decorateHeader)(Component* screen, const std::string& title) = nullptr;
  /// Whether the viewer may apply to or release the player at all; the hub's always may.
  Task<bool> (*mayAct)(Component* screen) = nullptr;
};

/// Another player's room, as she dressed it: her figure, the keeper she invited and what she
/// placed. It asks the server nothing; the profile hands over its replies.
class FriendProfileAvatarControl : public avatar::AvatarSceneBaseController {
 public:
  static void Describe(Schema<FriendProfileAvatarControl>& schema);

  /// Loads the room's pictures and fills the data from "avatar/mst", "avatar/list" and
  /// "friend/status". False when the pictures could not be had.
  Task<bool> InitializeAvatar(Response mstApiRes, Response userApiRes);
  /// The status of the player shown; an event's profile builds its own.
  virtual shop::UserStatus CreateUserStatus(const Response& userApiRes);
  /// Draws the room.
  Routine loadAvatar();
  void SetStatusAction(std::string action) { _statusAction = std::move(action); }

 private:
  std::string _statusAction = "friend/status";
};

/// Another player's profile: her name, words, partner and cards, points and places, her room, and
/// the buttons that apply to her, end a friendship with her or block her.
class FriendProfileSceneController : public Component {
 public:
  struct SceneParam {
    std::function<void()> Cb;
    std::string FriendSearchCode;
    /// When set, the header has a back button that runs it.
    std::function<void()> BackButtonPressAction;
    const FriendProfileSource* source = nullptr;
    /// The scene of the source's profile.
    std::string sceneName = "FriendProfileScene";
  };

  /// For an event's profile.
  static void ChangeSceneWith(SceneParam param) { Enter(std::move(param)); }

  /// The profile is never kept in the scene history: its back button, when it has one, says
  /// where it leads.
  static void ChangeScene(std::string friendSearchCode, std::function<void()> cb = {}) {
    Enter({std::move(cb), std::move(friendSearchCode), {}});
  }
  static void ChangeSceneFromRanking(std::string friendSearchCode,
                                     std::function<void()> backButtonPressAction) {
    Enter({{}, std::move(friendSearchCode), std::move(backButtonPressAction)});
  }
  static void ChangeSceneFromFriend(std::string friendSearchCode,
                                    std::function<void()> backButtonPressAction) {
    Enter({{}, std::move(friendSearchCode), std::move(backButtonPressAction)});
  }

  static void Describe(Schema<FriendProfileSceneController>& schema);

  void AvatarDisplayFullOnOff(bool isActive);
  void SubMenu();
  void BlacklistConfirmOpen();
  void OpenMainPartner();
  void OpenSubPartner();
  void ToggleAvatarDisplay();
  /// An event's profile: a dialog that leads to her profile in the hub, where she can be blocked.
  void ShowEventFriendSettingModal();

 private:
  static void Enter(SceneParam param) {
    const std::string name = param.sceneName;
    EnterScene(name, std::move(param), {.addToHistory = false});
  }
  const FriendProfileSource& Source() const;

  Routine Start() override;
  void OnDestroy() override;
  Task<bool> Initialize();
  void Fill();
  Routine ShowBlacklistUserError();
  /// Runs one flow at a time: a tap while another runs does nothing.
  void RunFlow(Routine flow);
  Routine ApplicationFlow();
  Routine ReleaseFlow();
  Routine BlacklistFlow();
  Routine SettingFlow();
  Routine OpenPartnerDitailWindow(document::Card card);
  void ApplicationFinish();
  Ref<FriendActionModal> MakeDialog(bool withPlayer);

  Ref<Text> _selfIntroText;
  Ref<Text> _partnerNameText;
  Ref<Text> _charmStatusText;
  Ref<Text> _friendshipStatusText;
  Ref<Text> _totaldaysText;
  Ref<Text> _friendCountText;
  Ref<Text> _friendNameText;
  Ref<Text> _configButtonText;
  Ref<Button> _blacklistButton;
  Ref<Button> _configButton;
  Ref<Button> _mainPartnerButton;
  Ref<Button> _subPartnerButton;
  Ref<Image> _mainPartnerImage;
  Ref<Image> _subPartnerImage;
  Ref<GameObject> _friendFlagObject;
  Ref<GameObject> _topPage;
  Ref<GameObject> _blacklistUserBackground;
  Ref<GameObject> _profileCanvas;
  std::vector<Ref<GameObject>> _rankinImageList;
  Ref<FriendProfileAvatarControl> _friendProfileAvatarControl;
  Ref<ThumbnailLoader> _thumbnailLoader;
  Template _dialog;
  Template _blacklistUserDialog;

  FriendProfileData _profile;
  FriendPtr _player;
  FriendMasters _masters;
  PackageTextureCard _packageCard;
  std::string _friendSearchCode;
  const FriendProfileSource* _source = nullptr;
  int _friendSituation = 0;
  bool _isAvatarInfoDisp = true;
  bool _isFlowRunning = false;
  bool _blocked = false;
};

}  // namespace meridian
