/*
 * Checks which special stories a player keeps, how they are marked as read, and which keepers
 * count as selected. Each test loads a prepared player, changes its state by requests and reads
 * the lists again, so the checks see what the server stored and not only what it answered.
 */
#include <gtest/gtest.h>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

class SavedStoriesServerTest : public ServerTest {
 protected:
  void Become(const std::string& player) { server->Control("player " + player); }

  /// Code and read flag of each story that the player keeps.
  std::map<std::string, int64_t> Kept() {
    // The map sorts by code, so comparisons do not depend on the order of the server's list.
    std::map<std::string, int64_t> kept;
    const Json rows = CallUser("story/listspecial")["story_list"];
    for (const Json& row : rows.Elements()) {
      kept[row.Members().GetAsString("special_story_cd")] = row.Members().GetAsLong("read_flg");
    }
    return kept;
  }
  // A ticket names a part of a story: "1001_evt_1" belongs to the story "1001_evt", which is the
  // code that Kept uses.
  static JsonObject Ticket(const char* code) { return {{"ticket_cd", code}}; }
};

TEST_F(SavedStoriesServerTest, ANewReaderKeepsThePrologueAndTheWelcomeStoriesAndMarksThemRead) {
  Become("pov_by_key");
  EXPECT_EQ(Kept(),
            (std::map<std::string, int64_t>{{"prologue", 0}, {"1001_evt", 0}, {"12_extra", 0}}));
  // Marking a story, even twice, must leave this status exactly as it was.
  const Json before = CallUser("user/statusmin");
  EXPECT_EQ(CallUser("story/readspecial", Ticket("1001_evt_1"))["ticket_cd"], "1001_evt_1");
  EXPECT_EQ(CallUser("story/readspecial", Ticket("1001_evt_1"))["ticket_cd"], "1001_evt_1");
  EXPECT_EQ(Kept()["1001_evt"], 1);
  EXPECT_EQ(CallUser("user/statusmin"), before);
}

TEST_F(SavedStoriesServerTest, AStoryIsKeptOnceBoughtOrEarnedAndOnlyAKeptOneCanBeMarked) {
  Become("pov_by_key");
  const struct {
    const char* ticket;
    const char* refusal;
  } refused[] = {{"12_2_pov_1", "0601"},
                 {"12_4_premium_1", "0601"},
                 {"1_buy_1", "0601"},
                 {"nowhere_1", "0634"}};
  for (const auto& [ticket, refusal] : refused) {
    EXPECT_EQ(GetRefusal("story/readspecial", Ticket(ticket)), refusal) << ticket;
  }
  // Once unlocked with a key, the ticket refused above is accepted.
  CallUser("story/unlockspecial", {{"ticket_cd", "12_2_pov_1"}, {"pay_type", "key"}});
  EXPECT_TRUE(Kept().contains("12_2_pov"));
  CallUser("story/readspecial", Ticket("12_2_pov_1"));
  EXPECT_EQ(Kept()["12_2_pov"], 1);

  Become("after_ending");
  EXPECT_TRUE(Kept().contains("12_4_premium"));
}

TEST_F(SavedStoriesServerTest, TheSelectedKeepersAreThoseWhoseStoryWasOpened) {
  Become("pov_by_key");
  EXPECT_EQ(CallUser("chara/listselected")["chara_cd_list"], JsonArray{"12"});
  CallUser("chara/save", {{"chara_cd", "3"}, {"reset_flg", 0}});
  // The earlier keeper stays in the list after the change of partner. The extra parentheses keep
  // the comma from splitting the macro's arguments.
  EXPECT_EQ(CallUser("chara/listselected")["chara_cd_list"], (JsonArray{"3", "12"}));

  // The collection reads a keeper who is no longer the partner.
  EXPECT_EQ(CallUser("story/list", {{"type", "collection"}, {"chara_cd", "12"}})["chapter_cd"],
            "12_3");
}

}  // namespace
}  // namespace meridian
