/*
 * Plays lessons through the server's requests and checks the replies, the refusal codes and what
 * the player holds afterwards. Each test first loads a prepared player with a control command,
 * then sends requests, and moves the server clock where recovery matters. The expected amounts
 * build on that player's starting gold, stamina and deck, so a change to a prepared player changes
 * the sums here.
 */
#include <gtest/gtest.h>

#include "platform/device/notifications.h"
#include "scenes/notices/local_notification.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

// The deck of "lesson_player" wins against this rival and only draws against the next one.
constexpr char kWeakRival[] = "200000033";
constexpr char kStrongRival[] = "200000044";

class MinigameRulesTest : public ServerTest {
 protected:
  void Become(const std::string& player) { server->Control("player " + player); }
  Json Play(const std::string& rival, int summary = 0) {
    return CallUser("minigame/exec", {{"friend_search_code", rival}, {"summary_flg", summary}});
  }
  // Sends a new request each time, so stamina that came back since the last call is already
  // counted.
  int64_t Status(const std::string& key) {
    return CallUser("user/status").Members().GetAsLong(key);
  }
};

TEST_F(MinigameRulesTest, ALessonSpendsStaminaAndPaysByTheDecksCharm) {
  Become("lesson_player");
  const JsonObject excellent = Play(kWeakRival).Members();
  EXPECT_EQ(excellent.GetAsLong("result_status"), 1);
  EXPECT_EQ(excellent.GetAsLong("stamina_p"), 80);
  EXPECT_EQ(excellent.GetAsLong("excellent_count"), 1);
  // The deck is Soren's first card (400) and Evander's (300).
  EXPECT_EQ(excellent.GetAsLong("add_gold"), 100 + 700 / 4);
  EXPECT_EQ(excellent.GetAsLong("after_gold"), 3000 + 275);

  // A draw still costs 20 stamina but adds no crown. Its points are 5 + 700 / 80, which is 13 in
  // whole numbers.
  const JsonObject draw = Play(kStrongRival).Members();
  EXPECT_EQ(draw.GetAsLong("result_status"), 0);
  EXPECT_EQ(draw.GetAsLong("excellent_count"), 1);
  EXPECT_EQ(draw.GetAsLong("add_minigame_p"), 5 + 700 / 80);

  const auto rows = CallUser("minigame/history").Members().GetAsArray<JsonObject>("histories");
  // The history is newest first: row 0 is the draw, which took the stamina from 80 to 60, and row
  // 1 is the win before it.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].GetAsLong("after_stamina_p"), 60);
  EXPECT_EQ(rows[0].GetAsLong("consumed_stamina_p"), 20);
  EXPECT_EQ(rows[1].GetAsString("result_status"), "優秀");
}

TEST_F(MinigameRulesTest, ShortStaminaIsRefusedUntilItRecovers) {
  Become("tired");
  EXPECT_EQ(GetRefusal("minigame/exec", {{"friend_search_code", kWeakRival}, {"summary_flg", 0}}),
            "1101");
  EXPECT_EQ(Status("gold"), 3000);
  // One point of stamina takes 180 seconds, so three minutes are enough to reach the 20 that a
  // lesson costs.
  server->Control("server clock advance 3m");
  EXPECT_EQ(Status("stamina_point"), 20);
  EXPECT_EQ(Play(kWeakRival).Members().GetAsLong("stamina_p"), 0);
}

TEST_F(MinigameRulesTest, TheFifthCrownOpensOneBonusLessonAndItsTonic) {
  Become("four_crowns");
  EXPECT_EQ(GetRefusal("minigame/execbonus"), "1118");
  EXPECT_EQ(Play(kWeakRival).Members().GetAsLong("excellent_count"), 5);
  // With five crowns an ordinary lesson is refused. The bonus lesson comes next and sets the count
  // back to 0.
  EXPECT_EQ(GetRefusal("minigame/exec", {{"friend_search_code", kWeakRival}, {"summary_flg", 0}}),
            "1113");

  const JsonObject bonus = CallUser("minigame/execbonus").Members();
  EXPECT_EQ(bonus.GetAsLong("excellent_count"), 0);
  EXPECT_EQ(bonus.GetAsString("minigame_effect_bonus_cd"), "12_1");
  EXPECT_EQ(bonus.GetAsString("present_item_cd"), "stamina_tonic");
  EXPECT_EQ(bonus.GetAsLong("add_gold"), 500 + 700 / 2);
  EXPECT_EQ(GetRefusal("minigame/execbonus"), "1118");
}

TEST_F(MinigameRulesTest, ASummaryLessonPlaysUntilTheCrownsOrTheStaminaRunOut) {
  Become("lesson_player");
  const JsonObject summary = Play(kWeakRival, 1).Members();
  EXPECT_EQ(summary.GetAsLong("excellent_count"), 5);
  // Both limits are met together: five lessons at 20 stamina use up the 100 just as the fifth
  // crown is won.
  EXPECT_EQ(summary.GetAsLong("stamina_p"), 0);
  EXPECT_EQ(summary.GetAsLong("add_gold"), 5 * (100 + 700 / 4));
}

TEST_F(MinigameRulesTest, AnUnknownRivalOrTheSelfIsRefused) {
  Become("lesson_player");
  const std::string self = CallUser("user/status").Members().GetAsString("friend_search_code");
  // Both pairs must have the same type, a string with a character pointer, or the braced list
  // could not be deduced.
  for (const auto& [rival, code] :
       {std::pair{std::string("999"), "1112"}, std::pair{self, "1115"}}) {
    EXPECT_EQ(GetRefusal("minigame/exec", {{"friend_search_code", rival}, {"summary_flg", 0}}),
              code);
  }
  EXPECT_GE(CallUser("deck/rival").Members().GetAsArray<JsonObject>("rivals").size(), 1u);
}

TEST_F(MinigameRulesTest, ADeckHoldsNoKeeperTwiceAndOnlyOwnedCards) {
  Become("after_tutorial");
  // An empty result from GetRefusal means that the server accepted the deck.
  const auto save = [&](const char* partner, const char* sub) {
    return GetRefusal(
        "deck/save",
        {{"partner_card_cd", partner}, {"sub_partner_card_cd", sub}, {"no_event_save_flg", 1}});
  };
  EXPECT_EQ(save("711", ""), "1801");
  Become("lesson_player");
  // Both cards belong to keeper 12, so the pair is refused although neither card repeats.
  EXPECT_EQ(save("1201", "1211"), "1805");
  EXPECT_EQ(save("", ""), "1805");
  EXPECT_EQ(save("1211", "311"), "");
  const JsonObject deck = CallUser("deck/get").Members();
  EXPECT_EQ(deck.GetAsString("partner_card_cd"), "1211");
  // 12 * 37 is 444, which leaves 44, so the first card gives 164. The second gives 120 + 111 =
  // 231, and the deck 395.
  EXPECT_EQ(deck.GetAsLong("deck_p"), (120 + 12 * 37 % 200) + (120 + 3 * 37 % 200));
  // The save carried no_event_save_flg as 1, so the event deck must not have taken the new
  // partner.
  EXPECT_NE(CallUser("event/deck/get").Members().GetAsString("partner_card_cd"), "1211");

  const JsonObject status = CallUser("user/status").Members();
  for (const JsonMember& member : deck) EXPECT_FALSE(status.Contains(member.key)) << member.key;
}

/// A deck with only a sub-partner is kept as it was saved, but no lesson is played with it: the
/// refusal spends nothing, and the lesson asks for a partner before sending one.
TEST_F(MinigameRulesTest, ALessonWithoutAPartnerIsRefusedWithNothingSpent) {
  Become("lesson_player");
  EXPECT_EQ(GetRefusal("deck/save", {{"partner_card_cd", ""},
                                     {"sub_partner_card_cd", "311"},
                                     {"no_event_save_flg", 1}}),
            "");
  EXPECT_EQ(CallUser("deck/get").Members().GetAsString("sub_partner_card_cd"), "311");
  EXPECT_EQ(GetRefusal("minigame/exec", {{"friend_search_code", kWeakRival}, {"summary_flg", 0}}),
            "1117");
  EXPECT_EQ(Status("stamina_point"), 100);
  EXPECT_EQ(Status("gold"), 3000);
}

/// The stamina-full notice follows what the server says after a lesson and after the refill.
TEST_F(MinigameRulesTest, TheStaminaFullNoticeFollowsARealRecovery) {
  Become("lesson_player");
  Play(kWeakRival);
  // Reads the last hooked reply, so a request has to come before each new look, or the old answer
  // would be scheduled again.
  const auto schedule = [&] {
    const Response& reply = host->hooked.back();
    StaminaMaxScheduler::SetSchedule(reply.GetTimestamp(), reply.GetStaminaMaxSchedule());
    return reply.GetStaminaMaxSchedule();
  };
  // The lesson left 80 of 100 stamina, and the missing 20 points take 3600 seconds. Half an hour
  // later 10 points, or 1800 seconds, remain.
  EXPECT_EQ(schedule(), 20 * 180);
  EXPECT_TRUE(Service<LocalNotifications>().GetPending().contains(1));
  server->Control("server clock advance 30m");
  CallUser("user/status");
  EXPECT_EQ(schedule(), 10 * 180);
  server->Control("server clock advance 30m");
  CallUser("user/status");
  // At full stamina the schedule is 0, and setting it also withdraws the pending notice.
  EXPECT_EQ(schedule(), 0);
  EXPECT_FALSE(Service<LocalNotifications>().GetPending().contains(1));
}

}  // namespace
}  // namespace meridian
