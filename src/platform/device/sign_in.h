#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/callback.h"

// The desktop's stand-ins for the two sign-in services, each used as a `Service`. They contact
// nobody, and answer a frame after they are asked.
namespace meridian {

enum class SignInOutcome { Completed, Canceled, Faulted };

struct SignInAccount {
  std::string userId = "desktop-player";
  std::string name = "Desktop Player";
  /// Empty for a user who shares none.
  std::string email = "player@example.invalid";
};

/// Who signs in next, and how that ends.
struct SignInStandIn : Tracked {
  SignInOutcome NextOutcome = SignInOutcome::Completed;
  SignInAccount Account;
};

/// The social network's SDK.
class SocialNetworkSdk : public SignInStandIn {
 public:
  struct LoginResult {
    std::optional<std::string> accessToken;
  };

  bool IsInitialized() const { return _isInitialized; }
  /// `onHideGame` hears false when the SDK's screens cover the game, and true when they have gone.
  void Init(Callback<> onInitialized, Callback<bool> onHideGame);
  void ActivateApp() { ++_activationCount; }
  int GetActivationCount() const { return _activationCount; }

  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                Callback<const LoginResult&> onResult);
  bool IsLoggedIn() const { return _isLoggedIn; }
  std::string GetUserId() const { return _isLoggedIn ? Account.userId : ""; }
  /// A graph request. The reply holds only what the user has and has granted.
  void Get(const std::string& path, Callback<const JsonObject&> onResult);

  /// While it is false, `Init` fails.
  bool IsAvailable = true;

 private:
  Callback<bool> _onHideGame;
  std::vector<std::string> _permissions;
  int _activationCount = 0;
  bool _isInitialized = false;
  bool _isLoggedIn = false;
};

/// The account provider's plug-in.
class AccountProvider : public SignInStandIn {
 public:
  struct Settings {
    bool useGameSignIn = false;
    std::string webClientId;
    bool requestAuthCode = false;
    bool requestIdToken = false;
    std::vector<std::string> additionalScopes;
  };

  struct Result {
    SignInOutcome outcome = SignInOutcome::Faulted;
    /// Only when completed.
    SignInAccount user;
    /// Only when faulted.
    int statusCode = 0;
    std::string message;
  };

  /// Faults without a client id.
  void SignIn(Callback<const Result&> onResult);

  Settings Configuration;
};

}  // namespace meridian
