#include "platform/device/sign_in.h"

#include <algorithm>

#include "platform/reactive/observable.h"

namespace meridian {
namespace {

constexpr int kNetworkError = 7;
constexpr int kDeveloperError = 10;

void NextFrameRun(Owner owner, std::function<void()> work) {
  EveryUpdate().First().Subscribe(std::move(owner), std::move(work));
}

}  // namespace

void SocialNetworkSdk::Init(Callback<> onInitialized, Callback<bool> onHideGame) {
  _onHideGame = std::move(onHideGame);
  NextFrameRun(this, [this, onInitialized] {
    _isInitialized = IsAvailable;
    onInitialized();
  });
}

void SocialNetworkSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                Callback<const LoginResult&> onResult) {
  _permissions = std::move(permissions);
  _onHideGame(false);
  NextFrameRun(this, [this, onResult] {
    _onHideGame(true);
    _isLoggedIn = _isInitialized && NextOutcome == SignInOutcome::Completed;
    onResult(_isLoggedIn ? LoginResult{"desktop-token"} : LoginResult{});
  });
}

void SocialNetworkSdk::Get(const std::string& path, Callback<const JsonObject&> onResult) {
  const bool sharesEmail = !Account.email.empty() && std::ranges::count(_permissions, "email") > 0;
  JsonObject reply;
  if (_isLoggedIn && path == "/me?fields=name") reply.Set("name", Account.name);
  if (_isLoggedIn && path == "/me?fields=email" && sharesEmail) reply.Set("email", Account.email);
  NextFrameRun(this, [onResult, reply] { onResult(reply); });
}

void AccountProvider::SignIn(Callback<const Result&> onResult) {
  Result result{.outcome = NextOutcome, .user = {"", "", ""}};
  if (Configuration.webClientId.empty()) {
    result = {SignInOutcome::Faulted, result.user, kDeveloperError, "No client id is configured"};
  } else if (NextOutcome == SignInOutcome::Faulted) {
    result = {SignInOutcome::Faulted, result.user, kNetworkError, "The provider did not answer"};
  } else if (NextOutcome == SignInOutcome::Completed) {
    result.user = Account;
  }
  NextFrameRun(this, [onResult, result] { onResult(result); });
}

}  // namespace meridian
