/*
 * Checks how a card derives its owned and unread flags from the player's rows, and when its
 * deadline has passed.
 */
#include "scenes/collection/collection_card.h"

#include <gtest/gtest.h>

namespace meridian::collection {
namespace {

JsonObject Held(const char* code, int count, int readFlag) {
  return {{"card_cd", code}, {"count", count}, {"read_flg", readFlag}};
}

TEST(CollectionCardTest, TheFirstRowOfItsCodeSaysWhetherItIsOwnedAndUnread) {
  // A count of 0 means neither owned nor unread, even with read_flg 0. In the last case the row of
  // "201" is skipped and the first of "101" decides.
  const struct {
    std::vector<JsonObject> rows;
    bool owned;
    bool unread;
  } cases[] = {
      {{Held("201", 1, 0)}, false, false},
      {{Held("101", 0, 0)}, false, false},
      {{Held("101", 2, 1)}, true, false},
      {{Held("201", 0, 1), Held("101", 1, 0), Held("101", 0, 1)}, true, true},
  };
  for (const auto& [rows, owned, unread] : cases) {
    const Card card({{"card_cd", "101"}}, rows);
    EXPECT_EQ(card.ShowCardFlag, owned);
    EXPECT_EQ(card.UnreadFlag, unread);
  }
}

TEST(CollectionCardTest, ADeadlinePassesOnlyAfterItsSecond) {
  const Card limited({{"deadline_at", 100}}, {});
  EXPECT_FALSE(limited.ShortDeadline(100));
  EXPECT_TRUE(limited.ShortDeadline(101));
  // A card without a deadline never expires.
  EXPECT_FALSE(Card(JsonObject(), {}).ShortDeadline(101));
}

}  // namespace
}  // namespace meridian::collection
