#pragma once

#include <string>

#include "platform/device/sign_in.h"
#include "platform/scene/component.h"

namespace meridian {

/// What the two sign-in wrappers share. They keep an account in memory only, and never log it.
class SocialLogin : public Tracked {
 public:
  /// Exactly one of the two runs when the sign-in has ended.
  void Login(Callback<> loginComplete, Callback<> loginFailed);

  /// The account, once `loginComplete` runs.
  std::string userId_temp;
  std::string userName_temp;
  std::string userEmail_temp;

 protected:
  virtual void StartLogin() = 0;

  Callback<> _loginComplete;
  Callback<> _loginFailed;
};

/// Signs in through the social network.
class FBLogin : public SocialLogin {
 public:
  static FBLogin& Instance();

  /// Tries again every few seconds until the SDK is ready. `host` runs the waiting routines.
  void Initialize(Ref<Component> host);
  void Reset();

 private:
  void InitSdk();
  void InitCallback();
  Routine InitAgain();
  void StartLogin() override;
  void OnAuthCallBack(const SocialNetworkSdk::LoginResult& loginResult);
  void RequestField(const std::string& field, std::string& value, bool& isGet);
  Routine WaitForCallBacks();

  Ref<Component> _host;
  RoutineHandle _waiting;
  bool _isNameGet = false;
  bool _isEmailGet = false;
  float _timePast = 0;
};

/// Signs in through the account provider.
class GGLogin : public SocialLogin {
 public:
  static GGLogin& Instance();

  void Initialize();

 private:
  void StartLogin() override;
  void OnAuthenticationFinished(const AccountProvider::Result& task);

  AccountProvider::Settings _configuration;
};

}  // namespace meridian
