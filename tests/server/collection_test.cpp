/*
 * Reads cards and stills through the player's calls, then lists them again to see that read_flg
 * stands on the one read and on no other row checked.
 */
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

using CollectionServerTest = ServerTest;

// Returns a reference, not a copy, so `list` must outlive its use. A missing code throws, and so
// cannot pass for an unread card.
const Json& FindCard(const Json& list, const std::string& code) {
  for (const Json& card : list["cards"].Elements()) {
    if (card["card_cd"] == code) return card;
  }
  throw std::runtime_error("no card " + code);
}

TEST_F(CollectionServerTest, AHeldCardStaysReadOnceOpened) {
  server->Control("player gallery_visitor");
  EXPECT_EQ(FindCard(CallUser("card/list"), "1203")["read_flg"], 0);
  CallUser("card/read", {{"card_cd", "1203"}});
  // The second read must be accepted as well, and leave the flag at 1.
  CallUser("card/read", {{"card_cd", "1203"}});
  const Json list = CallUser("card/list");
  EXPECT_EQ(FindCard(list, "1203")["read_flg"], 1);
  EXPECT_EQ(FindCard(list, "1204")["read_flg"], 0);
  EXPECT_EQ(GetRefusal("card/read", {{"card_cd", "1205"}}), "0101");
}

TEST_F(CollectionServerTest, OnlyAHeldStillCanBeRead) {
  server->Control("player gallery_visitor");
  CallUser("still/read", {{"still_cd", "still_12_2"}});
  const Json rows = CallUser("still/list")["still_list"];
  for (const Json& still : rows.Elements()) {
    EXPECT_EQ(still["read_flg"], still["still_cd"] == "still_12_2" ? 1 : 0);
  }
  EXPECT_EQ(GetRefusal("still/read", {{"still_cd", "still_12_3"}}), "0101");
  EXPECT_EQ(CallUser("still/list")["still_list"].Elements().size(), 2u);
}

}  // namespace
}  // namespace meridian::server
