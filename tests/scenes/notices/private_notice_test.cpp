/*
 * Checks which private notices are listed at a given time, and that the server lets only a listed
 * one be read.
 */
#include "scenes/notices/private/private_notice.h"

#include "tests/support/server_test.h"

namespace meridian {
namespace {

TEST(PrivateNotice, ListsThoseThatHaveStartedNewestFirst) {
  const auto post = [](const char* code, Json start) {
    return JsonObject{{"private_news_cd", code}, {"started_at", start}};
  };
  std::string codes;
  // At 200, d has just started and c, at 201, has not. The text "150" sorts behind the numeric
  // 100s, so a comes last; b and e tie and keep their order.
  for (const PrivateNotice& notice : PrivateNotice::ListStarted(
           {post("a", "150"), post("b", 100), post("c", 201), post("d", 200), post("e", 100)},
           200)) {
    codes += notice.PrivateNewsCd;
  }
  EXPECT_EQ(codes, "dbea");
}

using PrivateNoticeServerTest = ServerTest;

TEST_F(PrivateNoticeServerTest, OnlyAListedNoticeCanBeRead) {
  const auto posts = CallUser("privatenews/list").Members().GetAsArray("posts");
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(GetRefusal("privatenews/read", {{"private_news_cd", posts[0]["private_news_cd"]}}), "");
  EXPECT_NE(GetRefusal("privatenews/read", {{"private_news_cd", "PN-9999"}}), "");
}

}  // namespace
}  // namespace meridian
