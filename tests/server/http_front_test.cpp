#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/support/server_test.h"

namespace meridian::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A client that writes its requests by hand.
class Connection {
 public:
  explicit Connection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  Connection(const Connection&) = delete;
  ~Connection() { close(_socket); }

  bool Send(std::string_view text) {
    return send(_socket, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
  }

  /// All that comes until the server closes the connection, or the time is up.
  std::string ReadToEnd(std::chrono::milliseconds limit = 10s) {
    std::string text;
    const auto end = Clock::now() + limit;
    for (char buffer[4096];;) {
      pollfd wait{.fd = _socket, .events = POLLIN};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
      const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      text.append(buffer, static_cast<size_t>(count));
    }
    return text;
  }

  /// Whether the server has closed the connection.
  bool IsClosed() {
    pollfd wait{.fd = _socket, .events = POLLIN};
    char byte = 0;
    return poll(&wait, 1, 0) == 1 && recv(_socket, &byte, 1, MSG_PEEK) <= 0;
  }

 private:
  int _socket;
};

int StatusOf(const std::string& reply) {
  return reply.starts_with("HTTP/1.1 ") ? std::stoi(reply.substr(9, 3)) : 0;
}

class HttpFrontTest : public ServerTest {
 protected:
  HttpFrontTest() { Locate(); }

  /// Again after `WriteContent`, which starts another server.
  void Locate() {
    const std::string address = server->GetAddress();
    const size_t colon = address.rfind(':');
    port = std::stoi(address.substr(colon + 1));
    root = address.substr(address.find('/', colon));
    host = fmt::format("127.0.0.1:{}", port);
  }

  std::string Ask(const std::string& request) {
    Connection connection(port);
    EXPECT_TRUE(connection.Send(request));
    return connection.ReadToEnd();
  }

  std::string Get(const std::string& path, const std::string& headers = "") {
    return Ask(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n{}\r\n", path, host, headers));
  }

  int port = 0;
  /// "/SECRET/"
  std::string root;
  std::string host;
};

TEST_F(HttpFrontTest, AnswersOnlyAClientThatWasGivenItsAddress) {
  const std::string list = "site/gameServerList.json";
  std::string wrongSecret = root;
  wrongSecret[1] = wrongSecret[1] == 'a' ? 'b' : 'a';
  const std::string body = R"({"header":{"uuid":"A"},"requests":[{"action":"user/status"}]})";
  const auto post = [&](const std::string& path, const std::string& type) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: {}\r\n{}Content-Length: {}\r\n\r\n{}", path, host,
                       type.empty() ? "" : "Content-Type: " + type + "\r\n", body.size(), body);
  };
  const struct {
    std::string request;
    int status;
  } cases[] = {
      {fmt::format("GET {}{} HTTP/1.1\r\nHost: {}\r\n\r\n", root, list, host), 200},
      {fmt::format("GET {}{} HTTP/1.1\r\nHost: localhost:{}\r\n\r\n", root, list, port), 200},
      {fmt::format("GET /{} HTTP/1.1\r\nHost: {}\r\n\r\n", list, host), 403},
      {fmt::format("GET {}{} HTTP/1.1\r\nHost: {}\r\n\r\n", wrongSecret, list, host), 403},
      {fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", root.substr(0, root.size() - 1), host),
       403},
      {fmt::format("GET {}{} HTTP/1.1\r\nHost: rebound.example:{}\r\n\r\n", root, list, port), 403},
      {fmt::format("GET {}{} HTTP/1.1\r\n\r\n", root, list), 403},
      {post(root + "user/api/", "application/json"), 200},
      {post(root + "user/api/", "application/json; charset=utf-8"), 200},
      {post(root + "user/api/", "text/plain"), 415},
      {post(root + "user/api/", "application/x-www-form-urlencoded"), 415},
      {post(root + "user/api/", ""), 415},
      {post("/user/api/", "application/json"), 403},
      {post(root + "user/api/x", "application/json"), 404},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_EQ(StatusOf(Ask(request)), status) << request;
  }
}

// A head is judged by what has come of it: the path as soon as it is long enough to show the
// secret, however slowly it comes, and the rest within two seconds of the connection.
TEST_F(HttpFrontTest, AHeadIsRefusedOrCutByWhatItHasSent) {
  std::string wrongSecret = root;
  wrongSecret[1] = wrongSecret[1] == 'a' ? 'b' : 'a';
  const struct {
    const char* what;
    std::string sent;
    int status;
  } cases[] = {
      {"a wrong secret, the line unfinished", "GET " + wrongSecret, 403},
      {"a path shorter than the secret", "GET /site/ HTTP/1.1\r\n", 403},
      {"no request line", std::string(40, 'x'), 400},
  };
  for (const auto& each : cases) {
    Connection connection(port);
    const auto start = Clock::now();
    EXPECT_TRUE(connection.Send(each.sent));
    EXPECT_EQ(StatusOf(connection.ReadToEnd(1s)), each.status) << each.what;
    EXPECT_LT(Clock::now() - start, 500ms) << each.what;
  }

  // Part of the secret tells nothing; a head that never ends, even with the secret, is cut.
  Connection partial(port);
  Connection endless(port);
  const auto start = Clock::now();
  EXPECT_TRUE(partial.Send("GET " + root.substr(0, root.size() / 2)));
  EXPECT_TRUE(endless.Send(fmt::format("GET {}site/ HTTP/1.1\r\nHost: {}\r\n", root, host)));
  EXPECT_EQ(partial.ReadToEnd(500ms), "");
  EXPECT_TRUE(endless.Send("X-Slow: 1\r\n"));
  EXPECT_EQ(partial.ReadToEnd(4s), "");
  EXPECT_EQ(endless.ReadToEnd(1s), "");
  EXPECT_TRUE(partial.IsClosed() && endless.IsClosed());
  EXPECT_GT(Clock::now() - start, 1500ms);
}

/// Connections held to the port by another process, as the user nobody when the tests run as root:
/// each sends the start of a request line and then, for every other one, a byte now and then, and
/// is opened again as soon as the server cuts it.
class SlowNeighbour {
 public:
  static constexpr size_t kConnections = 1000;

  SlowNeighbour(int port, std::chrono::milliseconds length) {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    const uid_t user = nobody ? nobody->pw_uid : geteuid();
    const gid_t group = nobody ? nobody->pw_gid : getegid();
    // Room for both ends of every connection, where the soft limit is the usual 1024.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    _process = fork();
    if (_process == 0) {
      // Only calls of the system from here on, as other threads of the parent may have held locks.
      close(report[0]);
      if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0) _exit(1);
      const uint64_t cut = Hold(port, length);
      _exit(::write(report[1], &cut, sizeof cut) == sizeof cut ? 0 : 1);
    }
    close(report[1]);
    _report = report[0];
    isOtherUser = user != geteuid();
  }
  SlowNeighbour(const SlowNeighbour&) = delete;
  ~SlowNeighbour() { Wait(); }

  /// How many of its connections the server cut.
  uint64_t Wait() {
    if (_process > 0) {
      if (::read(_report, &_cut, sizeof _cut) != sizeof _cut) _cut = 0;
      int status = 0;
      waitpid(_process, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      close(_report);
      _process = -1;
    }
    return _cut;
  }

  bool isOtherUser = false;

 private:
  static int Open(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        send(connection, "GET /", 5, MSG_NOSIGNAL) != 5) {
      close(connection);
      return -1;
    }
    return connection;
  }

  static uint64_t Hold(int port, std::chrono::milliseconds length) {
    int connections[kConnections];
    pollfd watched[kConnections];
    for (size_t at = 0; at < kConnections; ++at) connections[at] = Open(port);
    uint64_t cut = 0;
    for (const auto end = Clock::now() + length; Clock::now() < end;) {
      for (size_t at = 0; at < kConnections; ++at) {
        watched[at] = {.fd = connections[at], .events = POLLIN};
      }
      poll(watched, kConnections, 0);
      for (size_t at = 0; at < kConnections; ++at) {
        // Readable is cut: a refusal, or the end of the connection.
        if (connections[at] >= 0 && watched[at].revents == 0) {
          if (at % 2 == 1) send(connections[at], "/", 1, MSG_NOSIGNAL);
          continue;
        }
        if (connections[at] >= 0) {
          close(connections[at]);
          ++cut;
        }
        connections[at] = Open(port);
      }
      const timespec pause{.tv_sec = 0, .tv_nsec = 100'000'000};
      nanosleep(&pause, nullptr);
    }
    for (const int connection : connections) close(connection);
    return cut;
  }

  pid_t _process = -1;
  int _report = -1;
  uint64_t _cut = 0;
};

// Another user of the machine, without the secret, holds a thousand connections, some idle and
// some sending a byte now and then, and opens each again as soon as it is cut: the game's own
// requests are answered at once all the while.
TEST_F(HttpFrontTest, AThousandSlowConnectionsOfAnotherUserHoldUpNobody) {
  // Lets the neighbour's connections all be open before the first request.
  SlowNeighbour neighbour(port, 4s);
  std::this_thread::sleep_for(300ms);
  auto longest = Clock::duration::zero();
  int asked = 0;
  for (const auto start = Clock::now(); Clock::now() - start < 3500ms; ++asked) {
    const auto sent = Clock::now();
    EXPECT_EQ(StatusOf(Get(root + "site/gameServerList.json")), 200) << "request " << asked;
    longest = std::max(longest, Clock::now() - sent);
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(longest, 1s);
  // At least those that sent nothing more, after two seconds; the others go once their path is
  // long enough to show that it lacks the secret, a byte each round, which a slow machine may not
  // reach in time.
  const uint64_t cut = neighbour.Wait();
  EXPECT_GE(cut, SlowNeighbour::kConnections / 2);
  std::printf("%d requests beside %zu slow connections%s, %llu cut: the longest in %lld ms\n",
              asked, SlowNeighbour::kConnections, neighbour.isOtherUser ? " of another user" : "",
              static_cast<unsigned long long>(cut),
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
}

// The server answers once its thread has opened the HTTP library; a stop that comes before then
// must still end that thread, and a client that comes meanwhile waits for it.
TEST_F(HttpFrontTest, StopsAtOnceAfterStartingAndAnswersWhoCameMeanwhile) {
  for (int round = 0; round < 50; ++round) {
    server->Control("server down");
    server->Control("server up");
  }
  Connection waiting(port);
  EXPECT_TRUE(waiting.Send(
      fmt::format("GET {}site/gameServerList.json HTTP/1.1\r\nHost: {}\r\n\r\n", root, host)));
  EXPECT_EQ(StatusOf(waiting.ReadToEnd()), 200);
}

TEST_F(HttpFrontTest, LeavesClientsWaitingUntilItStartsAnswering) {
  server.reset();
  server =
      std::make_unique<LocalServer>(ServerOptions{.contentFolder = Engine::BuildDir() / "content",
                                                  .dataFolder = config.dataDir / "server",
                                                  .answersLater = true});
  Locate();
  Connection waiting(port);
  EXPECT_TRUE(waiting.Send(
      fmt::format("GET {}site/gameServerList.json HTTP/1.1\r\nHost: {}\r\n\r\n", root, host)));
  EXPECT_EQ(waiting.ReadToEnd(300ms), "");
  server->StartAnswering();
  EXPECT_EQ(StatusOf(waiting.ReadToEnd()), 200);
}

TEST_F(HttpFrontTest, AnswersOneRangeWithinTheFileAndRefusesTheRest) {
  WriteContent("ten.bin", "0123456789");
  Locate();
  const std::string path = root + "ten.bin";
  const auto ask = [&](const std::string& range) { return Get(path, "Range: " + range + "\r\n"); };
  const auto bodyOf = [](const std::string& reply) {
    return reply.substr(reply.find("\r\n\r\n") + 4);
  };

  const std::pair<std::string, std::string> parts[] = {{"bytes=2-4", "234"},
                                                       {"bytes=7-", "789"},
                                                       {"bytes=-3", "789"},
                                                       {"bytes=-30", "0123456789"},
                                                       {"bytes=8-100", "89"}};
  for (const auto& [range, body] : parts) {
    const std::string reply = ask(range);
    EXPECT_EQ(StatusOf(reply), 206) << range;
    EXPECT_EQ(bodyOf(reply), body) << range;
  }
  std::string many = "bytes=0-0";
  for (int i = 1; i < 200; ++i) many += fmt::format(",{}-{}", i % 10, 9);
  for (const std::string& range :
       {many, std::string("bytes=0-1,4-5"), std::string("bytes=10-"), std::string("bytes=99-200"),
        std::string("bytes=-0"), std::string("bytes=5-2")}) {
    const std::string reply = ask(range);
    EXPECT_EQ(StatusOf(reply), 416) << range;
    EXPECT_LT(reply.size(), 400u) << range;
  }
  EXPECT_THAT(ask("bytes=10-"), testing::HasSubstr("Content-Range: bytes */10\r\n"));
  EXPECT_EQ(bodyOf(Get(path)), "0123456789");
}

}  // namespace
}  // namespace meridian::server
