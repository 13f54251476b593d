/*
 * Runs a test's engine against a local HTTP server, both on one clock that the engine writes at
 * each input phase. Setting up goes in a fixed order: the engine, then the server, whose list
 * address overrides the setting, then the net host and the wait for transfers. Calls go through
 * the engine's client, or as a plain fetch in GetRefusal, and Await steps frames until the answer
 * is there.
 */
#include "tests/support/server_test.h"

#include <ctime>

#include "foundation/files.h"
#include "net/client_conf.h"
#include "net/request.h"
#include "net/transport/www_client.h"
#include "platform/io/http.h"
#include "tests/support/expected_errors.h"

namespace meridian {

void RecordingNetHost::ShowNetworkRetryNotice(Ref<WWWClient> client) {
  notices.push_back("retry");
  retryQueue.push_back(client);
}

void RecordingNetHost::PressRetry() {
  // The queue is emptied before the first request, so a client that queues itself again does not
  // change the list being walked.
  for (const Ref<WWWClient>& client : std::exchange(retryQueue, {})) client->Request();
}

ServerTest::ServerTest()
    : _clock(std::make_shared<std::atomic<int64_t>>(std::time(nullptr))),
      _options{.contentFolder = Engine::BuildDir() / "content",
               .dataFolder = config.dataDir / "server",
               .testControls = true,
               .systemTime = [clock = _clock] { return clock->load(); }} {
  StartEngine();
  StartServer();
  Connect();
}

ServerTest::~ServerTest() {
  // The engine ends while the server and the host still exist as members.
  engine.reset();
  ResetSettings();
}

void ServerTest::WriteContent(const std::string& path, std::string_view bytes) {
  const std::filesystem::path folder = config.dataDir / "test-content";
  ASSERT_TRUE(WriteFileAtomically(folder / path, bytes));
  // The first call finds the built content's folder here and starts a new server on the test's
  // own; from the second on, old and new are equal and a reload is enough.
  if (std::exchange(_options.contentFolder, folder) == folder) {
    server->Control("server reload");
  } else {
    StartServer();
  }
}

void ServerTest::Restart() {
  StartEngine();
  StartServer();
  Connect();
}

void ServerTest::StartEngine() {
  config.startTime = _clock->load();
  EngineTest::Restart();
  engine->On(Phase::Input).AddListener(Owner::App(), [clock = _clock] {
    clock->store(Time::UnixNow());
  });
}

void ServerTest::SetSystemTime(std::function<int64_t()> systemTime) {
  // Stays in the options, so a later Restart keeps this time too.
  _options.systemTime = std::move(systemTime);
  StartServer();
}

void ServerTest::Await(Routine routine, float seconds) {
  const Lifetime waiting;
  const RoutineHandle handle = StartRoutine(waiting, std::move(routine));
  if (!StepUntil([&] { return !handle.IsRunning(); }, seconds)) {
    throw std::runtime_error("the awaited routine did not end");
  }
}

Json ServerTest::CallUser(const std::string& action, JsonObject params) {
  const auto reply = Await(RequestUser(Owner::App(), {{action, std::move(params)}}));
  return reply ? reply->GetData(action) : Json();
}

Json ServerTest::CallMaster(const std::string& action, JsonObject params) {
  const auto reply = Await(RequestMaster(Owner::App(), {{action, std::move(params)}}));
  return reply ? reply->GetData(action) : Json();
}

std::string ServerTest::GetRefusal(const std::string& action, JsonObject params, bool isMaster) {
  // Builds the request's envelope by hand, so that the answer's raw body can be read for its
  // status.
  const JsonObject request{{"action", action}, {"data", std::move(params)}};
  const JsonObject body{{"header", JsonObject{{"uuid", GetNetHost().GetUUID()}}},
                        {"requests", JsonArray{request}}};
  const HttpResponse answer =
      Await(Fetch({server->GetAddress() + (isMaster ? "master/api/" : "user/api/"),
                   body.Serialize(),
                   {{"Content-Type", "application/json"}}}));
  return answer.IsOk() ? "" : WWWRecoverbleError(answer.body).Status;
}

void ServerTest::ExpectUnhandledRefusal() {
  ExpectError("WWWClient: API Call Error");
  ExpectError("RequestWWW: not error recovery!!!");
  ExpectError("an unexpected error");
}

std::vector<std::string> ServerTest::GetSentActions() const {
  std::vector<std::string> actions;
  for (const auto& request : server->GetRequests()) {
    if (!request.action.starts_with('/')) actions.push_back(request.action);
  }
  return actions;
}

void ServerTest::StartServer() {
  // The old server ends before the new one starts on the same data folder; the assignment alone
  // would build the new one first.
  server.reset();
  server = std::make_unique<server::LocalServer>(_options);
  OverrideSetting(kServerListUrl.name, server->GetServerListUrl());
}

void ServerTest::Connect() {
  SetNetHost(host);
  // Looks up `server` at each call, so it follows one that WriteContent or SetSystemTime has
  // replaced without connecting again.
  Service<HttpClient>().WaitForTransfersEachFrame([this] { return server->GetHeldCount(); });
}

}  // namespace meridian
