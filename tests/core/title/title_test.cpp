/*
 * Checks three steps on the way from the title into the game: the choice of the next scene, the
 * text for the size of a download and the request that starts the game. The first two depend on
 * their arguments alone, while the last needs a server that can be told to leave data out.
 */
#include "core/download/down_load_packages.h"
#include "core/title/game_start_request.h"
#include "core/title/tutorial_scene_branch.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

TEST(TutorialSceneBranchTest, RoutesByTheTutorialStepAndTheNickname) {
  using enum TutorialSceneBranch::Destination;
  // At step 1 an empty nickname leads to the name entry and a set one to the prologue. Steps 1007
  // and 1100 lead to the partner choice, and the steps beside them do not.
  const std::tuple<int, const char*, TutorialSceneBranch::Destination> cases[] = {
      {1, "", NameEntry},   {1, "艾琳", Prologue}, {0, "", Prologue},
      {-1, "", Prologue},   {1006, "", Prologue},  {1007, "", PartnerChoice},
      {1008, "", Home},     {1099, "", Home},      {1100, "艾琳", PartnerChoice},
      {1101, "艾琳", Home}, {9999, "", Home}};
  for (const auto& [step, nickname, destination] : cases) {
    EXPECT_EQ(TutorialSceneBranch::Route(step, nickname), destination) << step;
  }
}

TEST(DownloadSizeTest, RoundsToOneDecimalAwayFromZero) {
  // A megabyte is 1,048,576 bytes here, so 52,429 is the first size to reach 0.05. 1,310,720 is
  // exactly 1.25 and goes up to 1.3. A decimal of zero is left out.
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "0"}, {52'428, "0"}, {52'429, "0.1"}, {1'310'720, "1.3"}, {150 << 20, "150"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteToMByte(bytes), text);
}

using GameStartRequestTest = ServerTest;

TEST_F(GameStartRequestTest, AFailedAttemptKeepsTheEarlierResult) {
  Await(GameStartRequest::Request());
  ASSERT_TRUE(GameStartRequest::IsSucceeded());
  const std::string code = GameStartRequest::Result().GetAsString("friend_search_code");
  EXPECT_FALSE(code.empty());

  // The reply now comes without its data. The request must end as failed and not stay busy, and
  // the friend code from the first reply must remain readable.
  server->Control("server omit user/gamestart");
  ExpectError("lacks the data");
  Await(GameStartRequest::Request());
  EXPECT_FALSE(GameStartRequest::IsSucceeded());
  EXPECT_FALSE(GameStartRequest::IsBusy());
  EXPECT_EQ(GameStartRequest::Result().GetAsString("friend_search_code"), code);
}

}  // namespace
}  // namespace meridian
