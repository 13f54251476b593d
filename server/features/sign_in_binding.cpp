#include <string>

#include "server/core/action.h"
#include "server/core/world.h"

// A game account bound to the id of a sign-in account, so that a device that signs in with it can
// come back to the account. Only the provider's id is kept: its name and e-mail are not needed.
namespace meridian::server {
namespace {

struct Provider {
  /// The parameter that carries the provider's id of the signed-in user.
  const char* idParameter;
  /// Where the player's state keeps it.
  const char* stateKey;
};

constexpr Provider kSocialNetwork{"fbid", "sign_in_social_network_id"};
constexpr Provider kAccountProvider{"googleid", "sign_in_account_provider_id"};

/// "valid" true when the sign-in was free or already this account's, and it is now bound to the
/// calling device's account; false when it belongs to another account, whose device id "uuid"
/// names, so that this device may switch to it.
Json LogIn(MasterCall& call, const Provider& provider) {
  const std::string id = call.GetText(provider.idParameter);
  const std::string device = call.GetText("uuid");
  if (id.empty()) throw Refusal::BadParameters("the sign-in names no user");
  JsonObject reply;
  call.world.database.InTransaction([&] {
    Option<Player> caller = call.world.database.LoadPlayer(device);
    if (!caller) throw Refusal("0002", "PlatformAuthError", "the device has no account");
    const Option<Player> owner = call.world.database.LoadPlayerBySignIn(provider.stateKey, id);
    if (owner && owner->GetId() != caller->GetId()) {
      reply = {{"valid", false}, {"uuid", call.world.database.GetDevice(*owner)}};
      return;
    }
    caller->Set(provider.stateKey, id);
    call.world.database.SaveOtherPlayer(*caller);
    reply = {{"valid", true}, {"uuid", device}};
  });
  return reply;
}

const MasterAction kSocialNetworkLogin("oauth/facebook/login", [](MasterCall& call) {
  return LogIn(call, kSocialNetwork);
});
const MasterAction kAccountProviderLogin("oauth/google/login", [](MasterCall& call) {
  return LogIn(call, kAccountProvider);
});

}  // namespace
}  // namespace meridian::server
