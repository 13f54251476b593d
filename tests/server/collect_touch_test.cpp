/*
 * Plays the rose garden event through the server's actions and follows what its touches bring. A
 * touch costs two roses and moves the chosen route on; stages, whole routes and the sum of roses
 * used each have rewards of their own, which come back in separate lists of the reply. The tests
 * count on exact totals, so the order and size of the uses matter: a route takes 5 touches and
 * then 8, which is 26 roses. Bonuses bound to a time are reached by moving the server's clock.
 */
#include <gmock/gmock.h>

#include <map>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

class CollectTouchServerTest : public ServerTest {
 protected:
  void SetUp() override {
    server->Control("player rose_gardener");  // At Jasper's first stage, with 90 roses.
  }

  Json Status() { return CallUser("collect/user/status", kEvent); }
  // The item count sent is the number of touches, not of roses: one touch takes two roses.
  Json Use(int touches) {
    return CallUser("collect/item/use",
                    JsonObject{{"event_cd", "rose_garden"}, {"item_count", touches}});
  }
  static std::vector<std::string> CodesOf(const Json& modal, const std::string& list) {
    // Collection bonuses keep their code under a different key from the other lists, so the key
    // follows from the list's name.
    const char* key = list == "collection_bonus_list" ? "collect_bonus_cd" : "bonus_cd";
    std::vector<std::string> codes;
    for (const Json& row : modal[list].Elements()) codes.push_back(row.Members().GetAsString(key));
    return codes;
  }

  /// The sample event began three days before the day the world was made: back to its first day.
  void GoToFirstDay() { server->Control("server clock advance -3d"); }

  const JsonObject kEvent{{"event_cd", "rose_garden"}};
};

using Codes = std::vector<std::string>;

TEST_F(CollectTouchServerTest, ATouchSpendsItsUnitsAndTheServerMovesTheStageOn) {
  Json status = Status();
  EXPECT_EQ(status["total_get_collect_count"], 90);
  EXPECT_EQ(status["touch_remain_count"], 5);
  EXPECT_EQ(status["touch_route_list"].Elements().at(0)["stage_no"], 1);

  // One touch has used 2 roses, short of the first collection bonus at 6.
  EXPECT_TRUE(CodesOf(Use(1)["collect_modal"], "collection_bonus_list").empty());
  // Two roses a touch: the third touch has used six, the first collection bonus.
  EXPECT_EQ(CodesOf(Use(2)["collect_modal"], "collection_bonus_list"),
            Codes{"rose_garden_collect_6"});
  status = Status();
  // 3 touches × 2 = 6 roses used. The total gained stays 90, as spending does not lower it. Of 5
  // touches 2 remain, and the next bonus at 20 is 14 away.
  EXPECT_EQ(status["total_collect_count"], 6);
  EXPECT_EQ(status["total_get_collect_count"], 90);
  EXPECT_EQ(status["touch_remain_count"], 2);
  EXPECT_EQ(status["next_collect_count"], 14);

  // The fourth and fifth touch finish the first stage, and the server moves on to the second
  // without a further call.
  const Json cleared = Use(2)["collect_modal"];
  EXPECT_EQ(CodesOf(cleared, "touch_bonus"), Codes{"rose_garden_jasper_1"});
  status = Status();
  EXPECT_EQ(status["touch_route_list"].Elements().at(0)["stage_no"], 2);
  EXPECT_EQ(status["touch_remain_count"], 8);
  EXPECT_EQ(status["touch_route_list"].Elements().at(0)["clear_flg"], 0);

  // The last stage completes the route and leads back to its first.
  const Json completed = Use(8)["collect_modal"];
  EXPECT_EQ(CodesOf(completed, "touch_bonus"), Codes{"rose_garden_jasper_2"});
  EXPECT_EQ(CodesOf(completed, "bonus_list"), Codes{"rose_garden_jasper_clear"});
  // 13 touches have used 26 roses, so this use also went past 20 and brings a third kind of reward
  // in the same reply.
  EXPECT_EQ(CodesOf(completed, "collection_bonus_list"), Codes{"rose_garden_collect_20"});
  status = Status();
  // The route stays marked as cleared although its stage is back at 1, so the stage number alone
  // does not tell whether it was completed.
  EXPECT_EQ(status["touch_route_list"].Elements().at(0)["clear_flg"], 1);
  EXPECT_EQ(status["touch_route_list"].Elements().at(0)["stage_no"], 1);
}

TEST_F(CollectTouchServerTest, EveryRouteCanBeChosenBeforeAnyIsPlayed) {
  server->Control("player after_tutorial");
  const Json status = Status();
  // No route is selected yet, but both are listed at stage 1 for the player to choose from.
  EXPECT_EQ(status["touch_select_route_cd"], "");
  EXPECT_EQ(status["tutorial_end_flg"], 0);
  const auto routes = status["touch_route_list"].Elements();
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[1]["touch_route_cd"], "soren");
  EXPECT_EQ(routes[1]["stage_no"], 1);
  EXPECT_EQ(routes[1]["clear_flg"], 0);
}

TEST_F(CollectTouchServerTest, TheHistoryListsUsesNewestFirstWithWhatWasHeld) {
  Use(1);
  Use(2);
  const Json history = CallUser("collect/item/history", kEvent);
  const auto lines = history["history"].Elements();
  // The count must agree with the lines sent. Further lines may follow, so the test asks for at
  // least two and reads the newest.
  EXPECT_EQ(history["history_count"], static_cast<int64_t>(lines.size()));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0]["history_type"], 2);
  // One line for each use, not for each touch: two touches take 4 roses, from 88 to 84, after the
  // first use went from 90 to 88.
  EXPECT_EQ(lines[0]["history_count"], -4);
  EXPECT_EQ(lines[0]["history_from"], 88);
  EXPECT_EQ(lines[0]["history_to"], 84);
  EXPECT_EQ(lines[1]["history_from"], 90);
}

TEST_F(CollectTouchServerTest, RewardsComeOnceAndAllRoutesClearedBringTheirOwn) {
  const auto select = [&](const std::string& route) {
    return CallUser("collect/touch/select", {{"event_cd", "rose_garden"}, {"route_cd", route}});
  };
  Use(5);
  Use(8);  // Jasper's route, rewarded: 26 roses used.
  EXPECT_EQ(select("soren")["message_text"], "又爬上來了？鐘塔的樓梯可不短。");
  Use(5);
  // Soren's route takes 5 + 8 touches like Jasper's, which makes 52 roses in all. Being the last
  // one open, it brings the bonus for all routes after its own.
  const Json last = Use(8)["collect_modal"];
  EXPECT_EQ(CodesOf(last, "bonus_list"),
            (Codes{"rose_garden_soren_clear", "rose_garden_all_clear"}));
  EXPECT_EQ(Status()["touch_select_route_cd"], "soren");

  // Jasper's again, from his first stage: the stage's reward is not given twice.
  select("jasper");
  // 52 + 10 = 62 roses, past the bonus at 60. The next use reaches 78 and brings none, and the one
  // after that 88, past 80. The 90 roses at the start are just enough for this.
  const Json again = Use(5)["collect_modal"];
  EXPECT_TRUE(CodesOf(again, "touch_bonus").empty());
  EXPECT_EQ(CodesOf(again, "collection_bonus_list"), Codes{"rose_garden_collect_60"});
  // Past sixty, every twenty more bring the overflow bonus: at eighty, in the route's third round.
  EXPECT_TRUE(CodesOf(Use(8)["collect_modal"], "collection_bonus_list").empty());
  EXPECT_EQ(CodesOf(Use(5)["collect_modal"], "collection_bonus_list"),
            Codes{"rose_garden_collect_more"});
}

TEST_F(CollectTouchServerTest, AnEarlyBonusIsGrantedOnceAndOnlyInItsTime) {
  // Maps each early bonus to its status: 1 while it runs, 2 once granted, 4 when its time is over.
  // A row without a status becomes 0, which none of the checks accepts.
  const auto early = [&] {
    std::map<std::string, int64_t> statuses;
    const Json rows = CallUser("collect/bonus/earlylist", kEvent)["early_bonus_list"];
    for (const Json& row : rows.Elements()) {
      statuses[row["bonus_cd"].AsString().GetOrElse("")] = row["status"].AsLong().GetOrElse(0);
    }
    return statuses;
  };
  const auto boxSize = [&] { return CallUser("present/list")["present_list"].Elements().size(); };
  EXPECT_EQ(early()["rose_garden_early_silver"], 4);  // Over, days ago.
  GoToFirstDay();
  // The clock was turned back, and the status follows it from over to running: it depends on the
  // time asked, not on a stored mark.
  EXPECT_EQ(early()["rose_garden_early_silver"], 1);
  const size_t box = boxSize();

  // The first touch on the first day brings the silver one, with its present; later ones do not.
  EXPECT_EQ(CodesOf(Use(1)["collect_modal"], "bonus_list"), Codes{"rose_garden_early_silver"});
  EXPECT_EQ(boxSize(), box + 1);
  // The second touch falls on the same day, so it is the earlier grant and not the time that holds
  // the bonus back.
  EXPECT_TRUE(CodesOf(Use(1)["collect_modal"], "bonus_list").empty());
  EXPECT_EQ(boxSize(), box + 1);
  EXPECT_EQ(early()["rose_garden_early_silver"], 2);

  // Past its three days, a completed route brings its own bonus and story, but not the gold one.
  server->Control("server clock advance 4d");
  EXPECT_EQ(early()["rose_garden_early_gold"], 4);
  // Two touches were made on the first day, so these 3 finish the first stage and the next 8 the
  // route. With fewer, the route's bonus would not come yet.
  Use(3);
  EXPECT_EQ(CodesOf(Use(8)["collect_modal"], "bonus_list"), Codes{"rose_garden_jasper_clear"});
  EXPECT_EQ(early()["rose_garden_early_gold"], 4);
  std::vector<std::string> stories;
  const Json rows = CallUser("story/listspecial")["story_list"];
  for (const Json& row : rows.Elements()) {
    stories.push_back(row["special_story_cd"].AsString().GetOrElse(""));
  }
  // The route's story is now listed, while the one ending in 12_bonus must stay out, as the gold
  // bonus was missed.
  EXPECT_THAT(stories, testing::Contains("rose_garden_10_bonus"));
  EXPECT_THAT(stories, testing::Not(testing::Contains("rose_garden_12_bonus")));
}

TEST_F(CollectTouchServerTest, AnEarlyBonusIsNotGivenAfterItsDay) {
  GoToFirstDay();
  // One day after the start is already too late for the silver bonus, though the first touch is
  // made only now.
  server->Control("server clock advance 1d");
  EXPECT_TRUE(CodesOf(Use(1)["collect_modal"], "bonus_list").empty());
  const auto list = CallUser("collect/bonus/earlylist", kEvent)["early_bonus_list"].Elements();
  ASSERT_EQ(list.size(), 2u);
  // Silver comes first and is over, with no time left; gold follows.
  EXPECT_EQ(list[0]["status"], 4);
  EXPECT_EQ(list[0]["limit"], 0);
  // The gold one still runs, with its time left.
  EXPECT_EQ(list[1]["status"], 1);
  EXPECT_GT(list[1]["limit"].AsLong().GetOrElse(0), 0);
}

TEST_F(CollectTouchServerTest, RefusalsLeaveEverythingAsItWas) {
  struct Case {
    std::string action;
    JsonObject params;
    std::string code;
  };
  const Case cases[] = {
      {"collect/item/use", {{"event_cd", "rose_garden"}, {"item_count", 46}}, "1203"},  // 92 roses.
      {"collect/item/use", {{"event_cd", "rose_garden"}, {"item_count", 0}}, "0101"},
      {"collect/item/use", {{"event_cd", "star_night"}, {"item_count", 1}}, "3101"},
      {"collect/touch/select", {{"event_cd", "rose_garden"}, {"route_cd", "nobody"}}, "0101"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetRefusal(c.action, c.params), c.code) << c.action;
  // No refused use may spend roses or count as a touch, so both numbers are those of the start.
  EXPECT_EQ(Status()["total_collect_count"], 0);
  EXPECT_EQ(Status()["touch_remain_count"], 5);

  // After the event has ended, even reading the status is refused. The parameters hold the fields
  // of all three actions, so one object serves the whole loop.
  server->Control("server end event rose_garden");
  for (const char* action : {"collect/user/status", "collect/item/use", "collect/touch/select"}) {
    EXPECT_EQ(
        GetRefusal(action, {{"event_cd", "rose_garden"}, {"item_count", 1}, {"route_cd", "soren"}}),
        "3101")
        << action;
  }
}

}  // namespace
}  // namespace meridian
