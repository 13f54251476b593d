/*
 * Checks, without an engine or a server, how the minigames' requests are put together and how
 * their replies are read. One set of models serves the lesson, the secret date and the events, and
 * the keys passed in choose which fields of a record are read. Requests are compared as serialized
 * text, which fixes the order of the fields as well as their values.
 */
#include <gtest/gtest.h>

#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/lesson/minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"
#include "scenes/shop/purchase/purchase_flow.h"

namespace meridian {
namespace {

using minigame::MinigameKeys;

// Each key names the field that holds one value, so an event reads its own parameter where the
// lesson reads its points.
const MinigameKeys kEventKeys{.avatarPoint = "avatar_p",
                              .minigamePoint = "event_parameter",
                              .addPoint = "add_event_parameter",
                              .afterPoint = "after_event_parameter"};

// The common parameters come first and the rival next. Without helpers the list of helpers is left
// out altogether and not sent empty; with helpers it keeps the order in which they were given.
TEST(MinigameActionsTest, APlayCarriesTheCommonParametersTheRivalAndOnlyHelpersThatThereAre) {
  minigame::MinigameActions event;
  event.common = {{"event_cd", "ev01"}};
  struct Case {
    const char* name;
    minigame::MinigameActions actions;
    std::vector<std::string> helpers;
    std::string expected;
  };
  const Case cases[] = {
      {"the lesson", {}, {}, R"({"friend_search_code":"R1","summary_flg":1})"},
      {"an event without helpers",
       event,
       {},
       R"({"event_cd":"ev01","friend_search_code":"R1","summary_flg":1})"},
      {"an event with two helpers, in their order",
       event,
       {"B", "A"},
       R"({"event_cd":"ev01","friend_search_code":"R1","summary_flg":1,)"
       R"("help_friend_list":[{"friend_search_code":"B"},{"friend_search_code":"A"}]})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(minigame::MakeExecParams(c.actions, "R1", 1, c.helpers).Serialize(), c.expected)
        << c.name;
  }
}

TEST(MinigameActionsTest, TheKeysDecideWhichPointsASideAndAPlayRead) {
  // The records hold the fields of all three games side by side with different values, so reading
  // a wrong key shows in the number.
  const JsonObject side{{"avatar_point", 1}, {"minigame_point", 2},  {"avatar_p", 3},
                        {"minigame_p", 4},   {"event_parameter", 5}, {"deck_p", 10}};
  const JsonObject play{{"add_minigame_p", 6},       {"after_minigame_p", 60},
                        {"add_event_parameter", 7},  {"after_event_parameter", 70},
                        {"friend_add_parameter", 2}, {"gain_add_parameter", 3}};
  struct Case {
    const char* name;
    MinigameKeys keys;
    int64_t charm, points, gain, after;
  };
  // The charm is the avatar's points plus the deck's 10: 1 + 10 for the lesson, 3 + 10 for the
  // other two.
  const Case cases[] = {
      {"the lesson", {}, 11, 2, 6, 60},
      {"the secret date", bonus_minigame::kDateKeys, 13, 4, 6, 60},
      {"an event", kEventKeys, 13, 5, 7, 70},
  };
  for (const Case& c : cases) {
    const minigame::Player player(side, c.keys);
    EXPECT_EQ(player.TotalParameter(), c.charm) << c.name;
    EXPECT_EQ(player.MinigamePoint, c.points) << c.name;
    const minigame::Result result(play, c.keys);
    EXPECT_EQ(result.AddMinigamePoint, c.gain) << c.name;
    // The points before a play are not sent but worked out from the reply: 60 - 6 = 54 for the
    // lesson and the date, 70 - 7 = 63 for the event. The history must agree with the result.
    EXPECT_EQ(result.BeforeMinigamePoint(), c.after - c.gain) << c.name;
    const minigame::History history(play, c.keys);
    EXPECT_EQ(history.BeforeMinigameP(), c.after - c.gain) << c.name;
  }
  // The shares of friends and of the gain have fields of their own beside the event's total.
  const minigame::History history(play, kEventKeys);
  EXPECT_EQ(history.FriendAddP, 2);
  EXPECT_EQ(history.GainAddP, 3);
}

// Gems are sent as 1 and gold as 2; a swap would charge the player in the other currency.
TEST(PurchaseRequestTest, ThePaidCurrencyIsTheBuyType) {
  EXPECT_EQ(shop::MakeBuyItemParams("s1", 2, shop::PayingCurrency::Gems).Serialize(),
            R"({"shop_item_cd":"s1","buy_count":2,"buy_type":1})");
  EXPECT_EQ(shop::MakeBuyItemParams("s1", 1, shop::PayingCurrency::Gold).Serialize(),
            R"({"shop_item_cd":"s1","buy_count":1,"buy_type":2})");
}

}  // namespace
}  // namespace meridian
