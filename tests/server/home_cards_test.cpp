/*
 * Saves home cards through the client and reads the slots back, checking that a save fills just
 * the slot it names and that a refused save changes nothing.
 */
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

using HomeCardsServerTest = ServerTest;

TEST_F(HomeCardsServerTest, AHeldCardGoesOnANamedSlotOnly) {
  server->Control("player after_tutorial");
  CallUser("card/save", {{"card_cd", "101"}, {"position", "right"}});
  const Json slots = CallUser("user/status")["card_list"];
  EXPECT_EQ(slots["right"], "101");
  EXPECT_EQ(slots["center"], "1201");

  // Both refusals leave "left" holding 101.
  EXPECT_EQ(GetRefusal("card/save", {{"card_cd", "101"}, {"position", "top"}}), "0101");
  EXPECT_EQ(GetRefusal("card/save", {{"card_cd", "201"}, {"position", "left"}}), "0101");
  EXPECT_EQ(CallUser("user/status")["card_list"]["left"], "101");
}

}  // namespace
}  // namespace meridian::server
