/*
 * Signs the player in through the social network SDK or the account provider, and ends by running
 * one of the two callbacks given to `Login`. The callbacks and the account's id, name and email
 * sit in the shared base, and `StartLogin` supplies the part that differs. The social network path
 * gathers name and email in two requests while a routine waits for both; the account provider
 * delivers everything in one result.
 */
#include "scenes/profile/account/social_login.h"

#include "foundation/log.h"
#include "foundation/settings.h"
#include "platform/scene/engine.h"
#include "platform/scene/time_scale.h"

namespace meridian {
namespace {

constexpr Setting webClientId{"sign_in_web_client_id", "meridian-desktop"};
constexpr float kInitRetrySeconds = 5;
constexpr float kGraphTimeoutSeconds = 30;

SocialNetworkSdk& Sdk() { return Service<SocialNetworkSdk>(); }

void OnHideKiln(bool isGameShown) { Service<TimeScale>().value = isGameShown ? 1 : 0; }

}  // namespace

// Both callbacks are stored before the sign-in starts, because its end runs one of them. A new
// call replaces the pair of an earlier one.
void SocialLogin::Login(Callback<> loginComplete, Callback<> loginFailed) {
  _loginComplete = std::move(loginComplete);
  _loginFailed = std::move(loginFailed);
  StartLogin();
}

FBLogin& FBLogin::Instance() { return Service<FBLogin>(); }

// The host is kept first, since a failed start of the SDK runs the retry routine on it.
void FBLogin::Initialize(Ref<Component> host) {
  _host = host;
  InitSdk();
}

void FBLogin::InitSdk() {
  if (Sdk().IsInitialized()) return Sdk().ActivateApp();
  Sdk().Init({this, &FBLogin::InitCallback}, OnHideKiln);
}

void FBLogin::InitCallback() {
  if (Sdk().IsInitialized()) {
    LogInfo("FB SDK initialized");
    return Sdk().ActivateApp();
  }
  LogInfo("Fail to initial FB SDK");
  _host->StartRoutine(InitAgain());
}

// Goes back through `InitSdk`, so the attempts repeat, with no limit on their number, until one
// succeeds.
Routine FBLogin::InitAgain() {
  co_await Seconds(kInitRetrySeconds);
  InitSdk();
}

void FBLogin::Reset() {
  _isNameGet = false;
  _isEmailGet = false;
  _timePast = 0;
}

void FBLogin::StartLogin() {
  _waiting.Stop();  // An earlier login must not answer for this one.
  Sdk().LogInWithReadPermissions({"email"}, {this, &FBLogin::OnAuthCallBack});
}

void FBLogin::OnAuthCallBack(const SocialNetworkSdk::LoginResult& loginResult) {
  if (!loginResult.accessToken || !Sdk().IsLoggedIn()) return _loginFailed();
  userId_temp = Sdk().GetUserId();
  // A wait that `StartLogin` stopped did not reach its own reset. Left at 12 seconds, the timer
  // would give this login only 18 of its 30.
  Reset();
  RequestField("name", userName_temp, _isNameGet);
  RequestField("email", userEmail_temp, _isEmailGet);
  _waiting = _host->StartRoutine(WaitForCallBacks());
}

/// `value` and `isGet` are members, so they last as long as the callback.
void FBLogin::RequestField(const std::string& field, std::string& value, bool& isGet) {
  // The field name is copied because the caller's string may be gone when the reply comes. A reply
  // without that text leaves the flag false, so the login fails at the time limit.
  const auto keep = [field, &value, &isGet](const JsonObject& result) {
    if (const auto text = result.GetAsStringOption(field)) {
      value = *text;
      isGet = true;
    }
  };
  Sdk().Get("/me?fields=" + field, {this, keep});
}

Routine FBLogin::WaitForCallBacks() {
  while (!(_isNameGet && _isEmailGet) && _timePast <= kGraphTimeoutSeconds) {
    co_await NextFrame();
    _timePast += Time::Delta();
  }
  // Taken before `Reset` clears both flags. The callback runs last, when the state is ready for
  // another login.
  const bool isComplete = _isNameGet && _isEmailGet;
  if (!isComplete) LogInfo("timePast = {}", _timePast);
  Reset();
  (isComplete ? _loginComplete : _loginFailed)();
}

GGLogin& GGLogin::Instance() { return Service<GGLogin>(); }

void GGLogin::Initialize() {
  _configuration = {.useGameSignIn = false,
                    .webClientId = webClientId.Get(),
                    .requestAuthCode = true,
                    .requestIdToken = true,
                    .additionalScopes = {"email"}};
}

void GGLogin::StartLogin() {
  AccountProvider& provider = Service<AccountProvider>();
  // `Initialize` must have filled these settings before the first login.
  provider.Configuration = _configuration;
  provider.SignIn({this, &GGLogin::OnAuthenticationFinished});
}

void GGLogin::OnAuthenticationFinished(const AccountProvider::Result& task) {
  switch (task.outcome) {
    case SignInOutcome::Faulted:
      LogInfo("[OnAuthenticationFinished] Error {}: {} (client {})", task.statusCode, task.message,
              _configuration.webClientId);
      return _loginFailed();
    case SignInOutcome::Canceled:
      LogInfo("[OnAuthenticationFinished] Canceled");
      return _loginFailed();
    case SignInOutcome::Completed:
      LogInfo("[OnAuthenticationFinished] Completed");
      userId_temp = task.user.userId;
      userName_temp = task.user.name;
      userEmail_temp = task.user.email;
      return _loginComplete();
  }
}

}  // namespace meridian
