#pragma once

#include <string>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "ui/modal.h"

namespace meridian {

class Text;
class TextInput;

/// The outcome of a confirmation or an execution.
class TakeOverResultModalControl : public Modal {
 public:
  static void Describe(Schema<TakeOverResultModalControl>& schema);

  void Init(const std::string& title, const std::string& message);

 private:
  Ref<Text> _resultMessage;
};

/// Names the account that the id and password found, and takes it over when the player agrees.
class TakeOverConfirmModalControl : public Modal {
 public:
  static void Describe(Schema<TakeOverConfirmModalControl>& schema);

  void Init(const std::string& nickname, std::string takeOverID, std::string password);
  void TakeOverExec();

 private:
  Routine Execute();
  Routine ReloadUserData();

  Ref<Text> _nickname;
  Ref<Text> _friendSearchCodeText;
  Ref<TakeOverResultModalControl> _takeOverResultModal;
  /// Only from a successful confirmation to the end of the execution.
  std::string _takeOverID;
  std::string _password;
  bool _isExecuting = false;
};

/// Brings an account over from another device.
class TakeOverControl : public Component {
 public:
  struct SceneParam {};

  static void Describe(Schema<TakeOverControl>& schema);
  static void ChangeScene() { EnterScene("TakeOverScene", SceneParam{}); }

  void TakeOverConfirm();

 private:
  Routine Start() override;
  Routine Confirm(std::string takeOverID, std::string password);

  Ref<Text> _friendSearchCodeText;
  Ref<TextInput> _inputTakeOverID;
  Ref<TextInput> _inputPassword;
  Ref<TakeOverConfirmModalControl> _takeOverConfirmModal;
  Ref<TakeOverResultModalControl> _takeOverResultModal;
  Ref<Text> _electionAttentionText;
  bool _isConfirming = false;
};

}  // namespace meridian
