#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/screen.h"
#include "foundation/json/json.h"
#include "platform/scene/templates/schema.h"
#include "ui/modal.h"

namespace meridian {

class Button;
class Text;

enum class BindType : int32_t { Facebook = 0, Google = 1 };

/// The localised name of the sign-in service, as the messages show it.
std::string GetBindTypeName(BindType bindType);

/// The sign-in account that is bound, as the preferences keep it.
struct SignInBinding {
  std::string userId;
  std::string userName;
  std::string userEmail;
};

/// Whether a sign-in of that type is bound: its e-mail was stored, even as an empty one.
bool IsBound(BindType bindType);

/// What one sign-in's row shows: the stored e-mail or a note, and its button.
struct BindRowState {
  std::string email;
  std::string caption;
  bool interactable = true;
};

/// Both rows, as the stored sign-ins set them. A game account is bound to one sign-in at most, so
/// once one is, neither button binds.
struct BindState {
  std::optional<BindType> bound;
  BindRowState google;
  BindRowState facebook;

  static BindState Read();
};

/// The texts and buttons of the two rows, on the binding screen or on the profile.
struct BindRows {
  Ref<Text> googleEmail;
  Ref<Button> googleButton;
  Ref<Text> facebookEmail;
  Ref<Button> facebookButton;
};

/// Fills the rows from the stored sign-ins, and answers which one is bound.
std::optional<BindType> ShowBindState(const BindRows& rows);

/// The player's name as the binding's confirmation gives it: her nickname, or a note when none.
std::string GetBindPlayerName();

/// The login's reply read as the binding needs it. Absent when "valid" is no boolean or "uuid" is
/// no device id: one missing or empty would leave the device without an account, and any other the
/// device refuses to answer to, so that the binding would fail.
struct BindLoginReply {
  bool valid = false;
  std::string uuid;

  static std::optional<BindLoginReply> Read(const JsonObject& data);
};

/// Makes the device answer to the account that `uuid` names, and keeps the sign-in. An account
/// other than the device's own starts with none of this one's local state, as after a take-over.
void UpdateUserData(BindType bindType, const std::string& uuid, const SignInBinding& binding);

/// The outcome of a binding. Its button leads back to the title when the game must restart.
class AccountBindResultModalControl : public Modal {
 public:
  static void Describe(Schema<AccountBindResultModalControl>& schema);

  void Init(const std::string& title, std::string message, bool restart);
  void LoadTitleScene();

 private:
  Ref<Text> _resultMessage;
  bool _restart = false;
};

/// Says that the sign-in belongs to another game account, and lets the player switch to it.
class AccountBindExistsModalControl : public Modal {
 public:
  static void Describe(Schema<AccountBindExistsModalControl>& schema);

  void Init(const std::string& title, const std::string& message, const std::string& playerInfo,
            const std::string& attention, std::function<void()> continueBind,
            std::function<void()> cancelBind);
  void ContinueBind();
  void CancelBind();

 private:
  /// Only the first answer counts.
  void Answer(bool isContinued);

  Ref<Text> _Message;
  Ref<Text> _PlayerInfo;
  Ref<Text> _Attention;
  std::function<void()> continueBind;
  std::function<void()> cancelBind;
};

/// Names the account that is about to be bound, and binds it when the player agrees.
class AccountBindConfirmModalControl : public Modal {
 public:
  static void Describe(Schema<AccountBindConfirmModalControl>& schema);

  void Init(BindType bindType, const std::string& playerName, const std::string& friendID);
  void AccountBindExec();

 private:
  Routine Bind();
  void ShowSuccess();
  void ShowFailure();

  Ref<Text> _accountBindMessageText;
  Ref<Text> _accountBindPlayerInfoText;
  Ref<GameObject> _accountBindPlayerInfoAttention;
  Ref<AccountBindExistsModalControl> _accountBindExistsModal;
  Ref<AccountBindResultModalControl> _accountBindResultModal;
  BindType _bindType = BindType::Google;
  std::string _playerName;
  /// Unset until `Init`.
  std::optional<std::string> _friendID;
  /// One sign-in at a time: a second tap while one runs would bind twice.
  bool _isBinding = false;
};

/// Binds the game account to a sign-in account, so that another device can come back to it.
class AccountBindControl : public Component {
 public:
  struct SceneParam {
    /// Kept as given; nothing calls it.
    std::function<void()> cb;
  };

  static void Describe(Schema<AccountBindControl>& schema);
  static void ChangeScene(std::function<void()> cb = {}) {
    EnterScene("AccountBindScene", SceneParam{std::move(cb)});
  }

  void AccountBindConfirm(BindType bindType);
  void OnClickGoogleBind() { AccountBindConfirm(BindType::Google); }
  void OnClickFacebookBind() { AccountBindConfirm(BindType::Facebook); }
  void OnClickBackToTitle() { ReturnToPreviousScene(); }

 private:
  Routine Start() override;

  Ref<Text> _AccountBindDescription;
  Ref<Text> _GoogleBindEmail;
  Ref<Button> _GoogleBindButton;
  Ref<Text> _FacebookBindEmail;
  Ref<Button> _FacebookBindButton;
  Ref<Text> _nickNameText;
  Ref<Text> _friendSearchCodeText;
  Ref<AccountBindConfirmModalControl> _accountBindConfirmModal;
  Ref<GameObject> _AttentionText;
};

}  // namespace meridian
