#include <map>

#include "server/features/gacha/lottery.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

/// How often each prize comes in many draws, in percent.
std::map<std::string, double> Tally(const server::Lottery& lottery, int64_t leastRarity = 0) {
  constexpr int kDraws = 20000;
  std::mt19937_64 random(7);
  std::map<std::string, double> shares;
  for (int draw = 0; draw < kDraws; ++draw) {
    shares[lottery.Draw(random, leastRarity).presentCode] += 100.0 / kDraws;
  }
  return shares;
}

TEST(Lottery, DrawsAtTheRatesThatTheTableShows) {
  // Rarity 2 has no prize: its rate goes to rarity 1, the lowest that has some.
  const server::Lottery lottery{{{"a", 1}, {"b", 1}, {"pick", 5, true, 3}, {"c", 5}, {"d", 5}},
                                {{1, 80}, {2, 10}, {5, 10}}};
  auto shares = Tally(lottery);
  for (const auto& [code, share] :
       {std::pair{"a", 45.0}, {"b", 45.0}, {"pick", 3.0}, {"c", 3.5}, {"d", 3.5}}) {
    EXPECT_NEAR(shares[code], share, 1.2) << code;
  }
  // A guarantee draws from the rarities that reach it, in their own proportions.
  shares = Tally(lottery, 4);
  EXPECT_EQ(shares["a"] + shares["b"], 0);
  EXPECT_NEAR(shares["pick"], 30, 2);
  std::mt19937_64 random(1);
  EXPECT_THROW(lottery.Draw(random, 6), std::runtime_error);
}

class GachaServerTest : public ServerTest {
 protected:
  GachaServerTest() { server->Control("player lottery_fan"); }

  JsonObject Draw(const std::string& playType, const std::string& execId) {
    return CallUser("gacha/exec",
                    {{"gacha_cd", "oath"}, {"gacha_play_type", playType}, {"exec_id", execId}})
        .Members();
  }
  int64_t Gems() { return CallUser("gacha/list")["point"].AsLong().GetOrElse(-1); }
};

TEST_F(GachaServerTest, ATenDrawGivesTenPrizesWithItsGuaranteeAndIsChargedOnce) {
  const int64_t before = Gems();
  const JsonObject first = Draw("ten", "draw-1");
  const auto prizes = first.GetAsArray("present_list");
  ASSERT_EQ(prizes.size(), 10u);
  EXPECT_GE(prizes[9].GetAsLong("rarity"), 4);  // The tenth of a run of ten.
  EXPECT_EQ(Gems(), before - 300);
  // A retry of a reply that was lost is answered alike, and charges nothing.
  EXPECT_EQ(Draw("ten", "draw-1"), first);
  EXPECT_EQ(Gems(), before - 300);
  EXPECT_EQ(CallUser("gacha/list")["gacha_list"].Elements().at(0)["exec_count"], Json(10));
}

TEST_F(GachaServerTest, ADrawIsOfferedAgainUntilTheResultHasBeenSeen) {
  const JsonObject drawn = Draw("one", "draw-2");
  EXPECT_EQ(CallUser("gacha/list")["unseen_draw"]["present_list"], drawn["present_list"]);
  CallUser("gacha/list", {{"seen_exec_id", "draw-2"}});
  EXPECT_TRUE(CallUser("gacha/list")["unseen_draw"].IsNull());
}

TEST_F(GachaServerTest, PrizesWaitInTheBoxAndADuplicateCardBringsAStamp) {
  const auto countBox = [&] { return CallUser("present/list")["present_list"].Elements().size(); };
  const auto countStamps = [&] {
    return CallUser("barterstamp/status")["item_count"].AsLong().GetOrElse(-1);
  };
  const size_t boxBefore = countBox();
  const int64_t stampsBefore = countStamps();
  // Forty prizes among two dozen cards must repeat one.
  size_t given = 0;
  int64_t traded = 0;
  for (int draw = 0; draw < 4; ++draw) {
    server->Control("player set point_free 3000");
    for (const JsonObject& prize :
         Draw("ten", "dup-" + std::to_string(draw)).GetAsArray("present_list")) {
      if (prize.GetAsString("give_present_cd") == prize.GetAsString("hit_present_cd")) {
        ++given;
        continue;
      }
      EXPECT_EQ(prize.GetAsString("give_present_cd"), "stamp_1");
      EXPECT_EQ(prize.GetAsLong("new_flg"), 0);
      ++traded;
    }
  }
  EXPECT_GT(traded, 0);
  EXPECT_EQ(countBox(), boxBefore + given);
  EXPECT_EQ(countStamps(), stampsBefore + traded);
}

TEST_F(GachaServerTest, RefusesWhatCannotBePaidOrHasEnded) {
  // A morning, so that the day's free draw does not come back between the two tries.
  server->Control("server clock set 2031-04-01T08:00");
  server->Control("player set point_free 0");
  server->Control("player set point_purchased 0");
  server->Control("player set gacha_medal 0");
  EXPECT_EQ(GetRefusal("gacha/exec", {{"gacha_cd", "oath"}, {"gacha_play_type", "one"}}), "1412");
  EXPECT_EQ(GetRefusal("gacha/exec", {{"gacha_cd", "gone"}, {"gacha_play_type", "one"}}), "0901");
  EXPECT_EQ(GetRefusal("gacha/exec", {{"gacha_cd", "festival"}, {"gacha_play_type", "free"}}),
            "0901");
  // The daily draw is free once, then once for purchased gems.
  EXPECT_EQ(GetRefusal("gacha/exec", {{"gacha_cd", "oath"}, {"gacha_play_type", "free"}}), "");
  EXPECT_EQ(GetRefusal("gacha/exec", {{"gacha_cd", "oath"}, {"gacha_play_type", "free"}}), "0901");
  EXPECT_EQ(GetRefusal("gacha/exec", {{"gacha_cd", "oath"}, {"gacha_play_type", "discount"}}),
            "1412");
}

}  // namespace
}  // namespace meridian
