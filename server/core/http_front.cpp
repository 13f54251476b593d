#include "server/core/http_front.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/version.h"
#include "server/core/api.h"
#include "server/core/http_library.h"
#include "server/core/reply_body.h"
#include "server/core/stand_in_store.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

using Kind = Fault::Kind;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kSupportPath[] = "/site/support/";
constexpr size_t kMaxRequestBytes = 16 << 20;
constexpr size_t kChunkBytes = 512 << 10;
/// From its connection to the end of its headers, which the game sends at once.
constexpr auto kHeadTime = std::chrono::seconds(2);
constexpr size_t kMaxHeadBytes = 64 << 10;
/// For the body of a request whose head showed the secret, and for each piece of a reply.
constexpr auto kBodyTime = std::chrono::seconds(5);
constexpr auto kWriteTime = std::chrono::milliseconds(5000);
/// Answered at once. Further admitted connections wait for one of these to end.
constexpr size_t kMaxAnswering = 64;

using Clock = std::chrono::steady_clock;

bool IsSameText(std::string_view a, std::string_view b) {
  // In a time that does not tell how much of the secret was right.
  unsigned char difference = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

/// Answers the connections that the gate admits, each on a thread, up to `kMaxAnswering` at once.
class Answerers {
 public:
  explicit Answerers(HttpServer& server) : _server(server) {}
  Answerers(const Answerers&) = delete;
  Answerers& operator=(const Answerers&) = delete;
  ~Answerers() { Finish(); }

  void Add(int socket, std::string received) {
    const std::lock_guard lock(_mutex);
    _queue.push_back({socket, std::move(received)});
    // Idle threads that were woken already may not have taken theirs yet.
    if (_queue.size() > _idle && _threads.size() < kMaxAnswering) {
      _threads.emplace_back([this] { Run(); });
    }
    _changed.notify_one();
  }

  /// Lets the connections in progress end, and closes those that wait.
  void Finish() {
    {
      const std::lock_guard lock(_mutex);
      _isFinishing = true;
      _changed.notify_all();
    }
    for (std::thread& thread : _threads) thread.join();
    _threads.clear();
    for (const Admitted& waiting : _queue) close(waiting.socket);
    _queue.clear();
  }

 private:
  struct Admitted {
    int socket;
    std::string received;
  };

  void Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
      ++_idle;
      _changed.wait(lock, [&] { return _isFinishing || !_queue.empty(); });
      --_idle;
      if (_isFinishing) return;
      Admitted next = std::move(_queue.front());
      _queue.pop_front();
      lock.unlock();
      _server.Answer(next.socket, std::move(next.received), Clock::now() + kBodyTime, kWriteTime);
      close(next.socket);
      lock.lock();
    }
  }

  HttpServer& _server;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Admitted> _queue;
  std::vector<std::thread> _threads;
  size_t _idle = 0;
  bool _isFinishing = false;
};

/// What the head of a request that has arrived so far tells.
enum class Verdict { Wait, Admit, Refuse, Garbled };

/// A request is admitted once its whole head has come, if its path begins with `root`, the
/// secret between slashes; refused as soon as the path has come far enough to hold the secret
/// and does not. All of the secret is compared at once, so that the refusals tell nothing of it.
Verdict Judge(std::string_view head, std::string_view root) {
  const size_t space = head.find(' ');
  if (space == head.npos) return head.size() > 16 ? Verdict::Garbled : Verdict::Wait;
  if (space == 0 || head.substr(0, space).find_first_of("\r\n") != head.npos) {
    return Verdict::Garbled;
  }
  const std::string_view target = head.substr(space + 1);
  const size_t end = target.find_first_of(" \r\n");
  if (end == target.npos && target.size() < root.size()) return Verdict::Wait;
  if (std::min(end, target.size()) < root.size() ||
      !IsSameText(target.substr(0, root.size()), root)) {
    return Verdict::Refuse;
  }
  if (head.find("\r\n\r\n") != head.npos || head.find("\n\n") != head.npos) return Verdict::Admit;
  return head.size() >= kMaxHeadBytes ? Verdict::Garbled : Verdict::Wait;
}

/// Best effort, on a socket that does not block: the connection is closed just after.
void Refuse(int socket, int status) {
  const std::string reply =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                  status == 403 ? "Forbidden" : "Bad Request");
  send(socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  close(socket);
}

/// Accepts every connection and reads its head on one thread, without waiting on any of them, so
/// that clients who hold connections open, or send slowly, take no thread of the server's. Only a
/// connection whose head has come whole, within `kHeadTime`, with the secret, goes on to be
/// answered.
void RunGate(int listening, int wake, const std::atomic<bool>& isStopping, std::string_view root,
             Answerers& answerers) {
  struct Waiting {
    int socket;
    std::string head;
    Clock::time_point deadline;
  };
  std::deque<Waiting> waiting;
  std::vector<pollfd> watched;
  // Accepts until none is left, and only then goes back to waiting.
  fcntl(listening, F_SETFL, fcntl(listening, F_GETFL) | O_NONBLOCK);
  while (!isStopping) {
    watched.assign({{.fd = listening, .events = POLLIN}, {.fd = wake, .events = POLLIN}});
    auto next = Clock::now() + std::chrono::seconds(1);
    for (const Waiting& each : waiting) {
      watched.push_back({.fd = each.socket, .events = POLLIN});
      next = std::min(next, each.deadline);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
    if (poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(wait, 0))) < 0 &&
        errno != EINTR) {
      LogError("The local server stops answering: {}", std::strerror(errno));
      break;
    }
    if (isStopping) break;
    const auto now = Clock::now();
    // Those that were there before this round's accepts, in the order of `watched`.
    for (size_t at = waiting.size(); at-- > 0;) {
      Waiting& each = waiting[at];
      Verdict verdict = Verdict::Wait;
      if (watched[at + 2].revents != 0) {
        char buffer[4096];
        const size_t room = kMaxHeadBytes - std::min(kMaxHeadBytes, each.head.size());
        const ssize_t count =
            recv(each.socket, buffer, std::min(room + 1, sizeof buffer), MSG_DONTWAIT);
        if (count > 0) {
          each.head.append(buffer, static_cast<size_t>(count));
          verdict = Judge(each.head, root);
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
          verdict = Verdict::Garbled;
        }
      }
      if (verdict == Verdict::Wait && now < each.deadline) continue;
      if (verdict == Verdict::Admit) {
        answerers.Add(each.socket, std::move(each.head));
      } else if (verdict == Verdict::Wait) {
        close(each.socket);
      } else {
        Refuse(each.socket, verdict == Verdict::Refuse ? 403 : 400);
      }
      waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(at));
    }
    if (watched[1].revents != 0) {
      uint64_t count = 0;
      [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
    }
    if (watched[0].revents == 0) continue;
    for (;;) {
      const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket >= 0) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        waiting.push_back({socket, {}, now + kHeadTime});
        continue;
      }
      // Out of descriptors: the connection that has waited longest makes room.
      if ((errno == EMFILE || errno == ENFILE) && !waiting.empty()) {
        close(waiting.front().socket);
        waiting.pop_front();
        continue;
      }
      if (errno != EINTR && errno != ECONNABORTED) break;
    }
  }
  for (const Waiting& each : waiting) close(each.socket);
}

/// Fits the request's range to a body of this size, for the library to apply. Several ranges, or
/// one that starts past the end, cannot be satisfied.
bool FitRange(HttpRanges& ranges, size_t size) {
  if (ranges.empty()) return true;
  const auto end = static_cast<ssize_t>(size);
  bool fits = false;
  if (ranges.size() == 1) {
    auto [first, last] = ranges.front();
    if (first < 0) {
      fits = last > 0 && end > 0;
      first = std::max<ssize_t>(end - last, 0);
      last = end - 1;
    } else {
      if (last < 0 || last >= end) last = end - 1;
      fits = first < end && first <= last;
    }
    ranges.front() = {first, last};
  }
  if (!fits) ranges.clear();
  return fits;
}

/// Answers one HTTP request.
class Responder {
 public:
  Responder(World& world, const std::atomic<bool>& isStopping, HttpReply& response)
      : _world(world), _isStopping(isStopping), _response(response) {}

  void AnswerApi(Api api, const std::string& body) {
    ApiReply reply = AnswerBatch(_world, api, body);
    _response.status = reply.httpStatus;
    for (auto& [name, value] : reply.headers) _response.headers.emplace_back(name, value);
    Deliver(ReplyBody::FromText(std::move(reply.body), kJsonType), reply.faults);
  }

  void AnswerText(std::string json) {
    Deliver(ReplyBody::FromText(std::move(json), kJsonType), {});
  }

  void AnswerGet(const std::string& path, HttpRanges& ranges) {
    std::unique_lock lock(_world.mutex);
    const Faults faults = _world.Receive({{path, Json()}});
    lock.unlock();

    auto body = FindBody(path);
    if (const Fault* replacement = faults.Find(Kind::Replace)) {
      body = ReplyBody::FromText(replacement->value.Serialize(), kJsonType);
    }
    if (!body) {
      _response.status = 404;
      return;
    }
    if (!FitRange(ranges, body->size)) {
      _response.status = 416;
      _response.headers.emplace_back("Content-Range", fmt::format("bytes */{}", body->size));
      return;
    }
    Deliver(std::move(*body), faults);
  }

 private:
  Option<ReplyBody> FindBody(const std::string& path) {
    if (path == kServerListPath) return MakeServerList();
    if (path.starts_with("/site/") && path.ends_with(".json")) return MakeSiteDocument(path);
    if (path.starts_with(kSupportPath)) return MakeSupportPage();
    return ReplyBody::FromFile(_world.content.GetFolder(), path);
  }

  /// One page for all its addresses, which carry the player's details in their path. It names its
  /// files through the server's address, as a path from the root would miss the secret.
  Option<ReplyBody> MakeSupportPage() const {
    const auto page =
        ReadFile(_world.content.GetFolder() / std::string(kSupportPath).substr(1) / "index.html");
    if (!page) return {};
    std::string text = *page;
    constexpr std::string_view kPlaceholder = "${server}";
    for (size_t at = text.find(kPlaceholder); at != text.npos;
         at = text.find(kPlaceholder, at + _world.address.size())) {
      text.replace(at, kPlaceholder.size(), _world.address);
    }
    return ReplyBody::FromText(std::move(text), "text/html; charset=utf-8");
  }

  /// With its placeholders filled in.
  Option<ReplyBody> MakeSiteDocument(const std::string& path) {
    const std::lock_guard lock(_world.mutex);
    const Json& document = _world.content.Read(path.substr(1));
    if (document.IsNull()) return {};
    return ReplyBody::FromText(document.Serialize(), kJsonType);
  }

  ReplyBody MakeServerList() const {
    JsonArray entries;
    // Also the build that sells gems through the outside provider's web shop.
    const std::string project = GetProjectVersion();
    for (const std::string& version : {project, project + "_3razid", std::string("1.0.0_qa")}) {
      entries.push_back(JsonObject{{"version", version}, {"apiUrl", _world.address}});
    }
    return ReplyBody::FromText(JsonObject{{"google", entries}}.Serialize(), kJsonType);
  }

  void Deliver(ReplyBody body, const Faults& faults) {
    if (const Fault* delay = faults.Find(Kind::Delay)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(*delay->value.AsLong()));
    }
    if (const Fault* status = faults.Find(Kind::HttpStatus)) {
      _response.status = *status->value.AsInt();
      return;
    }
    if (faults.Find(Kind::Garble)) body = ReplyBody::FromText("<html>{\"header\":", "text/html");
    if (body.size == 0) return;
    Stream(body, faults.Find(Kind::Drop) != nullptr, faults.Find(Kind::Hold) != nullptr);
  }

  /// Sends the body piece by piece, so that a package is never in memory whole.
  void Stream(const ReplyBody& body, bool drops, bool holds) {
    const size_t breakAt = drops || holds ? body.size / 2 : body.size;
    auto provide = [body, drops, breakAt, buffer = std::string(), &world = _world,
                    &isStopping = _isStopping](size_t offset, size_t length,
                                               HttpSink& sink) mutable {
      // A request's range may reach past the end.
      if (offset >= body.size) return false;
      if (offset == breakAt) {
        if (drops) return false;
        world.holds.Wait([&] { return !isStopping && sink.IsWritable(); });
      }
      const size_t untilBreak = offset < breakAt ? breakAt - offset : length;
      buffer.resize(std::min({length, untilBreak, kChunkBytes}));
      return !isStopping && body.read(offset, buffer) && sink.Write(buffer.data(), buffer.size());
    };
    _response.size = body.size;
    _response.type = body.type;
    _response.provide = std::move(provide);
  }

  World& _world;
  const std::atomic<bool>& _isStopping;
  HttpReply& _response;
};

/// The path after the secret, or an HTTP status that turns the request away. A page in a browser
/// knows neither the secret nor, through a name that leads to loopback, the right host; and it
/// cannot send JSON to another site without asking first.
std::variant<std::string, int> Admit(const HttpRequest& request, const World& world, int port) {
  const std::string host = request.getHeader("Host");
  if (host != fmt::format("{}:{}", kLoopback, port) && host != fmt::format("localhost:{}", port)) {
    return 403;
  }
  const std::string_view path = request.path;
  const size_t end = world.secret.size() + 1;
  if (path.size() <= end || path[0] != '/' || path[end] != '/' ||
      !IsSameText(path.substr(1, world.secret.size()), world.secret)) {
    return 403;
  }
  if (request.method == "POST") {
    const std::string type = request.getHeader("Content-Type");
    if (type != kJsonType && !type.starts_with(std::string(kJsonType) + ";")) return 415;
  }
  return std::string(path.substr(end));
}

/// Fills in the routes of `setup`.
void AddRoutes(HttpServerSetup& setup, World& world, const std::atomic<bool>& isStopping,
               const int& port) {
  const std::string root = "/" + world.secret;
  for (auto [path, api] : {std::pair("/user/api/", Api::User), {"/master/api/", Api::Master}}) {
    setup.posts.emplace_back(root + path, [&, api](HttpRequest& request, HttpReply& reply) {
      Responder(world, isStopping, reply).AnswerApi(api, request.body);
    });
  }
  setup.posts.emplace_back(root + std::string(kStorePurchasePath), [&](HttpRequest& request,
                                                                       HttpReply& reply) {
    const auto receipt =
        TakeStorePurchase(world, Json::TryParseObject(request.body).GetOrElse(JsonObject()));
    if (!receipt) {
      reply.status = world.refusesStandInStore ? 403 : 400;
      return;
    }
    Responder(world, isStopping, reply).AnswerText(JsonObject{{"receipt", *receipt}}.Serialize());
  });
  // Not a route, as matching a pattern against a very long path would overflow the stack.
  setup.route = [&](HttpRequest& request, HttpReply& reply) {
    auto admitted = Admit(request, world, port);
    if (const int* refusal = std::get_if<int>(&admitted)) {
      reply.status = *refusal;
      return true;
    }
    const std::string& path = std::get<std::string>(admitted);
    if (request.method == "POST") {
      if (path == "/user/api/" || path == "/master/api/" || path == kStorePurchasePath) {
        return false;
      }
      reply.status = 404;
      return true;
    }
    if (request.method != "GET" && request.method != "HEAD") return false;
    Responder(world, isStopping, reply).AnswerGet(path, request.ranges);
    return true;
  };
}

}  // namespace

HttpFront::HttpFront(World& world) : _world(world) {}

HttpFront::~HttpFront() {
  Stop();
  if (_socket >= 0) close(_socket);
}

bool HttpFront::Bind(int port) {
  if (_socket >= 0) close(_socket);
  _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_socket < 0) return false;
  // Not SO_REUSEPORT, which would let a second server share the port.
  const int on = 1;
  setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
      listen(_socket, SOMAXCONN) != 0) {
    close(std::exchange(_socket, -1));
    return false;
  }
  _port = ntohs(address.sin_port);
  return true;
}

void HttpFront::Start() {
  _isStopping = false;
  _wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // Connections wait on the bound port while the library loads.
  _thread = std::thread([this, socket = std::exchange(_socket, -1)] { Serve(socket); });
}

void HttpFront::Serve(int socket) {
  std::unique_ptr<HttpServer> server;
  try {
    HttpServerSetup setup{.maxRequestBytes = kMaxRequestBytes};
    AddRoutes(setup, _world, _isStopping, _port);
    server.reset(HttpLibrary()(std::move(setup)));
  } catch (const std::exception& error) {
    // Its clients are then refused, as when it is down.
    LogError("The local server cannot answer: {}", error.what());
  }
  if (server && _wake >= 0 && !_isStopping) {
    Answerers answerers(*server);
    RunGate(socket, _wake, _isStopping, "/" + _world.secret + "/", answerers);
    // The port closes first, so that nobody new waits on it for the replies in progress.
    close(std::exchange(socket, -1));
    answerers.Finish();
  }
  if (socket >= 0) close(socket);
}

void HttpFront::Stop() {
  if (!IsRunning()) return;
  _isStopping = true;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
  _thread.join();
  close(std::exchange(_wake, -1));
}

}  // namespace meridian::server
