/*
 * Runs batches of requests against a test server and checks which callbacks are heard, in what
 * order, and which notices the host shows. Requests in one cluster go out together, and the next
 * cluster starts when the whole of the current one has ended. A refusal by status lets the run go
 * on, whereas a server error, an unreadable answer or a timeout abandons it. The later tests cover
 * the awaited forms, which return either all replies or none, and the masking of the error log.
 */
#include "net/request_www.h"

#include <gmock/gmock.h>

#include "foundation/encoding.h"
#include "foundation/files.h"
#include "net/request.h"
#include "platform/scene/world.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture whose callbacks write into one list of events, so that a single comparison checks both
// what was heard and in which order. The constructor puts the master file in place that requests
// for "a/mst" are answered with.
class RequestRunner : public ServerTest {
 protected:
  RequestRunner() { WriteContent("masters/a/mst.json", "[1]"); }

  /// Callbacks that note in `events` what they hear.
  RequestWWW::CallBack Listen() {
    const auto noteCount = [this](std::string name) {
      // The name is captured by copy because the callback runs long after noteCount has returned.
      return [=, this](const RequestWWW::Responses& responses) {
        events.push_back(fmt::format("{} {}", name, responses.size()));
      };
    };
    const auto noteAnswer = [this](const Response& response) {
      // Only the first entry of an answer is noted, so a request with several actions still adds
      // one event.
      const Json& first = response.GetValue("response").Elements().at(0);
      events.push_back(first.Members().GetAsString("action"));
    };
    return {.mOnFinishedJson = {life, noteAnswer},
            .mOnError = {life, [this](const HttpResponse&) { events.push_back("error"); }},
            .mOnFinishAllRequest = {life, noteCount("finished")},
            .mRequested = {life, noteCount("cluster")}};
  }

  Lifetime life;
  std::vector<std::string> events;
  // Two requests and then one, which is where the counts in "cluster 2", "cluster 1" and "finished
  // 3" come from.
  const std::vector<RequestDataCluster> twoClusters = {
      {{RequestData::User({"user/status"}), RequestData::Master({"a/mst"})}},
      {{RequestData::User({"user/statusmin"})}}};
};

TEST_F(RequestRunner, ClusterRunsInParallelAndTheNextWaitsForAllOfIt) {
  server->Control("server hold user/status");
  // The RequestWWW object is a temporary and is gone after this statement, yet the run has to
  // carry on through the steps that follow.
  RequestWWW(twoClusters, Listen()).Request();
  Advance(2);
  EXPECT_THAT(events, ElementsAre("a/mst"));
  // The second cluster's "user/statusmin" is not among the sent actions, because the held request
  // keeps the first cluster open.
  EXPECT_THAT(GetSentActions(), testing::UnorderedElementsAre("user/status", "a/mst"));
  EXPECT_FALSE(host->isConnecting) << "the first exchange to end closes the overlay";

  server->Control("server release");
  Step(3);
  // The cluster callback comes after both answers of its cluster and before the next request is
  // answered. The final count covers both clusters.
  EXPECT_THAT(events, ElementsAre("a/mst", "user/status", "cluster 2", "user/statusmin",
                                  "cluster 1", "finished 3"));
  EXPECT_EQ(host->hooked.size(), 3);
}

TEST_F(RequestRunner, PreparedHoldsEachClusterAndMayReplaceIt) {
  RequestWWW::CallBack callBack = Listen();
  callBack.mPrepared = {life, [&](const auto&, const auto& previous, const RequestWWW&) {
                          events.push_back(fmt::format("prepared {}", previous.size()));
                        }};
  const RequestWWW runner(twoClusters, callBack);
  runner.Request();
  Step(5);
  // With mPrepared set nothing is sent until ContinueRequest is called, however many steps pass.
  EXPECT_THAT(GetSentActions(), IsEmpty());

  // The cluster given here takes the place of the first one, so neither "user/status" nor "a/mst"
  // is ever requested.
  runner.ContinueRequest(RequestDataCluster{{RequestData::User({"user/gamestart"})}});
  Step(5);
  // An empty cluster ends at once with a count of 0, and as it was the last one the run finishes
  // without another step.
  runner.ContinueRequest(RequestDataCluster());
  // Calling Request again on the finished run adds no event; a restart would show up as a second
  // "prepared 0".
  runner.Request();
  EXPECT_THAT(events, ElementsAre("prepared 0", "user/gamestart", "cluster 1", "prepared 1",
                                  "cluster 0", "finished 1"));
}

TEST_F(RequestRunner, RefusalGoesToItsHandlerOrElseToTheNoticeAndTheRunGoesOn) {
  ExpectUnhandledRefusal();
  RequestWWW::CallBack callBack = Listen();
  // A handler for the status takes the place of the notice, but mOnError is still called after it.
  // The refused request is missing from the counts, hence "cluster 0" and "finished 1".
  callBack.mOnRecoverbleErrors[Statuses::FriendSearchCodeError] = {
      life, [&](const WWWRecoverbleError& error) { events.push_back(error.Status); }};
  const std::vector<RequestDataCluster> clusters = {{{RequestData::User({"user/status"})}},
                                                    {{RequestData::Master({"a/mst"})}}};

  server->Control("server fail user/status 0115");
  RequestWWW(clusters, callBack).Request();
  Step(5);
  EXPECT_THAT(events,
              ElementsAre("0115", "error", "cluster 0", "a/mst", "cluster 1", "finished 1"));
  EXPECT_THAT(host->notices, IsEmpty());

  // The events of the first run must go, or the exact comparison below would include them.
  events.clear();
  server->Control("server fail user/status 0001");
  RequestWWW(clusters, callBack).Request();
  Step(5);
  EXPECT_THAT(events, ElementsAre("error", "cluster 0", "a/mst", "cluster 1", "finished 1"));
  EXPECT_THAT(host->notices, ElementsAre("error"));
}

/// What the refusals that an action carries have heard: they run with no owner to note it in.
std::vector<std::string>& HeardByTheAction() {
  // The list is static and outlives a single test, so the test that uses it clears it first.
  static std::vector<std::string> heard;
  return heard;
}

TEST_F(RequestRunner, AnActionTakesTheRefusalsThatItExpectsIntoAnyBatch) {
  HeardByTheAction().clear();
  RequestParam expecting("user/status");
  expecting.Refusals = {{"3001", [](const WWWRecoverbleError& error) {
                           HeardByTheAction().push_back(error.Status);
                         }}};

  // Beside an action that expects nothing, and with no handlers of the batch's own.
  server->Control("server fail user/status 3001");
  // Listen names no refusal handlers, so the one that hears 3001 can only be the handler that the
  // action brought along.
  RequestWWW(RequestData::User({"user/statusmin", expecting}), Listen()).Request();
  Step(5);
  EXPECT_THAT(HeardByTheAction(), ElementsAre("3001"));
  EXPECT_THAT(host->notices, IsEmpty());

  // A handler that the batch names for the same status comes first.
  RequestWWW::CallBack callBack = Listen();
  callBack.mOnRecoverbleErrors["3001"] = {
      life, [&](const WWWRecoverbleError& error) { events.push_back("batch " + error.Status); }};
  server->Control("server fail user/status 3001");
  RequestWWW(RequestData::User({expecting}), callBack).Request();
  Step(5);
  // The events of the first request are still in the list, so this looks for one entry and does
  // not compare the whole.
  EXPECT_THAT(events, testing::Contains("batch 3001"));
  // Still one entry, from the first request: the batch's handler ran in place of the action's, not
  // in addition to it.
  EXPECT_THAT(HeardByTheAction(), ElementsAre("3001"));

  // A status that neither expects gets the common notice.
  ExpectUnhandledRefusal();
  server->Control("server fail user/status 0001");
  RequestWWW(RequestData::User({expecting}), Listen()).Request();
  Step(5);
  // The action expects 3001 only, so 0001 passes it by and the list stays as it was.
  EXPECT_THAT(HeardByTheAction(), ElementsAre("3001"));
  EXPECT_THAT(host->notices, ElementsAre("error"));
}

TEST_F(RequestRunner, FatalOutcomesShowTheNoticeAndCallNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"server fail user/status 503", "WWWClient: Server Status Error: 503"},
      {"server garble user/status", "WWWClient: The answer is no envelope"},
      {"server hold user/status", "WWWClient Timeout Error!"},
  };
  for (const auto& [control, error] : cases) {
    ExpectError(error);
    server->Control(control);
    const double start = Time::Now();
    const RequestWWW runner(RequestData::User({"user/status"}), Listen());
    runner.Request();
    EXPECT_TRUE(host->isConnecting);
    // The limit of 61 leaves room for the held request to reach its timeout after 60 seconds.
    ASSERT_TRUE(StepUntil([&] { return runner.IsAbandoned(); }, 61)) << control;
    // Both sides are truth values: the held request must last at least 60 seconds, and the other
    // two must be given up sooner.
    EXPECT_EQ(Time::Now() - start >= 60, std::string_view(control).starts_with("server hold"));
    EXPECT_THAT(std::exchange(host->notices, {}), ElementsAre("error")) << control;
    EXPECT_FALSE(host->isConnecting);
  }
  // The answer to the timed-out request is let go only now, and arriving late it must not reach
  // any callback.
  server->Control("server release");
  Step(3);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(RequestRunner, NetworkErrorIsOfferedTwoRetries) {
  ExpectError("WWWClient: showNetworkRetryNotice");
  ExpectError("WWWClient: showNetworkRetryLimitNotice");
  const auto requestWithRetries = [&] {
    RequestWWW(RequestData::User({"user/status"}), Listen()).Request();
    // Four presses are more than the two retries on offer, so the loop also shows that surplus
    // presses start nothing.
    for (int attempt = 0; attempt < 4; ++attempt) {
      Step(3);
      host->PressRetry();
    }
  };

  // Each command drops one attempt. The first try and the first retry fail, and the second retry
  // is answered.
  server->Control("server drop user/status");
  server->Control("server drop user/status");
  requestWithRetries();
  EXPECT_THAT(std::exchange(host->notices, {}), ElementsAre("retry", "retry"));
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("user/status", "cluster 1", "finished 1"));

  server->Control("server down");
  requestWithRetries();
  // With the server down the third failure brings the limit notice, and pressing on after it adds
  // no further notice.
  EXPECT_THAT(host->notices, ElementsAre("retry", "retry", "retry limit"));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(RequestRunner, ApplicationHearsTheHeadersBeforeTheCallerDoes) {
  server->Control("server maintenance on \"維護 中\" \"a+b\"");
  server->Control("server review");
  // The checks sit inside the caller's callback, because that is what proves the order: whatever
  // the host lacks at this moment it had not heard yet.
  const auto check = [&](const Response&) {
    EXPECT_EQ(host->headers.Find("Mainte-Mode"), "true");
    EXPECT_EQ(UnescapeUrl(host->headers.Find("Mainte-Title").value()), "維護 中");
    // The plus sign has to survive the escaping in the header and not come back as a space.
    EXPECT_EQ(UnescapeUrl(host->headers.Find("Mainte-Message").value()), "a+b");
    EXPECT_TRUE(host->resourceHash);
    events.push_back(host->masterHash);
  };
  RequestWWW(RequestData::User({"user/status"}), {.mOnFinishedJson = {life, check}}).Request();
  Step(3);
  // The empty text is the master hash as the callback saw it. Unlike the resource hash, it reaches
  // the host after the caller has been served.
  EXPECT_THAT(events, ElementsAre(""));
  EXPECT_NE(host->masterHash, "");
  EXPECT_EQ(host->reviewCount, 1);
}

TEST_F(RequestRunner, AwaitedBatchGivesRepliesOnlyWhenAllSucceeded) {
  ExpectUnhandledRefusal();
  ExpectError("Server Status Error");
  ExpectError("answered with status '500'");
  const auto request = [&] {
    // The batch handles one refusal itself, the one for too little stamina. Its status goes into
    // the events and no notice is shown.
    const OnRecoverbleError note{life, [&](const auto& error) { events.push_back(error.Status); }};
    return Await(RequestUserAndMaster(life, {"user/gamestart", {"user/status", {{"k", 1}}}},
                                      {"a/mst"}, {{Statuses::NotEnoughStaminaError, note}}));
  };

  const auto replies = request();
  EXPECT_EQ(replies->user.GetData("user/status")["tutorial_id"], 1);
  EXPECT_EQ(replies->master.GetData("a/mst"), Json::Parse("[1]"));
  // All four outcomes leave the result empty, even where just one action failed. The first goes to
  // the handler above, and the other three show one notice each.
  for (const char* control :
       {"fail user/status 1101", "fail * 0001", "fail * 500", "unsuccessful user/status"}) {
    server->Control(control);
    EXPECT_FALSE(request()) << control;
  }
  EXPECT_THAT(events, ElementsAre("1101"));
  EXPECT_THAT(host->notices, ElementsAre("error", "error", "error"));
}

TEST_F(RequestRunner, BatchesSentTogetherAnswerInTheirOwnOrder) {
  const auto request = [&] {
    return Await(RequestTogether(
        life, {RequestData::User({"user/status"}), RequestData::User({{"user/status", {{"k", 1}}}}),
               RequestData::Master({"a/mst"})}));
  };
  server->Control("server hold user/status");
  bool done = false;
  Option<std::vector<Response>> replies;
  // The lambda is kept in a variable because the coroutine reads its captures through the closure
  // each time it resumes. A temporary closure would be gone by then.
  const auto task = [&]() -> Routine {
    replies = co_await RequestTogether(
        life, {RequestData::User({"user/statusmin"}), RequestData::User({"user/status"}),
               RequestData::Master({"a/mst"})});
    done = true;
  };
  const RoutineHandle handle = StartRoutine(life, task());
  Advance(2);
  // All three are in flight at once, though one is held.
  EXPECT_THAT(GetSentActions(),
              testing::UnorderedElementsAre("user/statusmin", "user/status", "a/mst"));
  EXPECT_FALSE(done);
  server->Control("server release");
  Step(3);
  // These must be ASSERTs, as the lines below dereference the replies and index into them.
  ASSERT_TRUE(done);
  ASSERT_TRUE(replies);
  ASSERT_EQ(replies->size(), 3u);
  EXPECT_FALSE((*replies)[0].GetData("user/statusmin").IsNull());
  // This request was held and answered last, yet its reply is second, as in the list of requests.
  EXPECT_FALSE((*replies)[1].GetData("user/status").IsNull());
  EXPECT_EQ((*replies)[2].GetData("a/mst"), Json::Parse("[1]"));

  ExpectUnhandledRefusal();
  server->Control("fail user/status 1101");
  // One refused request is enough to make the whole group come back empty.
  EXPECT_FALSE(request());
  EXPECT_THAT(host->notices, ElementsAre("error"));
}

TEST_F(RequestRunner, RunEndsQuietlyWithItsScene) {
  // The folder has to be set and the scene written before Restart and LoadScene, so that there is
  // a scene to change to.
  config.assetsDir = config.dataDir / "assets";
  ASSERT_TRUE(WriteFileAtomically(config.assetsDir / "Scenes/Next.xml", "<Scene/>"));
  Restart();
  server->Control("server hold user/status");
  const RequestWWW runner(RequestData::User({"user/status"}), Listen());
  runner.Request();
  Step(3);
  World::Get().LoadScene("Next");
  Step();
  server->Control("server release");
  // The answer was released after the scene had gone, and 70 seconds is also more than the
  // 60-second timeout. Neither may produce an event or a notice.
  Advance(70);
  EXPECT_TRUE(runner.IsAbandoned());
  EXPECT_FALSE(host->isConnecting);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(host->notices, IsEmpty());
}

TEST_F(RequestRunner, ErrorLogMasksSecrets) {
  ExpectError("");
  // Every field to be masked holds the same word, so one search of the log finds a leak from any
  // of them. The receipt is nested in a list to show that masking reaches below the top level.
  const JsonObject params{{"password", "hunter2"},
                          {"device_id", "hunter2"},
                          {"take_over_id", "hunter2"},
                          {"purchases", JsonArray{JsonObject{{"receipt", "hunter2"}}}},
                          // A store receipt, as "shop/buypoint" sends it.
                          {"payment_token", "hunter2"},
                          {"receipt_order_id", "hunter2"},
                          {"purchase_data", "hunter2"},
                          {"signature", "hunter2"},
                          {"item_cd", "tea"}};
  RequestWWW::LogApiError(RequestData::User({{"shop/buy", params}}), WWWRecoverbleError(""));
  EXPECT_EQ(CountLogLines("Action No.1 [shop/buy]"), 1);
  // An ordinary parameter must still be readable. Without this check, a log that left out all
  // parameters would pass the next line.
  EXPECT_EQ(CountLogLines("item_cd = tea"), 1);
  EXPECT_EQ(CountLogLines("hunter2"), 0);
}

}  // namespace
}  // namespace meridian
