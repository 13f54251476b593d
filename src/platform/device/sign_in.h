#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/callback.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

// The desktop's stand-ins for the two sign-in services, each used as a `Service`. They contact
// nobody: the player picks or types an account in a sheet of their own ("Prefabs/SignInSheet"),
// plainly not the game's, or tests say beforehand how the next sign-ins end.
namespace meridian {

enum class SignInOutcome { Completed, Canceled, Faulted };

struct SignInAccount {
  std::string userId = "desktop-player";
  std::string name = "Desktop Player";
  /// Empty for a user who shares none.
  std::string email = "player@example.invalid";
};

/// Who signs in next, and how that ends.
class SignInStandIn : public Tracked {
 public:
  /// The account that signing in as `id` gives.
  static SignInAccount MakeAccount(const std::string& id);

  /// While true, each sign-in waits for the player's answer in the sheet, which sets `Account`.
  /// While false, it ends a frame later as `NextOutcome` says, as `Account`.
  bool AsksPlayer = true;
  SignInOutcome NextOutcome = SignInOutcome::Completed;
  SignInAccount Account;

 protected:
  /// `serviceName` is the sheet's object that names the service.
  explicit SignInStandIn(std::string serviceName) : _serviceName(std::move(serviceName)) {}

  /// Runs `then` with the outcome once the sign-in has ended.
  void Ask(std::function<void(SignInOutcome)> then);

 private:
  Routine RunSheet(std::function<void(SignInOutcome)> then);

  std::string _serviceName;
  RoutineHandle _sheet;
  Ref<GameObject> _sheetObject;
};

/// The social network's SDK.
class SocialNetworkSdk : public SignInStandIn {
 public:
  struct LoginResult {
    std::optional<std::string> accessToken;
  };

  SocialNetworkSdk() : SignInStandIn("SocialNetwork") {}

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

  AccountProvider() : SignInStandIn("AccountProvider") {}

  /// Faults without a client id.
  void SignIn(Callback<const Result&> onResult);

  Settings Configuration;
};

}  // namespace meridian
