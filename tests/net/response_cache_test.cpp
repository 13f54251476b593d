/*
 * Sends master requests to a test server and tells by the server's log which of them the cache
 * answered instead. The fixture serves small JSON masters; Load returns the actions that arrived,
 * so an empty list means an answer from the cache, and leaves the data in reply. A cached master
 * stays good until the client has seen a new hash, which the tests bring about by calling
 * user/status.
 */
#include "net/response_cache.h"

#include <gmock/gmock.h>

#include "foundation/storage/custom_player_prefs.h"
#include "net/request.h"
#include "net/request_www.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MasterCache : public ServerTest {
 protected:
  MasterCache() {
    WriteContent("masters/a/mst.json", R"("first")");
    WriteContent("masters/b/mst.json", R"("second")");
    WriteContent("masters/manifest/resource.json", "{}");
  }

  /// Requests the actions, and tells which of them reached the server.
  std::vector<std::string> Load(RequestParams actions) {
    // Cleared first, so that the result covers this request alone.
    server->ClearRequests();
    reply = Await(RequestMaster(Owner::App(), std::move(actions))).GetOrElse(Response());
    return GetSentActions();
  }

  Response reply;
};

TEST_F(MasterCache, AnswersAtOnceAcrossARestart) {
  Load({"a/mst"});
  Restart();
  const auto keep = [&](const RequestWWW::Responses& all) { reply = all.at(0); };
  // Emptied so that the check below passes only if the callback has run within Request(), with no
  // frame awaited.
  reply = {};
  RequestWWW(RequestData::Master({"a/mst"}), {.mOnFinishAllRequest = {Owner::App(), keep}})
      .Request();
  EXPECT_EQ(reply.GetData("a/mst"), "first");

  // The server's address, whose secret is new at each start, is part of the masters' hash.
  CallUser("user/status");
  EXPECT_THAT(Load({"a/mst", "b/mst"}), ElementsAre("a/mst", "b/mst"));
  EXPECT_EQ(reply.GetData("a/mst"), "first");
  EXPECT_EQ(reply.GetData("b/mst"), "second");
}

TEST_F(MasterCache, GoesStaleWithANewHashOrWhenDeletedOrDamaged) {
  Load({"a/mst"});
  WriteContent("masters/a/mst.json", R"("changed")");
  EXPECT_THAT(Load({"a/mst"}), IsEmpty()) << "the client has not seen the new hash yet";
  CallUser("user/status");
  EXPECT_THAT(Load({"a/mst"}), ElementsAre("a/mst"));
  EXPECT_EQ(reply.GetData("a/mst"), "changed");

  ResponseCacheManager::DeleteCacheAll();
  EXPECT_THAT(Load({"a/mst"}), ElementsAre("a/mst"));
  // Cut-off JSON has to count as a missing entry. The request it causes stores a good one again,
  // so the second Load sends nothing.
  Service<CustomPlayerPrefs>().SetMasterAPICache(ResponseCacheManager::ActionCacheKeyGen("a/mst"),
                                                 "[1,");
  EXPECT_THAT(Load({"a/mst"}), ElementsAre("a/mst"));
  EXPECT_THAT(Load({"a/mst"}), IsEmpty());
}

TEST_F(MasterCache, KeepsNothingOfABatchWithParametersOrTheManifest) {
  for (const RequestParam& other : RequestParams{{"b/mst", {{"k", 1}}}, "manifest/resource"}) {
    // The repeated batch is sent whole, so not even the plain a/mst was kept from it.
    Load({"a/mst", other});
    EXPECT_THAT(Load({"a/mst", other}), ElementsAre("a/mst", other.ActionName));
  }
}

TEST_F(MasterCache, KeepsOnlyActionsThatASuccessfulReplyHolds) {
  ExpectError("answered with status '500'");
  server->Control("server unsuccessful a/mst");
  Load({"a/mst", "b/mst"});

  server->Control("server omit a/mst");
  server->Control("server reply b/mst null");
  EXPECT_THAT(Load({"a/mst", "b/mst"}), ElementsAre("a/mst", "b/mst"));
  // A null answer counts as held: b/mst was kept, while the omitted a/mst has to be asked for
  // again.
  EXPECT_THAT(Load({"a/mst", "b/mst"}), ElementsAre("a/mst"));
  EXPECT_EQ(reply.GetData("a/mst"), "first");
}

}  // namespace
}  // namespace meridian
