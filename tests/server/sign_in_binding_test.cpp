/*
 * Signs in through the OAuth endpoints and checks which device's account an outside id ends up
 * tied to. The fixture prepares an account for the starting device, and MoveTo prepares another
 * under a new device id, so both exist on one server. The replies show the tie in "valid" and
 * "uuid", and the kState action shows what the calling player's record kept of the sign-in.
 */
#include <gmock/gmock.h>

#include "net/client_conf.h"
#include "server/core/action.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

const UserAction kState("test/bindingstate", [](Call& call) { return Json(call.player.ToJson()); });

class SignInBindingServerTest : public ServerTest {
 protected:
  SignInBindingServerTest() {
    server->Control("player after_tutorial");
    CallUser("user/statusmin");
  }

  Json LogIn(const std::string& device, const std::string& googleId) {
    return CallMaster("oauth/google/login", {{"googleid", googleId},
                                             {"uuid", device},
                                             {"name", "Mei Tan"},
                                             {"email", "mei@example.invalid"}});
  }

  /// Calls from then on come from another device, with an account of its own.
  void MoveTo(const std::string& device) {
    WWWClientConf::UpdateUuid(device);
    server->Control("player after_tutorial");
    CallUser("user/statusmin");
  }
};

TEST_F(SignInBindingServerTest, ASecondDeviceIsOfferedTheAccountThatHoldsTheSignIn) {
  const Json bound = LogIn("TEST-DEVICE", "mei");
  EXPECT_EQ(bound["valid"], true);
  EXPECT_EQ(bound["uuid"], "TEST-DEVICE");
  EXPECT_EQ(LogIn("TEST-DEVICE", "mei")["valid"], true) << "an account's own sign-in stays valid";
  const std::string state = CallUser("test/bindingstate").Serialize();
  // The record keeps the id but neither the name nor the email that came with it.
  EXPECT_THAT(state, testing::HasSubstr("\"mei\""));
  EXPECT_THAT(state, testing::Not(testing::HasSubstr("Mei Tan")));
  EXPECT_THAT(state, testing::Not(testing::HasSubstr("example.invalid")));

  MoveTo("SECOND-DEVICE");
  const Json held = LogIn("SECOND-DEVICE", "mei");
  EXPECT_EQ(held["valid"], false);
  // A refused login answers with the uuid of the device that holds the id, not the caller's.
  EXPECT_EQ(held["uuid"], "TEST-DEVICE");
  EXPECT_THAT(CallUser("test/bindingstate").Serialize(), testing::Not(testing::HasSubstr("mei")))
      << "the device's own account is left as it was";
  // The other service's sign-in and another id are free.
  const Json other =
      CallMaster("oauth/facebook/login",
                 {{"fbid", "mei"}, {"uuid", "SECOND-DEVICE"}, {"name", ""}, {"email", ""}});
  EXPECT_EQ(other["valid"], true);
  EXPECT_EQ(other["uuid"], "SECOND-DEVICE");
  EXPECT_EQ(LogIn("SECOND-DEVICE", "kai")["valid"], true);
}

TEST_F(SignInBindingServerTest, AnEmptyIdOrAnUnknownDeviceIsRefused) {
  const auto params = [](const std::string& id, const std::string& device) {
    return JsonObject{{"googleid", id}, {"uuid", device}, {"name", ""}, {"email", ""}};
  };
  EXPECT_EQ(GetRefusal("oauth/google/login", params("", "TEST-DEVICE"), true), "0101");
  // A missing googleid gives the same code as an empty one, while an unknown device has its own.
  EXPECT_EQ(GetRefusal("oauth/google/login", params("mei", "NO-SUCH-DEVICE"), true), "0002");
  EXPECT_EQ(GetRefusal("oauth/google/login", {{"uuid", "TEST-DEVICE"}}, true), "0101");
  // The refused calls claimed nothing: "mei" can still be tied to this device.
  EXPECT_EQ(LogIn("TEST-DEVICE", "mei")["valid"], true);
}

}  // namespace
}  // namespace meridian::server
