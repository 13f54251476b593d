/*
 * Drives the event managers and the request wrappers against a scripted server. SetUp starts a
 * load and returns a status, WaitRequestStatus turns that status into something to await, and only
 * then do the lookups by time or code have a list to search. The wrappers collect keys first, send
 * them when their coroutine runs and keep the answered values for later runs. The order of the
 * server commands matters, since each must be in place before the request it shapes.
 */
#include "events/common/event_manager.h"
#include "events/collect/collect_event_manager.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/elect_kit.h"

#include "events/common/requests/request_caches.h"
#include "tests/support/core_test.h"
#include "tests/support/expected_errors.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using Actions = std::vector<std::string>;
using StatusType = events::RequestStatus::StatusType;

class EventManagerTest : public CoreTest {
 protected:
  EventManagerTest() {
    // The two periods touch at 20, which lets the tests see which event wins when both are
    // running.
    server->Control(R"(server always reply collect/mst {"event_list": [
        {"event_cd": "a", "started_at": 10, "ended_at": 20},
        {"event_cd": "b", "started_at": 20, "ended_at": 30}]})");
  }

  CollectEventManager& collect = CollectEventManager::Instance();
};

TEST_F(EventManagerTest, AReloadDropsTheMasterButKeepsTheActiveEvent) {
  EXPECT_FALSE(collect.DuringTheEvent(20));
  Await(collect.WaitRequestStatus(collect.SetUp()));
  EXPECT_FALSE(collect.ActiveEvent());
  // Both ends of a period are inclusive and the first match in list order wins: at 20 both events
  // run and "a" is returned, at 30 only "b" is left, and at 31 there is none.
  EXPECT_EQ(collect.DuringTheEvent(20)->event_cd, "a");
  EXPECT_EQ(collect.DuringTheEvent(30)->event_cd, "b");
  EXPECT_FALSE(collect.DuringTheEvent(31));
  collect.SwitchEvent("b");
  const auto chosen = collect.ActiveEvent();
  // Planted by hand so that the reload below has something to clear.
  collect.entryCache["b"] = 1;

  const auto status = collect.SetUp();
  EXPECT_EQ(status->Status, StatusType::Busy);
  // The old list and the entry cache are emptied as soon as SetUp is called, before any reply, so
  // callers must expect no events while the status is Busy.
  EXPECT_FALSE(collect.DuringTheEvent(20));
  EXPECT_TRUE(collect.entryCache.empty());
  Await(collect.WaitRequestStatus(status));
  EXPECT_EQ(collect.ActiveEvent(), chosen);

  // After a reload the kept event is still the earlier choice. Switching to the same code again
  // picks up the entry of the new list.
  collect.SwitchEvent("b");
  EXPECT_EQ(collect.ActiveEvent(), collect.EventList().at(1));
  // Codes are compared with case, and an unknown code clears the active event instead of leaving
  // the previous one.
  collect.SwitchEvent("B");
  EXPECT_FALSE(collect.ActiveEvent());
}

TEST_F(EventManagerTest, TheCombinedSetUpLoadsBothMasters) {
  Await(ElectEventManager::SetupCollectEventManagerAndElectEventManager());
  EXPECT_EQ(collect.EventList().size(), 2u);
  EXPECT_EQ(ElectEventManager::Instance().DuringTheEvent(10)->event_cd, "a");
}

TEST_F(EventManagerTest, AFailedLoadIsNeverDoneAndALaterOneStartsAfresh) {
  ExpectError("API Call Error");
  ExpectError("not error recovery");
  ExpectError("an unexpected error");
  server->Control("server fail user/statusmin 0108");
  const auto failed = collect.SetUp();
  // The failed status stays Busy, so awaiting it here would not finish. The test steps a fixed
  // number of frames instead, then starts a second load with a status of its own.
  Step(30);
  EXPECT_EQ(failed->Status, StatusType::Busy);
  EXPECT_TRUE(collect.EventList().empty());
  Await(collect.WaitRequestStatus(collect.SetUp()));
  EXPECT_EQ(collect.EventList().size(), 2u);
}

TEST_F(EventManagerTest, ALoadGoesOnAcrossAChangeOfScene) {
  // Holding this reply keeps the load in flight while the scene is replaced. A load tied to the
  // old scene would stop there, and the wait below would not end.
  server->Control("server hold user/statusmin");
  const auto status = collect.SetUp();
  Step(2);
  World::Get().LoadScene("ThemeSheetScene");
  Step(2);
  server->Control("server release");
  Await(collect.WaitRequestStatus(status));
  EXPECT_EQ(collect.EventList().size(), 2u);
}

using RequestWrapperTest = CoreTest;

TEST_F(RequestWrapperTest, SendsOnlyTheKeysThatHaveNoValue) {
  ElectEventRequestUserAPICoroutineWrapper user{events::kElectKit};
  const auto add = [&](const char* action) { user.AddKey(action, RequestParam(action)); };
  add("user/statusmin");
  // Adding a key twice before a run still sends it once.
  add("user/statusmin");
  add("user/eventstatus");
  server->Control("server omit user/eventstatus");
  // The run succeeds even though one action went unanswered. Callers learn of that from the absent
  // value, not from the result.
  EXPECT_TRUE(Await(user.Coroutine()));
  EXPECT_GT(user.GetTimestamp(), 0);
  EXPECT_TRUE(user.GetValue("user/statusmin"));
  EXPECT_FALSE(user.GetValue("user/eventstatus"));

  // The second run sends only "user/eventstatus", which had no value yet, and the third sends
  // nothing. Deleting a key drops its value, so adding it again makes the fourth run send
  // "user/statusmin" once more, giving four actions in all.
  Await(user.Coroutine());
  Await(user.Coroutine());
  user.DeleteKey("user/statusmin");
  add("user/statusmin");
  Await(user.Coroutine());
  EXPECT_EQ(GetSentActions(),
            (Actions{"user/statusmin", "user/eventstatus", "user/eventstatus", "user/statusmin"}));
}

TEST_F(RequestWrapperTest, KeysAListByAMemberAndKeepsTheFirstOfDoubledRows) {
  server->Control(R"(server reply chara/mst
      [{"chara_cd": "10", "n": 1}, 5, {"chara_cd": "10", "n": 2}, {"chara_cd": "11"}])");
  ElectEventRequestMasterAPICoroutineWrapper master{events::kElectKit};
  // The pair names the member that supplies the key, then the action to send. The bare 5 has no
  // such member and is skipped, and the second "10" does not overwrite the first, so n stays 1.
  master.AddKey("chara/mst", {"chara_cd", "chara/mst"});
  Await(master.Coroutine());
  const JsonObject charas = *master.GetValue("chara/mst");
  EXPECT_EQ(charas.size(), 2u);
  EXPECT_EQ(charas["10"]["n"], 1);
}

TEST_F(RequestWrapperTest, AnEndedEventShowsItsNotice) {
  ExpectError("API Call Error");
  server->Control("server fail user/statusmin 3101");
  ElectEventRequestUserAPICoroutineWrapper user{events::kElectKit};
  user.AddKey("user/statusmin", RequestParam("user/statusmin"));
  EXPECT_FALSE(Await(user.Coroutine()));
  EXPECT_EQ(TextOf(Shown("ForceNotice", "Message")), Localize("EVENT_PERIOD_ERROR_MESSAGE"));
}

}  // namespace
}  // namespace meridian
