/*
 * Checks how a Response reads a parsed reply: it gives out data only under the right status text,
 * and a master answer fills its gaps from the cache. Error bodies without a status text are read
 * as an empty status.
 */
#include "net/response.h"

#include <gtest/gtest.h>

#include "net/recoverable_error.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

TEST(Response, GivesDataOnlyForTheStatusText200) {
  // The status has to be text: the number 200 fails just like "500".
  const std::pair<Json, bool> cases[] = {{"200", true}, {"500", false}, {200, false}, {{}, false}};
  for (const auto& [status, succeeds] : cases) {
    JsonObject envelope = ParseObject(
        R"({"response": [7, {"action": "a", "data": [{}, 1]}, {"action": "a", "data": []}]})");
    envelope.Set("header", JsonObject{{"status", status}});
    const Response response(envelope);
    EXPECT_EQ(response.IsSucceded(), succeeds) << status;
    // Only the {} counts as a row. The bare 7 and the 1 are passed over, and the second entry for
    // "a" does not empty the first.
    EXPECT_EQ(response.GetRows("a").size(), succeeds ? 1 : 0) << status;
    EXPECT_TRUE(response.GetObject("a").empty());
  }
}

TEST(Response, MasterAnswerMergesTheCacheAndHasNoUserHeader) {
  const JsonObject envelope = ParseObject(R"({"header": {"status": "200", "timestamp": 5,
      "in_tutorial": 1}, "response": [{"action": "a", "data": "server"}]})");
  const JsonObject cached = ParseObject(
      R"({"response": [{"action": "a", "data": "cache"}, {"action": "b", "data": "cache"}]})");

  const Response master(envelope, cached, true);
  // Two entries, not three: the server's "a" takes the place of the cached one.
  EXPECT_EQ(master.GetValue("response").Elements().size(), 2);
  EXPECT_EQ(master.GetData("a"), "server");
  EXPECT_EQ(master.GetData("b"), "cache");
  EXPECT_EQ(master.GetTimestamp(), 0);
  EXPECT_FALSE(master.IsInTutorial());

  const Response user(envelope, cached, false);
  EXPECT_TRUE(user.GetData("b").IsNull());
  EXPECT_EQ(user.GetTimestamp(), 5);
  EXPECT_TRUE(user.IsInTutorial());
}

TEST(RecoverableError, OddBodiesNameNoStatus) {
  for (const char* body : {"", "<html>", "[]", R"({"header": {"status": 115}})"}) {
    EXPECT_EQ(WWWRecoverbleError(body).Status, "") << body;
  }
}

}  // namespace
}  // namespace meridian
