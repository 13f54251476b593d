/*
 * Checks how the friend list of the minigame is built from a reply and how many of its rows may be
 * ticked. Compact mark strings are turned into rows through the real parser, the limit is applied
 * to them, and the resulting open or closed state is read back as another string. Apply changes
 * the rows in place and must run again after a tick changes, since it works from the ticks it
 * finds.
 */
#include <gtest/gtest.h>

#include "events/scenario/minigame/friend_select.h"
#include "tests/support/parse_json.h"

namespace meridian::scenario_event {
namespace {

/// Rows of the help list: "r" rests, "x" is ticked, "." is free.
std::vector<FriendSelectRow> Rows(std::string_view marks) {
  std::string list;
  for (size_t index = 0; index < marks.size(); ++index) {
    // The row index doubles as the friend code. A resting row gets 3600 as its remaining rest and
    // the others get 0, which means available.
    list += std::string(index ? "," : "") + R"({"friend_search_code": ")" + std::to_string(index) +
            R"(", "next_reset_limit": )" + (marks[index] == 'r' ? "3600" : "0") + "}";
  }
  auto rows =
      FriendSelectViewModel::MakeByFriendListAPI(ParseObject(R"({"friend_list": [)" + list + "]}"));
  // The reply says nothing about ticks, so they are set afterwards. Rows are handles to shared
  // state, which is why they can be changed through a const list, here and in the tests.
  for (size_t index = 0; index < marks.size(); ++index) {
    rows[index]->check.select = marks[index] == 'x';
  }
  return rows;
}

/// Which rows may still be ticked, as "o" open and "-" closed.
std::string Open(const std::vector<FriendSelectRow>& rows) {
  std::string open;
  for (const FriendSelectRow& row : rows) open += row->check.enable ? 'o' : '-';
  return open;
}

TEST(EventMinigameFriendSelect, TheLimitIsTheEventsTheStaminasOrTheFriendsAtHand) {
  struct Case {
    const char* name;
    int64_t enableCount;
    int64_t battleFrequency;
    const char* rows;
    int ticked;
    const char* open;
  };
  const Case cases[] = {
      {"below every limit", 3, 5, "x...", 1, "oooo"},
      {"at the event's limit", 2, 5, "xx..", 2, "oo--"},
      {"at what the stamina pays for", 3, 2, ".x.x", 2, "-o-o"},
      {"every friend at hand ticked", 3, 5, "xrx", 2, "o-o"},
      {"no stamina for a lesson", 3, 0, "...", 0, "---"},
  };
  // The effective limit is the smallest of the event's count, the battles affordable and the
  // friends not resting. For "xrx" that is min(3, 5, 2) = 2, already reached. At the limit the
  // unticked rows close while ticked ones stay open, so a choice can still be undone.
  for (const Case& c : cases) {
    const auto rows = Rows(c.rows);
    const FriendSelectLimit limit{.enableCount = c.enableCount,
                                  .battleFrequency = c.battleFrequency};
    EXPECT_EQ(limit.Apply(rows), c.ticked) << c.name;
    EXPECT_EQ(Open(rows), c.open) << c.name;
  }
}

TEST(EventMinigameFriendSelect, UntickingBelowTheLimitOpensTheRowsAgain) {
  const auto rows = Rows("xx..");
  const FriendSelectLimit limit{.enableCount = 2, .battleFrequency = 5};
  limit.Apply(rows);
  EXPECT_EQ(Open(rows), "oo--");
  rows[0]->check.select = false;
  // One tick against a limit of 2 leaves room again, so the two rows closed before are reopened,
  // not just the one released.
  EXPECT_EQ(limit.Apply(rows), 1);
  EXPECT_EQ(Open(rows), "oooo");
}

TEST(EventMinigameFriendSelect, TheListKeepsItsOrderAndEachFriendsRest) {
  const auto rows = FriendSelectViewModel::MakeByFriendListAPI(ParseObject(R"({"friend_list": [
      {"friend_search_code": "1", "nickname": "程小雨", "partner_card_cd": "501",
       "friend_card_parameter": 60, "next_reset_limit": 0},
      {"friend_search_code": "2", "nickname": "林依依", "next_reset_limit": 55000}]})"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->nickname, "程小雨");
  EXPECT_EQ(rows[0]->friend_card_parameter, 60);
  // A missing text member reads as empty, and a reply without a friend list gives no rows instead
  // of failing.
  EXPECT_EQ(rows[1]->partner_card_cd, "");
  EXPECT_EQ(rows[1]->next_reset_limit, 55000);
  EXPECT_TRUE(FriendSelectViewModel::MakeByFriendListAPI(ParseObject("{}")).empty());
}

}  // namespace
}  // namespace meridian::scenario_event
