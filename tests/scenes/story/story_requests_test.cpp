/*
 * Runs the story's request components against the test server and checks how each one ends:
 * succeeded, failed, or refused in a way the player can recover from. A test puts the player and
 * server into a state with control commands, adds the component to a fresh object, and awaits its
 * routine before reading results. What was sent is checked through the recorded actions, so
 * joined, queued and skipped calls are covered as well as the replies.
 */
#include <gtest/gtest.h>

#include "net/request.h"
#include "scenes/story/requests/answer_scene.h"
#include "scenes/story/requests/complete_ticket.h"
#include "scenes/story/requests/reward_masters.h"
#include "story/content/requests/story_list.h"
#include "story/content/requests/story_validate.h"
#include "tests/support/expected_errors.h"
#include "tests/support/server_test.h"

namespace meridian::story {
namespace {

class StoryRequestsTest : public ServerTest {
 protected:
  template <class T>
  Ref<T> Make() {
    // Each call makes a new object, so no request state carries over from one component to the
    // next.
    return GameObject::Create("Api")->AddComponent<T>();
  }

  void Finish(RoutineHandle request) { Await(Wait(request)); }

 private:
  // Wraps the handle in a coroutine, which gives Await a routine of its own to run until the
  // request has ended.
  static Routine Wait(RoutineHandle request) { co_await request; }
};

TEST_F(StoryRequestsTest, TheListJoinsThePartnersChaptersNameAndLetters) {
  server->Control("player before_route_choice");
  const auto list = Make<apis::StoryList>();
  // Left running on purpose: the second call comes while this one is busy, yet letter/list may be
  // sent just once.
  list->Request();
  Finish(list->Request());
  ASSERT_TRUE(list->IsSucceeded());
  EXPECT_EQ(std::ranges::count(GetSentActions(), "letter/list"), 1);
  EXPECT_EQ(list->GetCharacterName(), "索倫");
  EXPECT_EQ(list->GetStoryChapters().size(), 6u);
  EXPECT_EQ(list->GetLetters().Letters.at("letter_12_1").LetterTitle, "關於今天的茶");
}

TEST_F(StoryRequestsTest, AnUnreadableListEndsAsFailed) {
  server->Control("player after_tutorial");
  server->Control("server empty story/list");
  ExpectError("story list is unreadable");
  const auto list = Make<apis::StoryList>();
  Finish(list->Request());
  // A failed list must also stop being busy, or a caller waiting on it would never go on.
  EXPECT_FALSE(list->IsBusy() || list->IsSucceeded());
  EXPECT_EQ(host->notices, std::vector<std::string>{"error"});
}

TEST_F(StoryRequestsTest, AFailedMasterBatchIsNoSuccess) {
  server->Control("player after_tutorial");
  // Both failures are set up front, but each request below needs its own expected refusal, because
  // each ends in one.
  server->Control("server fail letter/mst 0001");
  server->Control("server fail item/mst 0001");
  ExpectUnhandledRefusal();
  const auto list = Make<apis::StoryList>();
  Finish(list->Request());
  EXPECT_FALSE(list->IsBusy() || list->IsSucceeded());

  ExpectUnhandledRefusal();
  const auto presents = Make<PresentMaster>();
  Finish(presents->Request({"ticket_3"}));
  EXPECT_FALSE(presents->IsBusy() || presents->IsSucceeded());
}

TEST_F(StoryRequestsTest, ARefusedValidationKeepsTheServersMessage) {
  // A morning, so that the spent free tickets are not topped up at five while it runs.
  server->Control("server clock set 2031-04-01T08:00");
  server->Control("player gems_only");
  ExpectError("API Call Error");
  const auto validate = Make<StoryValidate>();
  // The refusal is left to the caller: its message is kept and the host shows no notice.
  Finish(validate->ValidateNormal("12_1_1", false));
  EXPECT_TRUE(validate->IsRecoverable() && !validate->IsSucceeded());
  EXPECT_EQ(validate->GetErrorMessage(), "故事券不足。");
  EXPECT_TRUE(host->notices.empty());

  // The same component is used again, so the success must also clear the recoverable state of the
  // refusal.
  Finish(validate->ValidateNormal("12_1_1", true));
  EXPECT_TRUE(validate->IsSucceeded() && !validate->IsRecoverable());
}

TEST_F(StoryRequestsTest, AChoiceMadeWhileAnotherIsSentWaitsItsTurn) {
  server->Control("server always reply story/answerscene {}");
  const auto answers = Make<AnswerScene>();
  const RoutineHandle first = answers->Request("one", 1);
  // This handle is dropped. Awaiting the first must be enough for both answers to go out, as the
  // count of 2 checks.
  answers->Request("two", 2);
  Finish(first);
  EXPECT_TRUE(answers->IsSucceeded());
  EXPECT_EQ(std::ranges::count(GetSentActions(), "story/answerscene"), 2);
}

TEST_F(StoryRequestsTest, ACompletionCarriesTheLovePointsThroughASave) {
  server->Control("player before_chapter_end");
  Finish(Make<StoryValidate>()->ValidateNormal("12_1_5", false));
  const auto complete = Make<CompleteTicket>();
  Finish(complete->Request("12_1_5"));
  CompleteTicketResult::Save("12_1", 4, complete->GetResult());
  // The second save replaces the first, so scene 4 can no longer be restored though it was saved
  // under the same chapter.
  CompleteTicketResult::Save("12_1", 5, complete->GetResult());
  EXPECT_FALSE(CompleteTicketResult::Restore("12_1", 4));

  const CompleteTicketResult result = CompleteTicketResult::Restore("12_1", 5).Get();
  EXPECT_EQ(std::pair(result.LovePointA(), result.LovePointB()), std::pair(8, 5));
  EXPECT_EQ(std::pair(result.LovePoint().B, result.LovePoint().A), std::pair(8, 5));
  EXPECT_TRUE(result.IsChapterEnd());
  EXPECT_EQ(result.InitItemCodes().at(0).Qt, 3);
  EXPECT_EQ(result.NextTicketCode(), "12_2_1");
  // Removing takes the same chapter and scene as saving, and leaves nothing to restore.
  CompleteTicketResult::Remove("12_1", 5);
  EXPECT_FALSE(CompleteTicketResult::Restore("12_1", 5));
}

TEST_F(StoryRequestsTest, PresentsResolveThroughOnlyTheMastersTheyNeed) {
  // Three kinds of row: "p" leads to a card, "lost" names an item that no card has, and "odd" is a
  // number instead of an object.
  WriteContent("masters/present/mst.json", R"({
      "p": {"present_cd": "p", "type": "card", "item_cd": "i", "item_count": 2},
      "lost": {"present_cd": "lost", "type": "card", "item_cd": "none"}, "odd": 3})");
  WriteContent("masters/card/mst.json", R"([{"item_cd": "i", "card_cd": "7", "name": "first"},
                                            {"item_cd": "i", "card_cd": "8", "name": "second"}])");
  const auto presents = Make<PresentMaster>();
  // A repeated code, a malformed row and an unknown code must not stop "p" from resolving. No
  // present here is of type item, so the item master is not asked for.
  Finish(presents->Request({"lost", "p", "p", "odd", "unknown"}));
  EXPECT_EQ(GetSentActions(), (std::vector<std::string>{"present/mst", "card/mst"}));
  const BonusItem card = presents->FindBonusItem("p").Get();
  // Two cards share item "i"; the first row wins, and the count of 2 comes from the present.
  EXPECT_EQ(std::tie(card.TargetCode, card.Name, card.Qt), std::tuple("7", "first", 2));
  EXPECT_FALSE(presents->FindBonusItem("lost"));
}

}  // namespace
}  // namespace meridian::story
