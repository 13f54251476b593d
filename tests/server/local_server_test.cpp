/*
 * Runs a whole server in the test's process and checks its replies, its stored players and its
 * clock. Requests reach it in two ways: through the game's client, which brings its own device and
 * retries, or as hand-made bodies, where the test picks the device and batch id. Text controls set
 * up players, faults and time between requests. Tests that restart the server check what its data
 * folder carries over, so a value set before a restart has to come back from disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <fstream>
#include <memory>

#include "net/client_conf.h"
#include "net/request.h"
#include "net/request_www.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "platform/web/web_address.h"
#include "server/core/clock.h"
#include "server/core/database.h"
#include "server/core/wallet.h"
#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

// Nothing refers to this object by name: constructing it is what makes the server know "test/pay".
// It checks nothing itself, so a refusal comes from the calls inside it, and tests can send
// amounts that no real action would.
const UserAction kPay("test/pay", [](Call& call) {
  Pay(call, static_cast<Currency>(call.GetNumber("currency")), call.GetNumber("amount"));
  return JsonObject();
});

// Builds the data that kPay reads. The currency travels as its number and is cast back there.
JsonObject Price(Currency currency, int amount) {
  return {{"currency", static_cast<int>(currency)}, {"amount", amount}};
}

class LocalServerTest : public ServerTest {
 protected:
  // Goes around the client's request classes, so a body may be malformed. The server's address
  // ends in a slash, so the path must not begin with one.
  HttpResponse Post(const std::string& path, const std::string& body) {
    return Await(
        Fetch({server->GetAddress() + path, body, {{"Content-Type", "application/json"}}}));
  }
  Json GetStatus(const std::string& key) { return CallUser("user/status")[key]; }
  // Sends one request as a batch of its own. The same three arguments give the same body again,
  // which is how tests imitate a repeated batch.
  HttpResponse SendBatch(const std::string& device, const std::string& batchId,
                         const JsonObject& request) {
    const JsonObject header{{"uuid", device}, {"batch_id", batchId}};
    return Post("user/api/",
                JsonObject{{"header", header}, {"requests", JsonArray{request}}}.Serialize());
  }
  // Reads the first response without checking the status, so it suits only a device whose request
  // succeeds. For a device not seen before, asking also creates its player.
  int64_t GetGold(const std::string& device) {
    const JsonObject status{{"action", "user/status"}, {"data", JsonObject()}};
    const Json reply = Json::Parse(SendBatch(device, "", status).body);
    return *reply["response"].Elements().at(0)["data"]["gold"].AsLong();
  }
};

// A complete request for SendBatch, whereas Price is only the data inside one.
JsonObject PayGold(int amount) {
  return {{"action", "test/pay"}, {"data", Price(Currency::Gold, amount)}};
}

TEST_F(LocalServerTest, RefusesMalformedRequestsAndStaysUp) {
  const std::string header = R"({"header": {"uuid": "A"}, "requests": )";
  // The header text leaves its outer object open, so each body built on it closes with its own
  // brace. The 100,000 brackets would exhaust the stack of a parser that recurses without a limit.
  const std::string bodies[] = {
      "",
      "[]",
      "{\"header\":",
      std::string(100000, '['),
      header + "[]}",
      header + "[1]}",
      header + R"([{"action": "user/status", "data": 3}]})",
      header + R"([{"action": "no/such", "data": null}]})",
      header + R"([{"action": "../masters/manifest/resource", "data": null}]})",
      R"({"requests": [{"action": "user/status"}]})",
  };
  for (const std::string& body : bodies) {
    for (const char* api : {"user/api/", "master/api/"}) {
      const HttpResponse answer = Post(api, body);
      EXPECT_EQ(answer.status, 400) << api << body.substr(0, 80);
      // Even a refusal of unreadable input must carry a body from which the client can take a
      // four-character status.
      EXPECT_EQ(WWWRecoverbleError(answer.body).Status.size(), 4);
    }
  }
  // An ordinary request afterwards shows that none of these bodies brought the server down.
  EXPECT_EQ(GetStatus("tutorial_id"), 1);
}

TEST_F(LocalServerTest, ServesNoFileOutsideItsContentFolder) {
  WriteContent("site/index.html", "home");
  const auto database = config.dataDir / "server/players.sqlite";
  // The link lies inside the content folder but points out of it, so a check of the path's text
  // alone would let it through.
  std::filesystem::create_symlink(database, config.dataDir / "test-content/link");
  const auto get = [&](const std::string& path) {
    return Await(Fetch({server->GetAddress() + path}));
  };

  // A folder asked for with its slash gives its index.html; without the slash, "site" is among the
  // 404s below.
  EXPECT_EQ(get("site/").body, "home");
  // Encoded dots and slashes only become a way out once decoded. The encoded null would end a C
  // string early and turn the name into site/index.html, and the last name is longer than file
  // systems commonly allow.
  const std::string paths[] = {"%2e%2e/server/players.sqlite",
                               "site%2f..%2f..%2fserver/players.sqlite",
                               database.string(),
                               "link",
                               "site",
                               "site/index.html%00.png",
                               std::string(8000, 'a')};
  for (const std::string& path : paths) EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(LocalServerTest, KeepsOnePlayerForEachDeviceAcrossARestart) {
  EXPECT_EQ(CallUser("user/gamestart")["init_user_flg"], 1);
  const Json code = GetStatus("friend_search_code");
  const std::string address = server->GetAddress();

  // Acts as a second device whose id is a piece of SQL. Pasted into a statement it could match
  // every player or drop the table; bound as a value it is just another id with a new player.
  // After the restart the first device's code is expected again.
  WWWClientConf::UpdateUuid("x' OR '1'='1'; DROP TABLE players; --");
  EXPECT_NE(GetStatus("friend_search_code"), code);

  Restart();
  // The same port, with another secret.
  EXPECT_EQ(OriginOf(server->GetAddress()), OriginOf(address));
  EXPECT_NE(server->GetAddress(), address);
  EXPECT_EQ(CallUser("user/gamestart")["init_user_flg"], 0);
  EXPECT_EQ(GetStatus("friend_search_code"), code);
}

TEST_F(LocalServerTest, HoldsItsFolderForItselfAlone) {
  try {
    // The constructor itself has to throw, as the fixture's server already holds this folder. The
    // request after the catch shows that the failed attempt did not disturb the holder.
    const LocalServer rival({config.dataDir, config.dataDir / "server"});
    ADD_FAILURE() << "Two servers opened one folder";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("already open on the data folder"));
  }
  EXPECT_EQ(CallUser("user/gamestart")["init_user_flg"], 1);
  // Looked at while the server runs, because SQLite normally removes the -wal and -shm files when
  // the last connection closes.
  for (const char* name : {"", "/players.sqlite", "/players.sqlite-wal", "/players.sqlite-shm"}) {
    struct stat status{};
    ASSERT_EQ(stat((config.dataDir.string() + "/server" + name).c_str(), &status), 0) << name;
    // The mask keeps the bits for group and others: 0600 gives 0 and passes, 0640 gives 040 and
    // fails.
    EXPECT_EQ(status.st_mode & 077, 0) << name;
  }
}

TEST_F(LocalServerTest, ANewFolderWhoseDatabaseCannotBeMadeRefusesWhatNeedsItUntilThereIsRoom) {
  // Room for the lock and for none, part or most of the database's first pages: the server starts
  // all the same, and makes its database after.
  for (const rlim_t room : {rlim_t{32}, rlim_t{512}, rlim_t{6000}, rlim_t{20000}}) {
    SCOPED_TRACE(room);
    const auto folder = config.dataDir / fmt::format("other{}", room);
    std::filesystem::create_directories(folder);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. A process without privileges could not raise the hard one
    // again, and the limit has to be lifted below.
    const rlimit full{.rlim_cur = room, .rlim_max = limit.rlim_max};
    // A write beyond the file size limit raises SIGXFSZ, which by default ends the process.
    // Ignored, it lets the write fail with an error, much as on a full disk.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    auto other =
        std::make_unique<LocalServer>(ServerOptions{.contentFolder = Engine::BuildDir() / "content",
                                                    .dataFolder = folder,
                                                    .testControls = true});
    // Returns the error's text, or an empty string once the control succeeds, so the later
    // comparison with "" means that the database was made.
    const auto failure = [&other] {
      try {
        other->Control("player set gold 1");
      } catch (const std::runtime_error& error) {
        return std::string(error.what());
      }
      return std::string();
    };
    const std::string whileFull = failure();
    // The second attempt meets whatever the first one left behind and must fail in the same way.
    const std::string again = failure();
    // The limit goes before the signal's handling is restored; the other way round, a write in
    // between could end the process.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, ignored);
    EXPECT_THAT(whileFull, testing::HasSubstr("players' database"));
    EXPECT_THAT(again, testing::HasSubstr("players' database"));
    // Once the player has made room, the next request makes it, and no restart is needed; what the
    // failed attempts left is no damaged save to set aside.
    EXPECT_EQ(failure(), "");
    EXPECT_EQ(other->GetPlayerState().GetAsLong("gold"), 1);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    }
    // The folder is held by one server at a time, so this one must be gone before the next opens
    // it.
    other.reset();
    LocalServer restarted({.contentFolder = Engine::BuildDir() / "content",
                           .dataFolder = folder,
                           .testControls = true});
    EXPECT_EQ(restarted.GetPlayerState().GetAsLong("gold"), 1);
    EXPECT_TRUE(restarted.GetDamagedSave().empty());
  }
}

TEST_F(LocalServerTest, RefusalUndoesItsWholeBatch) {
  ExpectError("API Call Error");
  server->Control("player set gold 100");
  // Two payments of 60 from 100: the first alone would leave 40, the second no longer fits, and
  // the whole batch is undone, so the player ends with 100.
  const RequestParam pay("test/pay", Price(Currency::Gold, 60));
  EXPECT_FALSE(
      Await(RequestUser(Owner::App(), {pay, pay},
                        {{Statuses::NotGoldOrPointError, [](const WWWRecoverbleError&) {}}})));
  // A negative price, if accepted, would add gold instead of taking it.
  EXPECT_EQ(GetRefusal("test/pay", Price(Currency::Gold, -1)), Statuses::ParametersError);
  EXPECT_EQ(GetStatus("gold"), 100);
}

TEST_F(LocalServerTest, RepeatedBatchIdGetsTheKeptReplyAndChangesNothingAgain) {
  const int64_t start = GetGold("A");
  const HttpResponse first = SendBatch("A", "b1", PayGold(30));
  EXPECT_EQ(first.status, 200);
  // The identical body shows that the stored reply was sent again, and the gold below that only
  // one payment of 30 was made.
  EXPECT_EQ(SendBatch("A", "b1", PayGold(30)).body, first.body);
  EXPECT_EQ(GetGold("A"), start - 30);

  // The same id with other contents must not get the kept reply, or the client would believe that
  // 40 had been paid.
  const HttpResponse reused = SendBatch("A", "b1", PayGold(40));
  EXPECT_EQ(reused.status, 400);
  EXPECT_EQ(WWWRecoverbleError(reused.body).Status, Statuses::ParametersError);
  EXPECT_EQ(GetGold("A"), start - 30);

  // Another device's batch of that id is another batch.
  const int64_t startOfB = GetGold("B");
  EXPECT_EQ(SendBatch("B", "b1", PayGold(40)).status, 200);
  EXPECT_EQ(GetGold("B"), startOfB - 40);

  // A refusal keeps no reply: nothing of it stands.
  EXPECT_EQ(SendBatch("A", "b2", PayGold(1 << 30)).status, 400);
  // The id b2 is free again although its contents differ from the refused batch. Gold is now down
  // by 30 + 5 = 35.
  EXPECT_EQ(SendBatch("A", "b2", PayGold(5)).status, 200);
  EXPECT_EQ(GetGold("A"), start - 35);

  // A reply is let go after a day, or after the device's next twenty batches; also that of a
  // device that never comes back.
  EXPECT_EQ(SendBatch("C", "c1", PayGold(0)).status, 200);
  // Looks into the database directly, since a question put to the server would be a batch itself.
  const auto isKept = [&](const std::string& device, const std::string& batchId) {
    return Database(config.dataDir / "server").FindReply(device, batchId, 0).NonEmpty();
  };
  EXPECT_TRUE(isKept("C", "c1"));
  // One minute more than the day for which replies are kept. A's next batch then clears C's reply
  // too, and b2 pays again: 35 + 5 = 40.
  server->Control("server clock advance 1d1m");
  EXPECT_EQ(SendBatch("A", "b2", PayGold(5)).status, 200);
  EXPECT_FALSE(isKept("C", "c1"));
  EXPECT_EQ(GetGold("A"), start - 40);
  // Paying 0 leaves the gold alone but still counts as a batch. After n0 to n19 the reply to b2 is
  // gone, so the same batch pays a third time and the total is 45.
  for (int count = 0; count < 20; ++count) {
    EXPECT_EQ(SendBatch("A", fmt::format("n{}", count), PayGold(0)).status, 200);
  }
  EXPECT_EQ(SendBatch("A", "b2", PayGold(5)).status, 200);
  EXPECT_EQ(GetGold("A"), start - 45);
}

TEST_F(LocalServerTest, RetryAfterALostReplyIsAnsweredAsBefore) {
  ExpectError("WWWClient: showNetworkRetryNotice");
  server->Control("player set gold 100");
  // The payment is carried out and only its reply is lost, which the client cannot tell from a
  // request that never arrived.
  server->Control("server lose test/pay");
  int answerCount = 0;
  const auto count = [&](const Response&) { ++answerCount; };
  RequestWWW(RequestData::User({{"test/pay", Price(Currency::Gold, 30)}}),
             {.mOnFinishedJson = {Owner::App(), count}})
      .Request();
  Step(3);
  EXPECT_THAT(host->notices, testing::ElementsAre("retry"));
  EXPECT_EQ(answerCount, 0);
  host->PressRetry();
  Step(3);
  EXPECT_EQ(answerCount, 1);
  EXPECT_EQ(GetSentActions(), (std::vector<std::string>{"test/pay", "test/pay"}));
  // Sent twice but paid once, 100 - 30 = 70: the retry has to repeat the first batch's id for the
  // server to recognise it.
  EXPECT_EQ(GetStatus("gold"), 70);
}

TEST_F(LocalServerTest, RecordsEachStateThatThePlayersStoodInAfterABatchOrAControl) {
  const int64_t start = GetGold("A");
  const std::filesystem::path record = config.dataDir / "states.jsonl";
  // The control writes the present state as the first line, so A's player has to exist before it.
  server->Control("server record-states " + record.string());
  EXPECT_EQ(SendBatch("A", "b1", PayGold(30)).status, 200);
  // Neither a refusal nor a retry changes what the players hold.
  EXPECT_EQ(SendBatch("A", "b2", PayGold(1 << 30)).status, 400);
  EXPECT_EQ(SendBatch("A", "b1", PayGold(30)).status, 200);
  server->Control("player set gold 5");
  // Called only for its effect: B's first request creates a player, which adds the fourth line.
  GetGold("B");

  std::ifstream file(record);
  std::vector<std::vector<std::pair<std::string, int64_t>>> lines;
  for (std::string line; std::getline(file, line);) {
    const Json parsed = Json::Parse(line);
    auto& players = lines.emplace_back();
    for (const Json& player : parsed.Elements()) {
      players.emplace_back(*player["device"].AsString(), *player["state"]["gold"].AsLong());
    }
  }
  using Players = std::vector<std::pair<std::string, int64_t>>;
  // B's starting gold is taken from the record itself. The test for emptiness keeps back() off an
  // empty vector, so a missing record fails the comparison instead.
  const int64_t startOfB = lines.empty() ? 0 : lines.back().back().second;
  EXPECT_EQ(lines,
            (std::vector<Players>{
                {{"A", start}}, {{"A", start - 30}}, {{"A", 5}}, {{"A", 5}, {"B", startOfB}}}));
}

TEST_F(LocalServerTest, FreeGemsAreSpentFirstAndStaminaRefills) {
  server->Control("player set point_free 30");
  server->Control("player set point_purchased 50");
  // Of the 40 gems, 30 come from the free ones and 10 from the 50 purchased, which leaves 0 and
  // 40.
  CallUser("test/pay", Price(Currency::Gems, 40));
  EXPECT_EQ(GetStatus("point_free"), 0);
  EXPECT_EQ(GetStatus("point"), 40);

  CallUser("test/pay", Price(Currency::Stamina, 20));
  // Paying 20 leaves 80 of 100. A point returns every three minutes, so 31 minutes give 10 and the
  // remaining 10 need 29 more; the tolerance covers the time the test itself takes.
  server->Control("server clock advance 31m");
  EXPECT_EQ(GetStatus("stamina_point"), 90);
  EXPECT_NEAR(host->hooked.back().GetStaminaMaxSchedule(), 29 * 60, 30);
  server->Control("server clock advance 1d");
  EXPECT_EQ(GetStatus("stamina_point"), 100);
  EXPECT_EQ(host->hooked.back().GetStaminaMaxSchedule(), 0);
}

TEST_F(LocalServerTest, CompensationGrantsEachKindOfPresentOnce) {
  // WriteContent starts another server, so this amount has to last through the four calls below.
  server->Control("player set gold 0");
  WriteContent("data/compensations.json", R"(["p1", "p2", "p3"])");
  WriteContent("masters/present/mst.json", R"({
      "p1": {"present_cd": "p1", "type": "item", "item_cd": "purse", "item_count": 2},
      "p2": {"present_cd": "p2", "type": "item", "item_cd": "tea", "item_count": 3},
      "p3": {"present_cd": "p3", "type": "card", "item_cd": "i9", "item_count": 1}})");
  // Tea has no target and stays an item, while each purse turns into 50 gold. Two purses make 100,
  // and the second call to compensate would make it 200 if presents were granted again.
  WriteContent("masters/item/mst.json", R"([{"item_cd": "tea"},
      {"item_cd": "purse", "item_target": "gold", "item_effect": 50}])");
  // The present names the card by its item code i9, but the player's cards are kept under c9.
  WriteContent("masters/card/mst.json", R"([{"item_cd": "i9", "card_cd": "c9"}])");
  CallUser("user/compensate");
  CallUser("user/compensate");
  const JsonObject state = server->GetPlayerState();
  EXPECT_EQ(state["gold"], 100);
  EXPECT_EQ(state["items"]["tea"]["count"], 3);
  EXPECT_EQ(state["cards"]["c9"]["count"], 1);
}

TEST_F(LocalServerTest, PreparedPlayerReplacesThatOfTheNextDevice) {
  CallUser("user/gamestart");
  EXPECT_TRUE(host->hooked.back().IsInTutorial());
  // Prepared before the restart, so the player must be stored; the flag of 0 afterwards shows that
  // it does not count as new.
  server->Control("player after_tutorial");
  Restart();
  EXPECT_EQ(CallUser("user/gamestart")["init_user_flg"], 0);
  EXPECT_FALSE(host->hooked.back().IsInTutorial());
}

// Given the game's clock, the server keeps to it, whatever the machine's says: a set clock and an
// advanced one move from it, and a later run on the same data never starts before the last one
// stopped.
TEST_F(LocalServerTest, KeepsToTheSystemTimeThatItIsGiven) {
  // Shared with the callback, because the fixture's server outlives this test's local variables,
  // and atomic, because the server answers on a thread of its own.
  const auto time = std::make_shared<std::atomic<int64_t>>(1'900'000'000);
  SetSystemTime([time] { return time->load(); });
  // Makes a request first, so that the last hooked response carries the present time and not an
  // earlier one.
  const auto serverTime = [&] {
    CallUser("user/status");
    return host->hooked.back().GetTimestamp();
  };
  EXPECT_EQ(serverTime(), 1'900'000'000);
  *time += 90;
  EXPECT_EQ(serverTime(), 1'900'000'090);

  // Months count from 0 and years from 1900, so this is 10 July 2031, 09:30 local time; -1 lets
  // mktime work out daylight saving.
  std::tm set{
      .tm_min = 30, .tm_hour = 9, .tm_mday = 10, .tm_mon = 6, .tm_year = 131, .tm_isdst = -1};
  server->Control("server clock set 2031-07-10T09:30");
  *time += 5;
  EXPECT_EQ(serverTime(), std::mktime(&set) + 5);
  server->Control("server clock advance 1d");
  Restart();
  const int64_t latest = std::mktime(&set) + 5 + ParseDuration("1d");
  EXPECT_EQ(serverTime(), latest);

  // A run whose clock starts behind the last one's goes on from where that one stopped.
  *time -= 600;
  Restart();
  // The given clock is 600 seconds back, yet the server's time neither drops nor waits for it to
  // catch up: the next 30 seconds count in full.
  EXPECT_EQ(serverTime(), latest);
  *time += 30;
  EXPECT_EQ(serverTime(), latest + 30);
  // A clock set back is not moved forward again.
  server->Control("server clock set 2031-07-01T09:30");
  Restart();
  // From 10 to 1 July is nine days. The earlier seconds and the advanced day are gone, as setting
  // the clock replaces them.
  EXPECT_EQ(serverTime(), std::mktime(&set) - ParseDuration("9d"));
}

TEST_F(LocalServerTest, MastersFollowTheAddressAndASetClockButNotAnAdvancedOne) {
  WriteContent(
      "masters/a/mst.json",
      R"([{"url": "${server}x", "end": "${today+1d2h}", "text": "${today-1d|%m/%d} ${x}"}])");
  server->Control("server clock set 2031-07-10T09:30");
  server->Control("server clock advance 5d");
  Restart();
  const auto replies = Await(RequestUserAndMaster(Owner::App(), {"user/status"}, {"a/mst"}));
  const JsonObject row = replies->master.GetRows("a/mst").at(0);
  // The restart changed the secret in the address, so the row must be filled in with the present
  // one.
  EXPECT_EQ(row["url"], server->GetAddress() + "x");
  // Today is still the set 10 July, not the advanced 15th, and the unknown ${x} stays as written.
  EXPECT_EQ(row["text"], "07/09 ${x}");
  // The end is 11 July 02:00, counted from the set day's midnight, and the server's time is 15
  // July 09:30, which is 4 days, 7 hours and 30 minutes later.
  EXPECT_NEAR(replies->user.GetTimestamp() - row.GetAsLong("end"), ParseDuration("4d7h30m"), 60);
}

TEST_F(LocalServerTest, ControlsRejectWhatTheyCannotRun) {
  for (const char* line : {"server", "server explode", "server fail a/b", "server fail a/b 12",
                           "server delay a/b soon", "server clock advance 3", "server clear all",
                           "player nobody", "player set gold {"}) {
    EXPECT_THROW(server->Control(line), std::runtime_error) << line;
  }
  // Opened without test controls, and on another folder because the fixture's server holds its
  // own. The line is one that the fixture's server accepts, so the refusal is due to the missing
  // option.
  LocalServer plain({config.dataDir, config.dataDir / "plain"});
  EXPECT_THROW(plain.Control("server clear"), std::runtime_error);
}

TEST_F(LocalServerTest, LastingFaultHoldsUntilClearedAndThePortReopens) {
  server->Control("server always fail * 0003");
  EXPECT_EQ(GetRefusal("user/status"), Statuses::ServerBusy);
  // A second refusal, for another action, shows that the fault covers them all and is not used up
  // by the first.
  EXPECT_EQ(GetRefusal("user/statusmin"), Statuses::ServerBusy);
  // Clearing comes first, or the last request would still be refused. The delay is left in force,
  // so that request must also get through a short wait on the reopened port.
  for (const char* line : {"server clear", "server down", "server up", "server delay * 0.05"}) {
    server->Control(line);
  }
  EXPECT_EQ(GetStatus("tutorial_id"), 1);
}

}  // namespace
}  // namespace meridian::server
