/*
 * Plays the lessons of one event through the server's calls, each test as a prepared player with
 * the stamina, crowns or friends it needs. A lesson takes stamina and gives gold and event
 * parameter, worked out from the player's charm, the rival's strength, the fever and the helpers'
 * cards. The tests read charm and friends before they play, then compare the reply with those sums
 * and with what the deck, friend list and history show afterwards. Refusals are checked by code,
 * and some also for having spent nothing.
 */
#include <gtest/gtest.h>

#include "tests/support/server_test.h"

namespace meridian {
namespace {

constexpr char kEvent[] = "star_night";
constexpr char kWeakRival[] = "300000033";
// A lesson against this one ends with result_status 0 and half the base gains, against the weak
// one with 1 and the whole.
constexpr char kStrongRival[] = "300000022";
// The player's first friends in the event.
constexpr char kHelperA[] = "1000000041";
constexpr char kHelperB[] = "1000000042";
// Already resting when the tests begin, so naming this helper is refused.
constexpr char kResting[] = "1000000043";
constexpr char kNoPartner[] = "1000000046";

class EventMinigameTest : public ServerTest {
 protected:
  // Changes the player for the calls that follow, and may be used again within one test.
  void Become(const std::string& player) { server->Control("player " + player); }
  // Adds the event's code to the parameters. Calls that must go without it use CallUser directly.
  JsonObject Call(const std::string& action, JsonObject params = {}) {
    params.Set("event_cd", kEvent);
    return CallUser(action, std::move(params)).Members();
  }
  std::string Refusal(const std::string& action, JsonObject params = {}) {
    params.Set("event_cd", kEvent);
    return GetRefusal(action, std::move(params));
  }
  // A `summary` of 1 plays several lessons in one call, as far as stamina and crowns allow; 0
  // plays a single one. Without helpers the list is left out altogether, not sent empty.
  static JsonObject Play(const std::string& rival, int summary,
                         const std::vector<std::string>& helpers = {}) {
    JsonObject params{{"friend_search_code", rival}, {"summary_flg", summary}};
    if (!helpers.empty()) {
      JsonArray list;
      for (const std::string& code : helpers)
        list.push_back(JsonObject{{"friend_search_code", code}});
      params.Set("help_friend_list", std::move(list));
    }
    return params;
  }
  /// The player's charm with her event deck's: 400 and 300.
  int64_t Charm() { return CallUser("user/status").Members().GetAsLong("avatar_point") + 700; }
  // Asks the server anew each time, so rows taken before a lesson do not show its helpers as
  // resting.
  std::map<std::string, JsonObject> Friends() {
    std::map<std::string, JsonObject> rows;
    for (const JsonObject& row :
         Call("event/friend/list", {{"friend_key", 1}}).GetAsArray<JsonObject>("friend_list")) {
      rows[row.GetAsString("friend_search_code")] = row;
    }
    return rows;
  }
};

TEST_F(EventMinigameTest, TheTopReadsTheEventDeckItsRivalsAndTheFever) {
  Become("event_lesson_player");
  const int64_t charm = CallUser("user/status").Members().GetAsLong("avatar_point");
  const JsonObject deck = Call("event/deck/get");
  // The charm alone, without the 700 that the deck's cards add in Charm().
  EXPECT_EQ(deck.GetAsLong("avatar_p"), charm);
  EXPECT_EQ(deck.GetAsString("partner_card_cd"), "1201");

  EXPECT_EQ(deck.GetAsLong("stamina_point"), 45);
  EXPECT_EQ(deck.GetAsLong("excellent_count"), 0);
  EXPECT_EQ(deck.GetAsString("fever_cd"), "star_night_1");
  EXPECT_EQ(deck.GetAsString("gain_add_message"), "");  // No card of the event in the deck.
  const auto rivals = Call("event/deck/rival").GetAsArray<JsonObject>("rivals");
  ASSERT_EQ(rivals.size(), 3u);
  EXPECT_GT(rivals[0].GetAsLong("deck_p"), 0);
  EXPECT_TRUE(rivals[0].Contains("event_parameter"));
  // The deck scene asks without an event, for the deck alone.
  EXPECT_FALSE(CallUser("event/deck/get").Members().Contains("fever_cd"));
}

/// An entrant who never saved an event deck plays with her keeper's first card, as in the hub.
TEST_F(EventMinigameTest, AnEventDeckNeverSavedPlaysWithTheKeepersFirstCard) {
  Become("event_entrant");
  const std::string first = CallUser("deck/get").Members().GetAsString("partner_card_cd");
  // Without this, two empty codes would compare equal below and prove nothing.
  ASSERT_NE(first, "");
  EXPECT_EQ(Call("event/deck/get").GetAsString("partner_card_cd"), first);
  const JsonObject play = Call("event/minigame/exec", Play(kWeakRival, 0));
  EXPECT_GT(play.GetAsLong("after_event_parameter"), 0);
}

TEST_F(EventMinigameTest, TheTopPointsToALoveMissionOnlyOnceItsParameterIsReached) {
  Become("event_love_mission");
  // Asks again at each use, since the flag must follow the story and the parameter as they change.
  const auto ready = [&] { return Call("event/deck/get").GetAsLong("is_clear_parameter_mission"); };
  EXPECT_EQ(ready(), 0);  // No mission stands yet.
  const JsonObject ticket{{"ticket_cd", Call("event/story/nextticket").Get("ticket_cd")}};
  // Completing the ticket is what sets the mission, so its code can be asked for only after this.
  EXPECT_EQ(Call("event/story/completeticket", ticket).GetAsString("mission_group_cd"), "119");
  EXPECT_EQ(ready(), 0);  // 250 of the 300 it asks.
  // Sets exactly what the mission asks, to show that reaching 300 is enough and passing it is not
  // needed.
  server->Control("player set scenario_event_parameter 300");
  EXPECT_EQ(ready(), 1);
  const JsonObject mission{{"mission_cd", Call("event/story/nextticket").Get("mission_cd")}};
  Call("event/story/completemission", mission);
  // Once completed, the mission no longer counts as ready, though the parameter is still at 300.
  EXPECT_EQ(ready(), 0);
}

TEST_F(EventMinigameTest, HelpersLendTheirPartnersOncePerRestAndEachPlaysOneLesson) {
  Become("event_lesson_player");
  const int64_t charm = Charm();
  auto friends = Friends();
  ASSERT_EQ(friends.size(), 6u);
  EXPECT_EQ(friends[kHelperA].GetAsLong("next_reset_limit"), 0);
  EXPECT_EQ(friends[kNoPartner].GetAsLong("friend_card_parameter"), 0);
  // Resting until the day's reset at five.
  EXPECT_GT(friends[kResting].GetAsLong("next_reset_limit"), 0);
  // The reset comes every day, so no rest can be longer than 24 hours.
  EXPECT_LE(friends[kResting].GetAsLong("next_reset_limit"), 24 * 3600);
  EXPECT_EQ(
      Call("event/friend/list", {{"friend_key", 1}}).GetAsLong("friend_minigame_enable_count"), 3);
  // Read before the lesson, as the sums below need what both helpers bring together.
  const int64_t lent = friends[kHelperA].GetAsLong("friend_card_parameter") +
                       friends[kHelperB].GetAsLong("friend_card_parameter");
  EXPECT_GT(lent, 0);

  struct Case {
    const char* name;
    JsonObject params;
    std::string refusal;
  };
  const Case refused[] = {
      {"a resting helper", Play(kWeakRival, 0, {kResting}), "1119"},
      {"somebody who is no event friend", Play(kWeakRival, 0, {"1000000047"}), "0321"},
      {"a friend of the hub only", Play(kWeakRival, 0, {"1000000002"}), "0321"},
      {"a rival of the lesson", Play("200000033", 0), "1112"},
  };
  // These must spend nothing, for the play below still counts on 45 stamina and two rested
  // helpers.
  for (const Case& c : refused)
    EXPECT_EQ(Refusal("event/minigame/exec", c.params), c.refusal) << c.name;

  // 45 stamina pays for two lessons of 20 and leaves 5, too little for a third. Each lesson brings
  // a crown.
  const JsonObject play = Call("event/minigame/exec", Play(kWeakRival, 1, {kHelperA, kHelperB}));
  EXPECT_EQ(play.GetAsLong("result_status"), 1);
  EXPECT_EQ(play.GetAsLong("stamina_p"), 5);
  // The my page's gauge shows the stamina that the lessons spent.
  EXPECT_EQ(Call("event/user/status").GetAsLong("stamina_point"), 5);
  EXPECT_EQ(play.GetAsLong("excellent_count"), 2);
  // The deck is Soren's first card (400) and Evander's (300); the fever doubles the gains.
  EXPECT_EQ(play.GetAsLong("add_gold"), 2 * 2 * (100 + charm / 4));
  // The helpers' cards count once each, not once per lesson, and the fever then doubles the whole.
  // With a charm of 1000 and 100 lent: 2 × (2 × (40 + 20) + 100) = 440.
  EXPECT_EQ(play.GetAsLong("add_event_parameter"), 2 * (2 * (40 + charm / 50) + lent));
  // Equal only because the player begins with no event parameter.
  EXPECT_EQ(play.GetAsLong("after_event_parameter"), play.GetAsLong("add_event_parameter"));

  friends = Friends();
  EXPECT_EQ(friends[kHelperA].GetAsLong("next_reset_limit"),
            friends[kResting].GetAsLong("next_reset_limit"));
  EXPECT_EQ(Refusal("event/minigame/exec", Play(kWeakRival, 0, {kHelperA})), "1119");

  const auto rows = Call("event/minigame/history").GetAsArray<JsonObject>("histories");
  // Both lessons of the one call share a single row, with their stamina added up to 40.
  ASSERT_EQ(rows.size(), 1u);
  // The 2 is the fever's, not the number of lessons.
  EXPECT_EQ(rows[0].GetAsLong("friend_add_parameter"), 2 * lent);
  EXPECT_EQ(rows[0].GetAsLong("gain_add_parameter"), 0);
  EXPECT_EQ(rows[0].GetAsLong("consumed_stamina_p"), 40);
  EXPECT_EQ(rows[0].GetAsLong("after_stamina_p"), 5);
}

TEST_F(EventMinigameTest, ShortStaminaIsRefusedWithNothingSpentAndTheFeverEnds) {
  Become("event_tired");
  const int64_t charm = Charm();
  Friends();  // The help list is shown first.
  EXPECT_EQ(Refusal("event/minigame/exec", Play(kWeakRival, 0, {kHelperA})), "1101");
  // A helper named in a refused lesson must stay free to help.
  EXPECT_EQ(Friends()[kHelperA].GetAsLong("next_reset_limit"), 0);
  EXPECT_TRUE(Call("event/minigame/history").GetAsArray<JsonObject>("histories").empty());

  // Two days on the fever is over and the stamina full.
  server->Control("server clock advance 2d");
  EXPECT_EQ(Call("event/deck/get").GetAsString("fever_cd"), "");
  const JsonObject draw = Call("event/minigame/exec", Play(kStrongRival, 0));
  EXPECT_EQ(draw.GetAsLong("result_status"), 0);
  // Half of a win's 100 + charm / 4, with no fever to double it: a charm of 1000 gives 50 + 125 =
  // 175.
  EXPECT_EQ(draw.GetAsLong("add_gold"), 50 + charm / 8);
  EXPECT_EQ(draw.GetAsLong("add_event_parameter"), 20 + charm / 100);
}

TEST_F(EventMinigameTest, TheEventsTonicRefillsTheStaminaHeldOrBoughtForGems) {
  Become("event_tired_with_tonic");
  const JsonObject use{{"item_cd", "star_night_tonic"}, {"item_count", 1}};
  EXPECT_EQ(CallUser("item/use", use).Members().GetAsLong("stamina_point"), 100);
  Become("event_tired");
  // Buying for gems refills at once, with no item/use after it, where a tonic already held has to
  // be used.
  const JsonObject bought =
      CallUser("shop/buyitem",
               {{"shop_item_cd", "star_night_tonic_gems"}, {"buy_count", 1}, {"buy_type", 1}})
          .Members();
  EXPECT_EQ(bought.GetAsLong("stamina_p"), 100);
  EXPECT_EQ(Call("event/deck/get").GetAsLong("stamina_point"), 100);
  Become("event_tired_penniless");
  EXPECT_EQ(Call("event/deck/get").GetAsLong("point"), 10);
}

TEST_F(EventMinigameTest, TheFifthCrownOpensOneSecretDateWithItsTonic) {
  Become("event_four_crowns");
  const int64_t charm = Charm();
  // Four crowns are not enough yet. The same code comes back at the end, once the date has been
  // had.
  EXPECT_EQ(Refusal("event/minigame/execbonus"), "1118");
  EXPECT_EQ(Call("event/minigame/exec", Play(kWeakRival, 1)).GetAsLong("excellent_count"), 5);
  // While the date is waiting no further lesson can be played.
  EXPECT_EQ(Refusal("event/minigame/exec", Play(kWeakRival, 0)), "1113");
  const JsonObject date = Call("event/minigame/execbonus");
  // The date takes the five crowns, and the count begins again from zero.
  EXPECT_EQ(date.GetAsLong("excellent_count"), 0);
  EXPECT_EQ(date.GetAsString("minigame_effect_bonus_cd"), "12_1");
  EXPECT_EQ(date.GetAsString("present_item_cd"), "star_night_tonic");
  // A charm of 1000 gives 2 × (500 + 500) = 2000.
  EXPECT_EQ(date.GetAsLong("add_gold"), 2 * (500 + charm / 2));
  EXPECT_EQ(Refusal("event/minigame/execbonus"), "1118");
}

TEST_F(EventMinigameTest, OutsideTheEventEveryActionIsRefusedWithThePeriodCode) {
  Become("event_lesson_player");
  server->Control("server end event star_night");
  for (const char* action :
       {"event/deck/rival", "event/minigame/history", "event/minigame/execbonus"}) {
    // The period is what counts here: execbonus answers 3001, not the 1118 that it gives for
    // missing crowns while the event runs.
    EXPECT_EQ(Refusal(action), "3001") << action;
  }
  EXPECT_EQ(Refusal("event/minigame/exec", Play(kWeakRival, 0)), "3001");
  EXPECT_EQ(Refusal("event/friend/list", {{"friend_key", 1}}), "3001");
}

TEST_F(EventMinigameTest, AnUnknownFriendListIsRefusedAndAHelperRestsUntilTheReset) {
  Become("event_lesson_player");
  EXPECT_EQ(Refusal("event/friend/list", {{"friend_key", 9}}), "0311");
  // Lists the friends before one is named as helper, as the other tests do.
  Friends();
  Call("event/minigame/exec", Play(kWeakRival, 0, {kHelperA}));
  const int64_t rest = Friends()[kHelperA].GetAsLong("next_reset_limit");
  ASSERT_GT(rest, 0);
  // Moves the clock by just the seconds reported, so the helper must be free at the reset itself
  // and not some time later.
  server->Control("server clock advance " + std::to_string(rest) + "s");
  EXPECT_EQ(Friends()[kHelperA].GetAsLong("next_reset_limit"), 0);
}

}  // namespace
}  // namespace meridian
