#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/net_host.h"
#include "net/response.h"
#include "platform/io/http_message.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"

namespace meridian {

/// Stands in for the application above the server client, and notes what it is asked to do.
struct RecordingNetHost : INetHost {
  void ShowConnectingDisplay() override { isConnecting = true; }
  void CloseConnectingDisplay() override { isConnecting = false; }
  void ShowUncachedNetworkErrorNotice() override { notices.push_back("error"); }
  void ShowNetworkRetryNotice(Ref<WWWClient> client) override;
  void ShowNetworkRetryLimitNotice() override { notices.push_back("retry limit"); }
  void OnHttpHeaderRecieve(const HttpHeaders& received) override { headers = received; }
  void OnResourceHashDataRecieve(const Option<std::string>& hash) override { resourceHash = hash; }
  void HookResponse(const Response& response) override { hooked.push_back(response); }
  void RequestReview() override { ++reviewCount; }
  std::string GetUUID() override { return "TEST-DEVICE"; }
  std::string GetAppVersion() override { return "1.0.3"; }
  std::string GetMasterAPIHash() override { return masterHash; }
  void SetMasterAPIHash(const std::string& hash) override { masterHash = hash; }

  /// The retry notice's button.
  void PressRetry();

  bool isConnecting = false;
  /// "error", "retry" or "retry limit", in the order shown.
  std::vector<std::string> notices;
  std::vector<Ref<WWWClient>> retryQueue;
  HttpHeaders headers;
  Option<std::string> resourceHash;
  std::vector<Response> hooked;
  int reviewCount = 0;
  std::string masterHash;
};

/// An engine whose server client talks to a real local server over HTTP. Each frame waits for the
/// transfers in flight, so an answer is there one `Step` after its request.
class ServerTest : public EngineTest {
 protected:
  /// Serves the built sample content.
  ServerTest();
  ~ServerTest() override;

  /// From the first call on, the server's content is only what the test has written with this.
  void WriteContent(const std::string& path, std::string_view bytes);
  /// Restarts both the engine and the server, on the same data.
  void Restart();
  /// Starts the server again, on the same data, taking this for the system's time.
  void SetSystemTime(std::function<int64_t()> systemTime);

  /// Runs a routine to its end and gives its answer. Throws when that takes `seconds`.
  template <class T>
  T Await(Task<T> task, float seconds = 10) {
    std::optional<T> answer;
    Await(Keep(std::move(task), &answer), seconds);
    return std::move(answer).value();
  }
  void Await(Routine routine, float seconds = 10);

  /// The data of one user action; null when it is refused.
  Json CallUser(const std::string& action, JsonObject params = {});
  /// The data of one master action; null when it is refused.
  Json CallMaster(const std::string& action, JsonObject params = {});
  /// The status code with which a user action, or a master one, is refused; empty when it is not.
  std::string GetRefusal(const std::string& action, JsonObject params = {}, bool isMaster = false);
  /// Announces the errors that a refusal without a handler logs.
  static void ExpectUnhandledRefusal();
  /// The API actions that have reached the server, oldest first.
  std::vector<std::string> GetSentActions() const;

  std::unique_ptr<server::LocalServer> server;
  const std::shared_ptr<RecordingNetHost> host = std::make_shared<RecordingNetHost>();

 private:
  template <class T>
  static Routine Keep(Task<T> task, std::optional<T>* answer) {
    answer->emplace(co_await task);
  }

  /// A new engine on the shared clock, from where it stands.
  void StartEngine();
  void StartServer();
  void Connect();

  /// The engine's Unix seconds at the start of its latest frame, which the server takes for the
  /// system's time: both ends agree on the time, however slow the machine.
  const std::shared_ptr<std::atomic<int64_t>> _clock;
  server::ServerOptions _options;
};

}  // namespace meridian
