#include "tests/support/server_test.h"

namespace meridian {
namespace {

using EventServerTest = ServerTest;

TEST_F(EventServerTest, ATicketEarnsItsFeverGainOnceAndIsReportedOnce) {
  server->Control("player after_tutorial");
  server->Control("server switch events");
  const auto takeGains = [&] {
    return CallUser("collect/item/info")["acquisition_list"].Elements();
  };
  EXPECT_EQ(takeGains().size(), 1u);  // The day's login.

  const JsonObject ticket{{"chara_cd", "12"}, {"ticket_cd", "12_1_1"}, {"pay_type", "ticket"}};
  CallUser("story/validmain", ticket);
  CallUser("story/completeticket", ticket);
  CallUser("story/completeticket", ticket);
  const JsonArray gains = takeGains();
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0]["acquisition_text"], "閱讀故事：不凋的玫瑰 ×6");
  EXPECT_TRUE(takeGains().empty());
}

}  // namespace
}  // namespace meridian
