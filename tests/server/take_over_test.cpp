/*
 * Moves an account from one device to another through the server. The first device reserves an id
 * and saves a password for it; the second gives both to takeover/confirm, which answers with the
 * account's nickname, and then to takeover/exec, which makes the account its own. The friend
 * search code tells the two accounts apart before and after. The last test checks the password
 * hash by itself, without a server.
 */
#include <gmock/gmock.h>

#include "foundation/crypto.h"
#include "net/client_conf.h"
#include "server/core/action.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

// Gives the calling player's whole record as JSON, so that a search finds the password wherever it
// might have been stored.
const UserAction kState("test/playerstate", [](Call& call) { return Json(call.player.ToJson()); });

class TakeOverServerTest : public ServerTest {
 protected:
  TakeOverServerTest() { server->Control("player after_tutorial"); }

  /// Registers `password` on the calling device's account and gives its take-over id.
  std::string Register(const std::string& password) {
    // The id has to be reserved first, since takeover/save accepts only the account's own id. If
    // the reply has none, the empty id makes the check on "flg" fail.
    const std::string id = CallUser("takeover/reserve")["take_over_id"].AsString().GetOrElse("");
    EXPECT_EQ(CallUser("takeover/save", {{"take_over_id", id},
                                         {"password", password},
                                         {"password_confirm", password}})["flg"],
              1);
    return id;
  }
  Json Confirm(const std::string& id, const std::string& password) {
    return CallUser("takeover/confirm", {{"take_over_id", id}, {"password", password}});
  }
};

TEST_F(TakeOverServerTest, TheIdStaysAndThePasswordIsKeptOnlyAsASaltedHash) {
  const Json first = CallUser("takeover/reserve");
  const std::string id = first["take_over_id"].AsString().GetOrElse("");
  EXPECT_EQ(id.size(), 10u);
  EXPECT_EQ(first["password_flg"], 0);
  // Reserving again gives the same id, not a new one.
  EXPECT_EQ(CallUser("takeover/reserve")["take_over_id"], id);

  const Json saved =
      CallUser("takeover/save",
               {{"take_over_id", id}, {"password", "Moon42"}, {"password_confirm", "Moon42"}});
  EXPECT_EQ(saved["flg"], 1);
  EXPECT_TRUE(saved.Members().Contains("panelmission_panel_clear_list"));
  EXPECT_EQ(CallUser("takeover/reserve")["password_flg"], 1);
  const std::string state = CallUser("test/playerstate").Serialize();
  EXPECT_THAT(state, testing::Not(testing::HasSubstr("Moon42")));

  // The panel is cleared by the first password only.
  const Json again =
      CallUser("takeover/save",
               {{"take_over_id", id}, {"password", "Star77"}, {"password_confirm", "Star77"}});
  EXPECT_EQ(again["flg"], 1);
  EXPECT_FALSE(again.Members().Contains("panelmission_panel_clear_list"));
}

TEST_F(TakeOverServerTest, APasswordOutOfShapeOrUnconfirmedIsRefusedAndNothingChanges) {
  const std::string id = CallUser("takeover/reserve")["take_over_id"].AsString().GetOrElse("");
  struct Case {
    std::string id, password, confirmation;
  };
  // Each case breaks one rule: three characters, twelve characters, a punctuation mark, a
  // confirmation that differs only in case, and an id that is not the account's.
  for (const Case& bad : {Case{id, "abc", "abc"}, Case{id, "abcdefghijkl", "abcdefghijkl"},
                          Case{id, "ab!cd12", "ab!cd12"}, Case{id, "Moon42", "moon42"},
                          Case{"WRONGID123", "Moon42", "Moon42"}}) {
    const Json reply = CallUser("takeover/save", {{"take_over_id", bad.id},
                                                  {"password", bad.password},
                                                  {"password_confirm", bad.confirmation}});
    // A bad password is answered with flg 0 and a message for the player, not with a refusal code.
    EXPECT_EQ(reply["flg"], 0) << bad.password;
    EXPECT_FALSE(reply["message"].AsString().GetOrElse("").empty());
  }
  EXPECT_EQ(CallUser("takeover/reserve")["password_flg"], 0);
}

TEST_F(TakeOverServerTest, AnotherDeviceTakesTheAccountOverOnlyWithTheRightPassword) {
  CallUser("user/savename", {{"name", "小鈴"}});
  const std::string code =
      CallUser("user/statusmin")["friend_search_code"].AsString().GetOrElse("");
  const std::string id = Register("Moon42");
  EXPECT_EQ(Confirm(id, "Moon42")["flg"], 0) << "an account does not take itself over";

  WWWClientConf::UpdateUuid("SECOND-DEVICE");
  server->Control("player after_tutorial");
  // The second device begins with an account of its own, so finding the first one's code there
  // later proves the move.
  EXPECT_NE(CallUser("user/statusmin")["friend_search_code"], code);
  // Wrong by one digit, by case alone, by an unknown id, and by an empty password.
  for (const auto& [wrongId, wrongPassword] :
       {std::pair{id, "Moon43"}, std::pair{id, "moon42"},
        std::pair{std::string("NOSUCHID00"), "Moon42"}, std::pair{id, ""}}) {
    const Json refused = Confirm(wrongId, wrongPassword);
    EXPECT_EQ(refused["flg"], 0);
    EXPECT_FALSE(refused["message"].AsString().GetOrElse("").empty());
    // takeover/exec checks the id and password itself and does not rely on an earlier confirm.
    EXPECT_EQ(
        CallUser("takeover/exec", {{"take_over_id", wrongId}, {"password", wrongPassword}})["flg"],
        0);
  }
  EXPECT_NE(CallUser("user/statusmin")["friend_search_code"], code);

  const Json confirmed = Confirm(id, "Moon42");
  EXPECT_EQ(confirmed["flg"], 1);
  EXPECT_EQ(confirmed["nickname"], "小鈴");
  EXPECT_EQ(CallUser("takeover/exec", {{"take_over_id", id}, {"password", "Moon42"}})["flg"], 1);
  const Json status = CallUser("user/statusmin");
  EXPECT_EQ(status["nickname"], "小鈴");
  // The code shows that this is the first device's account itself, not just its name.
  EXPECT_EQ(status["friend_search_code"], code);
}

TEST(PasswordHashTest, EachHashHasItsOwnSaltAndAMalformedRecordMatchesNothing) {
  const std::string first = Hash::MakePasswordHash("Moon42");
  // The salt makes two hashes of one password differ, so a password can be checked only with
  // IsPassword, never by comparing hashes.
  EXPECT_NE(first, Hash::MakePasswordHash("Moon42"));
  EXPECT_THAT(first, testing::Not(testing::HasSubstr("Moon42")));
  EXPECT_TRUE(Hash::IsPassword("Moon42", first));
  EXPECT_FALSE(Hash::IsPassword("Moon43", first));
  // The broken records are an empty one, the bare password, a hash that lacks its last two
  // characters, one with 0 in its second field, and one under another method's name. The bare
  // password must not match itself, or an unhashed record would be accepted.
  for (const std::string& broken :
       {std::string(), std::string("Moon42"), first.substr(0, first.size() - 2),
        std::string("pbkdf2-sha256$0$00$00"), "md5$1$00$" + std::string(64, '0')}) {
    EXPECT_FALSE(Hash::IsPassword("Moon42", broken)) << broken;
  }
}

}  // namespace
}  // namespace meridian::server
