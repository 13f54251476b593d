/*
 * Plays the story through the server's endpoints and checks the rules for reading order, payment,
 * choices, missions and rewards. A test puts the player into a named state with Become and then
 * reads tickets with Read, which pays for a ticket, answers its choice and completes it. State
 * asks the server afresh on each call, so values taken before and after a request can be compared.
 * While a parameter, avatar or route mission is open, the next ticket is refused until
 * story/completemission has cleared it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "net/request.h"
#include "story/content/chapters/user_story_list.h"
#include "story/content/playback/story_ticket.h"
#include "story/content/scene/story_scene.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

class StoryRulesTest : public ServerTest {
 protected:
  // A morning, so that no free tickets are topped up at five while a test counts them.
  StoryRulesTest() { server->Control("server clock set 2031-04-01T08:00"); }

  void Become(const std::string& player) { server->Control("player " + player); }

  /// Through the client's own reader, so that a missing key fails the test.
  story::UserStoryList State() {
    return story::UserStoryList::Create(CallUser("story/list").Members()).Get();
  }

  // Asks through the master request and not as a player, which lets the keeper test walk chapters
  // that no player has been placed in.
  std::shared_ptr<story::StoryTicket> LoadTicket(const std::string& code) {
    const auto reply =
        Await(RequestMaster(Owner::App(), {{"story/ticket", {{"ticket_cd", code}}}}));
    return story::StoryTicket::Create(reply->GetObject("story/ticket"));
  }

  static JsonObject Ticket(const std::string& code, const char* payType = "ticket") {
    return {{"ticket_cd", code}, {"pay_type", payType}};
  }

  // Builds the answer to the first scene that offers choices, and to no later one. An empty object
  // means that the ticket has none, and Read then skips the answer call.
  JsonObject Answer(const std::string& ticketCode, int selection) {
    const auto ticket = LoadTicket(ticketCode);
    for (const story::StoryScene& scene : ticket->GetScenes()) {
      if (scene.Choices) return {{"scene_cd", scene.Code}, {"selection", selection}};
    }
    return {};
  }

  // The order matters: story/validmain takes the price, and completing a ticket that has not been
  // paid for is refused with 0601. The value returned is the completion's reply, where the rewards
  // are listed. It pays with tickets and picks selection 1 unless told otherwise.
  JsonObject Read(const std::string& code, int selection = 1) {
    CallUser("story/validmain", Ticket(code));
    const JsonObject answer = Answer(code, selection);
    if (!answer.empty()) CallUser("story/answerscene", answer);
    return CallUser("story/completeticket", Ticket(code)).Members();
  }

  // Index 0 chooses route a and index 1 route b, whose first ticket is 12_5b_1.
  static JsonObject Route(int index) {
    return {{"mission_cd", "12_route"}, {"select_route", index}};
  }

  /// Wears the gown of the ball's avatar mission, as the avatar screens save it.
  void Wear(const std::string& gown) {
    JsonArray worn;
    for (const JsonObject& record :
         CallUser("avatar/list").Members().GetAsArray<JsonObject>("have_avatar_list")) {
      const std::string code = record.GetAsString("avatar_item_cd");
      const bool isDress =
          code.starts_with("mav_05_") || code.starts_with("mav_06_") || code.starts_with("mav_07_");
      // The save request carries the whole outfit, so everything worn is sent again except
      // dresses, and the gown is added. With a mav_06_ dress on and mav_05_901 asked for, the
      // mav_06_ one is left out. A gown the player does not own matches no record, and the outfit
      // is then saved without a dress.
      if (code == gown || (record.GetAsLong("equip_flg") == 1 && !isDress)) {
        worn.push_back(JsonObject{{"user_item_id", record.GetAsLong("user_item_id")}});
      }
    }
    CallUser("avatar/save", {{"chara_cd", "1000"},
                             {"thumbnail_image", ""},
                             {"thumbnail_image_s", ""},
                             {"change_avatar_type", "mav"},
                             {"equip_avatars", worn}});
  }

  /// Clears whatever mission stands in the way, on the normal side for an avatar mission.
  void ClearMission(int route = 0) {
    // The code is read once, so a call clears one mission at most. An empty code, or one not
    // handled here such as letter_12_1, changes nothing, which lets the reading loops call this
    // before every ticket.
    const std::string code = State().mission_cd;
    if (code == "12_route") CallUser("story/completemission", Route(route));
    if (code == "12_2_2_mission") {
      server->Control("player set minigame_point 999");
      // The mission counts points from this base, so setting it to 0 makes the 999 points count in
      // full.
      server->Control("player set mission_minigame_p_base 0");
      CallUser("story/completemission", {{"mission_cd", code}});
    }
    if (code == "12_3_2_mission") {
      // Only the worn gown counts, so the test wears nothing else.
      server->Control(
          R"(player set avatar_pieces {"1": {"avatar_item_cd": "mav_05_902", "equip_flg": 1}})");
      // A select_avatar of 0 takes the normal side, and 1 takes the premium side.
      CallUser("story/completemission", {{"mission_cd", code}, {"select_avatar", 0}});
    }
  }
};

TEST_F(StoryRulesTest, ThePrologueCountsUpTheTutorialStep) {
  std::string next = CallUser("user/gamestart").Members().GetAsString("next_ticket_cd");
  // The player stands at the first prologue ticket, so the second is out of turn.
  EXPECT_EQ(GetRefusal("story/completeticket", Ticket("prologue_2")), "0601");
  EXPECT_EQ(GetRefusal("tutorial/save", {{"tutorial_id", 9999}}), "2004");
  // There are eight prologue tickets, and completing each sets tutorial_id to the next number,
  // from 1000 up to 1007.
  for (int step = 1000; step <= 1007; ++step) {
    ASSERT_TRUE(LoadTicket(next));
    const Json result = CallUser("story/completeticket", Ticket(next));
    // Completing a ticket twice must give the same reply and leave the step alone: after the first
    // ticket it is 1000, not 1001.
    EXPECT_EQ(CallUser("story/completeticket", Ticket(next)), result);
    EXPECT_EQ(CallUser("user/statusmin")["tutorial_id"], step);
    next = result.Members().GetAsString("next_ticket_cd");
    // A restarted game picks up at the ticket that the last completion named.
    EXPECT_EQ(CallUser("user/gamestart")["next_ticket_cd"], next);
  }
  EXPECT_EQ(next, "");
}

TEST_F(StoryRulesTest, TheTutorialStepNeverGoesBack) {
  EXPECT_EQ(CallUser("tutorial/save", {{"tutorial_id", 1100}})["tutorial_id"], 1100);
  // From step 1101 the save to 9999 is accepted, whereas a player still in the prologue is refused
  // with 2004.
  server->Control("player set tutorial_id 1101");
  EXPECT_EQ(CallUser("tutorial/save", {{"tutorial_id", 9999}})["tutorial_id"], 9999);
  // A lower step is not an error: the reply simply carries the higher step already stored.
  EXPECT_EQ(CallUser("tutorial/save", {{"tutorial_id", 1100}})["tutorial_id"], 9999);
}

TEST_F(StoryRulesTest, ANewPlayerCanAffordAWholeRouteAndCollectsItsRewards) {
  Become("after_tutorial");
  std::vector<std::string> keepsakes;
  JsonObject result;
  for (int read = 0; read < 25; ++read) {
    // A mission opened by the previous read would have the next ticket refused, so it is cleared
    // first.
    ClearMission(0);
    result = Read(State().ticket_cd);
    // Within one reply the rewards are gathered in the order of these keys, and the expected list
    // below depends on it.
    for (const char* key : {"still_cd", "letter_cd", "his_story_ticket_cd"}) {
      if (result.Contains(key)) keepsakes.push_back(result.GetAsString(key));
    }
  }
  EXPECT_EQ(keepsakes,
            (std::vector<std::string>{"still_12_1", "letter_12_1", "still_12_2", "12_2_pov_1",
                                      "still_12_3", "letter_12_3", "still_12_4", "letter_12_5a"}));
  EXPECT_EQ(result["route_clear_bonus"]["item_cd"], "watch");
  EXPECT_FALSE(result.Contains("both_route_clear_bonus"));

  const auto state = State();
  EXPECT_TRUE(state.IsClearedRoute("a"));
  // After an ending the story stands at its first ticket again, with the love points back at 0.
  EXPECT_EQ(state.ticket_cd, "12_1_1");
  EXPECT_EQ(state.love_p1, 0);
  // Each read costs one ticket, so the 25 reads bring the total from 53 down to 28.
  EXPECT_EQ(state.AnyTicketCount(), 5 + 45 + 3 - 25);

  // The special stories and the second reading, for the other ending, are paid for too.
  CallUser("story/unlockspecial", Ticket("12_2_pov_1", "key"));
  CallUser("story/validspecial", Ticket("12_2_pov_1"));
  CallUser("story/validspecial", Ticket("12_4_premium_1"));
  // A still already collected is not given again on the second reading.
  EXPECT_FALSE(Read("12_1_1").Contains("still_cd"));
  // Starts at 1 because the line above has read the first of the 25 tickets. ClearMission(1) now
  // takes route b, so that the last read completes both routes.
  for (int read = 1; read < 25; ++read) {
    ClearMission(1);
    result = Read(State().ticket_cd);
  }
  EXPECT_TRUE(result.Contains("both_route_clear_bonus"));
}

TEST_F(StoryRulesTest, RepeatedRequestsChargeScoreAndRewardOnce) {
  Become("before_choice");
  const auto before = State();
  EXPECT_EQ(GetRefusal("story/completeticket", Ticket("12_1_2")), "0601");
  CallUser("story/validmain", Ticket("12_1_2"));
  // The refused selection does not use up the scene, so the valid answer on the next line is still
  // taken.
  EXPECT_EQ(GetRefusal("story/answerscene", Answer("12_1_2", 4)), "0608");
  CallUser("story/answerscene", Answer("12_1_2", 2));

  Restart();
  // After a restart the ticket still counts as paid and answered. Offering gems charges nothing,
  // as the unchanged point shows below, and the new answer 1 does not replace the stored 2.
  CallUser("story/validmain", Ticket("12_1_2", "gem"));
  CallUser("story/answerscene", Answer("12_1_2", 1));
  EXPECT_EQ(State().selection_id, 2);
  const Json result = CallUser("story/completeticket", Ticket("12_1_2"));
  EXPECT_EQ(CallUser("story/completeticket", Ticket("12_1_2")), result);

  const auto after = State();
  EXPECT_EQ(after.AnyTicketCount(), before.AnyTicketCount() - 1);
  EXPECT_EQ(after.point, before.point);
  // These are the points of selection 2 counted once, though the scene was answered twice and the
  // ticket completed twice.
  EXPECT_EQ(std::pair(after.love_p1, after.love_p2), std::pair(1, 4));
  EXPECT_EQ(after.ticket_cd, "12_1_3");
  // A selection_id of -1 means that the current ticket has no answer yet.
  EXPECT_EQ(after.selection_id, -1);
  EXPECT_EQ(GetRefusal("story/validmain", Ticket("12_1_2")), "0601");
}

TEST_F(StoryRulesTest, EachWayToPayTakesItsOwnPrice) {
  Become("ticket_item_only");
  EXPECT_EQ(Read("12_1_1")["use_ticket_item_count"], 1);
  EXPECT_EQ(State().ticket, 44);
  const int gems = State().point;
  // Gems are taken from point, 30 for a ticket, and the 44 tickets stay untouched.
  CallUser("story/validmain", Ticket("12_1_2", "gem"));
  EXPECT_EQ(State().point, gems - 30);
  EXPECT_EQ(State().ticket, 44);
}

TEST_F(StoryRulesTest, FreeTicketsComeBackTheNextMorningAndDoNotPileUp) {
  server->Control("server clock set 2031-04-01T23:00");
  Become("penniless");
  // Each way to pay has its own code for too little of it: 0108 for tickets and 1412 for gems.
  EXPECT_EQ(GetRefusal("story/validmain", Ticket("12_1_1")), "0108");
  EXPECT_EQ(GetRefusal("story/validmain", Ticket("12_1_1", "gem")), "1412");
  // Five hours after 23:00 it is 04:00, before the top-up at five, so there is still nothing. Two
  // more hours make it 06:00; the player then has five free tickets, and one read leaves four.
  server->Control("server clock advance 5h");
  EXPECT_EQ(State().ticket_free, 0);
  server->Control("server clock advance 2h");
  Read("12_1_1");
  EXPECT_EQ(CallUser("user/status")["remain_tickets"], 4);
  // Three more mornings pass, yet the count stops at 5 instead of adding up.
  server->Control("server clock advance 3d");
  EXPECT_EQ(State().ticket_free, 5);
}

TEST_F(StoryRulesTest, ALetterNeedsEnoughLove) {
  Become("before_chapter_end");
  EXPECT_EQ(State().mission_cd, "letter_12_1");
  // With love_p_a at 4 the ticket can still be read to its end, and only the letter is withheld.
  server->Control("player set love_p_a 4");
  EXPECT_FALSE(Read("12_1_5").Contains("letter_cd"));
  EXPECT_TRUE(CallUser("letter/list")["letter_list"].Elements().empty());
}

TEST_F(StoryRulesTest, OnlyAnOpenRouteCanBeChosenAndItOpensThePremiumStory) {
  Become("only_route_b");
  EXPECT_EQ(GetRefusal("story/validmain", Ticket("12_5b_1")), "0601");
  EXPECT_EQ(GetRefusal("story/validspecial", Ticket("12_4_premium_1")), "0601");
  // This player may not take route a, which gives 0616. Once route b is chosen, asking for a gives
  // 0627 instead, while repeating the choice of b gives the same answer as before.
  EXPECT_EQ(GetRefusal("story/completemission", Route(0)), "0616");
  EXPECT_EQ(CallUser("story/completemission", Route(1))["ticket_cd"], "12_5b_1");
  EXPECT_EQ(CallUser("story/completemission", Route(1))["ticket_cd"], "12_5b_1");
  EXPECT_EQ(GetRefusal("story/completemission", Route(0)), "0627");
  // GetRefusal gives an empty string when the request is accepted, so this story is now open.
  EXPECT_EQ(GetRefusal("story/validspecial", Ticket("12_4_premium_1")), "");
}

TEST_F(StoryRulesTest, TheSecondEndingBringsTheCard) {
  Become("before_second_ending");
  EXPECT_EQ(Read("12_5b_5")["both_route_clear_bonus"]["card_cd"], "1201");
  // The letter with user_letter_id 2 is the second in the list, so only letters[1] may change to
  // read.
  CallUser("letter/read", {{"user_letter_id", 2}});
  const JsonArray letters = CallUser("letter/list")["letter_list"].Elements();
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_EQ(letters[0]["read_flg"], 0);
  EXPECT_EQ(letters[1]["read_flg"], 1);
  EXPECT_EQ(GetRefusal("letter/read", {{"user_letter_id", 9}}), "0502");
}

TEST_F(StoryRulesTest, APointOfViewIsBoughtOnceAfterItsChapter) {
  Become("before_pov_offer");
  const JsonObject byKey = Ticket("12_2_pov_1", "key");
  // Before the chapter's last ticket is read the purchase is refused with 0633. After it the story
  // can be bought, but reading it unbought is still refused with 0601.
  EXPECT_EQ(GetRefusal("story/unlockspecial", byKey), "0633");
  Read("12_2_5");
  EXPECT_EQ(GetRefusal("story/validspecial", byKey), "0601");
  const int gems = State().point;
  CallUser("story/unlockspecial", byKey);
  // The second purchase is accepted but takes nothing: the key is gone and the gems are as before.
  // The list then holds the chapter once, under its chapter code and not the ticket's.
  CallUser("story/unlockspecial", Ticket("12_2_pov_1", "gem"));
  EXPECT_EQ(GetRefusal("story/validspecial", byKey), "");
  EXPECT_EQ(State().key, 0);
  EXPECT_EQ(State().point, gems);
  EXPECT_EQ(State().buy_chapter_cd_list, std::vector<std::string>{"12_2_pov"});
}

// A story whose row the masters lack is refused before its price is taken.
TEST_F(StoryRulesTest, APointOfViewWithoutItsRowIsRefusedUnpaid) {
  namespace fs = std::filesystem;
  const fs::path sample = Engine::BuildDir() / "content";
  const fs::path served = config.dataDir / "test-content";
  fs::create_directories(served);
  for (const fs::directory_entry& entry : fs::directory_iterator(sample)) {
    const fs::path name = entry.path().filename();
    if (name == "masters") {
      // The masters are truly copied because a file in them is overwritten below; through a link,
      // the write would change the build's own content. The other directories are only read, so
      // links are enough.
      fs::copy(entry.path(), served / name, fs::copy_options::recursive);
    } else {
      fs::create_directory_symlink(entry.path(), served / name);
    }
  }
  WriteContent("masters/story/special.json", "[]");

  Become("before_pov_offer");
  Read("12_2_5");
  const int keys = State().key;
  // The chapter has been read, so the missing row is the one obstacle left, and it has a code of
  // its own.
  EXPECT_EQ(GetRefusal("story/unlockspecial", Ticket("12_2_pov_1", "key")), "0634");
  EXPECT_EQ(State().key, keys);
  EXPECT_TRUE(State().buy_chapter_cd_list.empty());
}

TEST_F(StoryRulesTest, EveryKeeperHasAnOutlineAndAFirstChapterThatTheGameCanRead) {
  for (int keeper = 1; keeper <= 12; ++keeper) {
    const std::string code = std::to_string(keeper);
    EXPECT_TRUE(LoadTicket(code + "_outline_1")) << code;
    const auto list = Await(RequestMaster(Owner::App(), {{"story/list", {{"chara_cd", code}}}}));
    const auto chapter = story::StoryChapter::Create(list->GetRows("story/list").at(0));
    EXPECT_EQ(chapter->chara_cd, code);
    // Follows each ticket to the next until a ticket names no successor. The assertion stops the
    // test at a ticket that cannot be loaded, before its next code is read through the pointer.
    for (std::string next = chapter->main_chapter_cd + "_1"; !next.empty();) {
      const auto ticket = LoadTicket(next);
      ASSERT_TRUE(ticket) << next;
      next = ticket->NextTicketCode;
    }
  }
}

}  // namespace
}  // namespace meridian

namespace meridian {
namespace {

TEST_F(StoryRulesTest, AParameterMissionHoldsTheStoryUntilItsPointsAreReached) {
  Become("before_parameter_mission");
  const JsonObject completion = Read("12_2_2");
  EXPECT_EQ(completion.GetAsArray<JsonObject>("mission_list").at(0)["mission_cd"],
            "12_2_2_mission");
  const auto state = State();
  EXPECT_EQ(state.mission_cd, "12_2_2_mission");
  // The mission stands just after the ticket that opened it.
  EXPECT_EQ(std::pair(state.chapter_cd, state.ticket_no), std::pair(std::string("12_2"), 2));
  EXPECT_EQ(GetRefusal("story/validmain", Ticket("12_2_3")), "0601");
  // The completion's reply can be fetched again by chapter and ticket number. For ticket 1, which
  // was not completed here, the answer is an empty object.
  EXPECT_EQ(CallUser("story/completetickethistory", {{"chapter_cd", "12_2"}, {"ticket_no", 2}}),
            Json(completion));
  EXPECT_EQ(CallUser("story/completetickethistory", {{"chapter_cd", "12_2"}, {"ticket_no", 1}}),
            Json(JsonObject()));

  // The target counts from the base: 10 points above 5.
  server->Control("player set mission_minigame_p_base 5");
  // 14 less the base of 5 is 9, one short of the target. 15 makes exactly 10, which is enough.
  server->Control("player set minigame_point 14");
  const JsonObject mission{{"mission_cd", "12_2_2_mission"}};
  EXPECT_EQ(GetRefusal("story/completemission", mission), "0617");
  server->Control("player set minigame_point 15");
  const int64_t gold = CallUser("user/status").Members().GetAsLong("gold");
  const JsonObject cleared = CallUser("story/completemission", mission).Members();
  EXPECT_EQ(cleared["type"], "parameter");
  EXPECT_EQ(cleared["ticket_cd"], "12_2_3");
  EXPECT_EQ(cleared["ticket_order_no"], 3);
  EXPECT_EQ(cleared.GetAsArray<std::string>("present_list"), std::vector<std::string>{"gold_500"});
  EXPECT_FALSE(cleared.GetAsString("complete_message").empty());
  EXPECT_FALSE(cleared.Contains("bonus_story_ticket_cd"));
  EXPECT_EQ(CallUser("user/status")["gold"], gold + 500);
  // The base moves up to the points reached, so points already counted do not count towards a
  // later mission.
  EXPECT_EQ(CallUser("user/status")["mission_minigame_p_base"], 15);

  EXPECT_EQ(State().mission_cd, "");
  EXPECT_EQ(State().ticket_no, 3);
  // A cleared mission cannot be completed again, so its present is given once.
  EXPECT_EQ(GetRefusal("story/completemission", mission), "0609");
  Read("12_2_3");
}

TEST_F(StoryRulesTest, AnAvatarMissionWantsTheGownWornAndItsPremiumSideOpensTheBonusStory) {
  Become("with_ball_gowns");
  Read("12_3_2");
  const JsonObject premium{{"mission_cd", "12_3_2_mission"}, {"select_avatar", 1}};
  const JsonObject bonus = Ticket("12_3_premium_1");
  EXPECT_EQ(GetRefusal("story/completemission", premium), "0617");
  Wear("mav_05_902");
  // mav_05_902 is the gown for the normal side, so the premium side still refuses it; mav_05_901
  // is the one it wants.
  EXPECT_EQ(GetRefusal("story/completemission", premium), "0617");
  EXPECT_EQ(GetRefusal("story/validspecial", bonus), "0601");
  // The collection keeps it only once it is earned; the route choice does not earn it.
  EXPECT_EQ(GetRefusal("story/readspecial", {{"ticket_cd", "12_3_premium_1"}}), "0601");

  Wear("mav_05_901");
  const JsonObject cleared = CallUser("story/completemission", premium).Members();
  EXPECT_EQ(cleared["avatar_mission_clear_type"], "p");
  EXPECT_EQ(cleared["bonus_story_ticket_cd"], "12_3_premium_1");
  EXPECT_EQ(cleared["bonus_story_chapter_cd"], "12_3_premium");
  EXPECT_EQ(cleared["ticket_cd"], "12_3_3");
  EXPECT_EQ(GetRefusal("story/validspecial", bonus), "");
  EXPECT_EQ(GetRefusal("story/readspecial", {{"ticket_cd", "12_3_premium_1"}}), "");
  // Kept in a variable because State() returns a new object each time, and the iterator found
  // below must point into a list that is still alive.
  const auto clearedMissions = State().clear_mission_list;
  const auto ball = std::ranges::find(clearedMissions, std::string("12_3_2_mission"),
                                      &story::ClearMission::mission_cd);
  ASSERT_NE(ball, clearedMissions.end());
  EXPECT_TRUE(ball->IsClearPremium());
}

}  // namespace
}  // namespace meridian
