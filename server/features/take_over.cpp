#include <re2/re2.h>

#include <string>

#include "foundation/crypto.h"
#include "server/core/action.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

constexpr char kTakeOverId[] = "take_over_id";
/// Only the salted slow hash of the password is kept, never the password.
constexpr char kPasswordHash[] = "take_over_password_hash";
/// 1 once a password has been registered; the panel missions count it.
constexpr char kPasswordSet[] = "takeover_password";
constexpr int kTakeOverIdLength = 10;
constexpr char kIdAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

JsonObject Failure(const char* message) { return {{"flg", 0}, {"message", message}}; }

/// The player's take-over id, made on first use and unlike any other player's.
std::string ReserveId(Call& call) {
  std::string id = call.player.GetText(kTakeOverId);
  if (!id.empty()) return id;
  do {
    id.clear();
    for (const char byte : RandomBytes(kTakeOverIdLength)) {
      id += kIdAlphabet[static_cast<unsigned char>(byte) % (sizeof kIdAlphabet - 1)];
    }
  } while (call.world.database.LoadPlayerByTakeOverId(id));
  call.player.Set(kTakeOverId, id);
  return id;
}

Json Reserve(Call& call) {
  const std::string id = ReserveId(call);
  return JsonObject{{"take_over_id", id},
                    {"password_flg", call.player.GetText(kPasswordHash).empty() ? 0 : 1}};
}

Json Save(Call& call) {
  const std::string password = call.GetText("password");
  if (call.GetText("take_over_id") != call.player.GetText(kTakeOverId)) {
    return Failure("引繼ID不正確，請重新開啟畫面。");
  }
  if (password != call.GetText("password_confirm")) return Failure("兩次輸入的密碼不一致。");
  if (!RE2::FullMatch(password, "[A-Za-z0-9]{4,8}")) {
    return Failure("密碼須為4到8個半形英文字母或數字。");
  }
  call.player.Set(kPasswordHash, Hash::MakePasswordHash(password));
  JsonObject reply{{"flg", 1}};
  if (call.player.GetNumber(kPasswordSet) != 1) {
    call.player.Set(kPasswordSet, 1);
    reply.Set("panelmission_panel_clear_list",
              JsonArray{JsonObject{{"panelmission_cd", "1"}, {"panelmission_panel_cd", "4"}}});
  }
  return reply;
}

/// The other player that the id and password name; none when either is wrong.
Option<Player> FindAccount(Call& call) {
  auto account = call.world.database.LoadPlayerByTakeOverId(call.GetText("take_over_id"));
  if (!account || account->GetId() == call.player.GetId()) return {};
  if (!Hash::IsPassword(call.GetText("password"), account->GetText(kPasswordHash))) return {};
  return account;
}

constexpr char kWrongCredentials[] = "引繼ID或密碼不正確。";

Json Confirm(Call& call) {
  const Option<Player> account = FindAccount(call);
  if (!account) return Failure(kWrongCredentials);
  return JsonObject{{"flg", 1}, {"nickname", account->GetText("nickname")}};
}

/// The account moves onto the calling device; the device's own account is given up.
Json Execute(Call& call) {
  const Option<Player> account = FindAccount(call);
  if (!account) return Failure(kWrongCredentials);
  call.world.database.HandDeviceTo(call.player, *account);
  return JsonObject{{"flg", 1}};
}

const UserAction kReserve("takeover/reserve", Reserve);
const UserAction kSave("takeover/save", Save);
const UserAction kConfirm("takeover/confirm", Confirm);
const UserAction kExecute("takeover/exec", Execute);

}  // namespace
}  // namespace meridian::server
