#include <gmock/gmock.h>

#include "server/core/present_box.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

/// Sends "present_cd", or else "count" of "type" "item_cd", due by "accept_limit" seconds from now.
const UserAction kSend("test/sendpresent", [](Call& call) {
  const int64_t due = call.params.GetAsLong("accept_limit");
  const PresentOptions options{due == 0 ? 0 : call.now + due, "測試", "test"};
  const std::string code = call.params.GetAsString("present_cd");
  if (!code.empty()) return Json(SendPresent(call, code, options));
  const auto type = ParsePresentType(call.GetText("type"));
  return Json(SendPresent(call, *type, call.GetText("item_cd"), call.GetNumber("count"), options));
});

class PresentBoxServerTest : public ServerTest {
 protected:
  PresentBoxServerTest() { server->Control("player after_tutorial"); }

  int64_t Send(const std::string& code, int64_t acceptLimit = 0) {
    return CallUser("test/sendpresent", {{"present_cd", code}, {"accept_limit", acceptLimit}})
        .AsLong()
        .GetOrElse(-1);
  }
  /// The present codes of the box, oldest first, after the ones a new player finds.
  std::vector<std::string> ListCodes() {
    std::vector<std::string> codes;
    for (const Json& row : CallUser("present/list")["present_list"].Elements()) {
      if (row["source"] == "test") codes.push_back(row["present_item_cd"].AsString().GetOrElse(""));
    }
    return codes;
  }
  int GetBadge() { return CallUser("user/badge")["present"].AsInt().GetOrElse(-1); }
};

TEST_F(PresentBoxServerTest, SentPresentsWaitInOrderOfArrivalWithTheirDetails) {
  const int badge = GetBadge();
  const int64_t first = Send("ticket_1");
  const Json second =
      CallUser("test/sendpresent", {{"type", "item"}, {"item_cd", "gold"}, {"count", 500}});
  EXPECT_GT(second.AsLong().GetOrElse(0), first);
  EXPECT_THAT(ListCodes(), testing::ElementsAre("ticket_1", "gold_500"));
  EXPECT_EQ(GetBadge(), badge + 2);

  const JsonArray rows = CallUser("present/list")["present_list"].Elements();
  const JsonObject last = rows.back().Members();
  EXPECT_EQ(last["message"], "測試");
  EXPECT_EQ(last["accept_limit"], 0);
  EXPECT_GT(last.GetAsLong("add_present_time"), 0);
}

TEST_F(PresentBoxServerTest, AnExpiredPresentLeavesTheBoxAndItsBadge) {
  const int badge = GetBadge();
  Send("ticket_1", 3600);
  Send("key_1");
  EXPECT_EQ(GetBadge(), badge + 2);
  server->Control("server clock advance 2h");
  EXPECT_EQ(GetBadge(), badge + 1);
  EXPECT_THAT(ListCodes(), testing::ElementsAre("key_1"));
  const JsonArray history =
      CallUser("present/history", {{"present_type", "item"}})["present_history_list"].Elements();
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.front()["present_item_cd"], "ticket_1");
  EXPECT_EQ(history.front()["history_type"], "expire");
}

TEST_F(PresentBoxServerTest, APresentThatNoMasterHoldsIsRefusedAndNothingIsSent) {
  const size_t before = CallUser("present/list")["present_list"].Elements().size();
  EXPECT_EQ(GetRefusal("test/sendpresent", {{"present_cd", "no_such"}}), "1301");
  EXPECT_EQ(GetRefusal("test/sendpresent", {{"type", "item"}, {"item_cd", "gold"}, {"count", 7}}),
            "1301");
  EXPECT_EQ(CallUser("present/list")["present_list"].Elements().size(), before);
}

}  // namespace
}  // namespace meridian::server
