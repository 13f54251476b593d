#pragma once

#include <string>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "ui/modal.h"

namespace meridian {

class Button;
class Image;
class Response;
class Text;
class TextInput;

namespace take_over {

/// What the setting screen knows of the account.
struct Profile {
  std::string TakeOverID;
  bool TakeOverSetting = false;
  /// Whether the bonus for the first password has been earned.
  bool IsEndFirstSetting = false;

  static Profile From(const JsonObject& reserve, const JsonObject& panels);
};

/// The panel of the newcomers' board that the first password clears.
struct TakeOverConfig {
  static constexpr char PanelmissionCd[] = "1";
  static constexpr char PanelmissionPanelCd[] = "4";
};

/// Whether the password passes the device's own test: four letters or digits in a row. The server
/// decides the rest.
bool IsPasswordShaped(const std::string& password);

}  // namespace take_over

/// Tells the player of the avatar that her first take-over password earns.
class TakeOverSettingBonusAppealModalControl : public Modal {
 public:
  static void Describe(Schema<TakeOverSettingBonusAppealModalControl>& schema);

  Routine Init(PackageTextureAvatar avatars, std::string avatarCode, std::string bonusName);

 private:
  Ref<Image> _bonusThumbnailImage;
  Ref<Text> _appealMessage;
};

/// The outcome of a registration; after the first, it also points to the panel missions.
class TakeOverSettingRegistResultModalControl : public Modal {
 public:
  static void Describe(Schema<TakeOverSettingRegistResultModalControl>& schema);

  void Init(const std::string& title, const std::string& message, bool isClearPanelmission);
  void OnTouchEndPanelmissionButton();

 private:
  Ref<Text> _resultMessage;
  Ref<GameObject> _panelmissionComponents;
};

/// Prepares the account for a move to another device: its take-over id and a password.
class TakeOverSettingControl : public Component {
 public:
  struct SceneParam {};

  static void Describe(Schema<TakeOverSettingControl>& schema);
  static void ChangeScene() { EnterScene("TakeOverSettingScene", SceneParam{}); }

  void CopyIDOpen();
  void PasswordRegist();

 private:
  Routine Start() override;
  Task<bool> Initialize();
  Routine ShowAppeal(Response masters);
  Routine Register(std::string password, std::string confirmation);
  void UpdateTakeOverStatusText();
  void ShowResult(const std::string& title, const std::string& message, bool isClearPanelmission);

  Ref<Text> _takeOverIDText;
  Ref<Text> _takeOverStatusText;
  Ref<TextInput> _inputPassword;
  Ref<TextInput> _inputPasswordConfirm;
  Ref<Text> _electionAttentionText;
  Template _takeOverSettingBonusAppealModal;
  Template _takeOverSettingIDCopyModal;
  Template _takeOverSettingRegistResultModal;
  Ref<TakeOverSettingRegistResultModalControl> _resultModal;
  PackageTextureAvatar _packageAvatar;
  take_over::Profile _profile;
  bool _isRegistering = false;
};

}  // namespace meridian
