#include "server/core/http_front.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <list>
#include <variant>

#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/version.h"
#include "server/core/api.h"
#include "server/core/http_library.h"
#include "server/core/reply_body.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

using Kind = Fault::Kind;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kSupportPath[] = "/site/support/";
constexpr size_t kMaxRequestBytes = 16 << 20;
constexpr size_t kChunkBytes = 512 << 10;
/// How long a client has to send its whole request; the game's take milliseconds.
constexpr auto kRequestTime = std::chrono::seconds(5);
/// At once. Further connections wait for one of these to end.
constexpr size_t kMaxConnections = 64;

/// Gives each connection a thread of its own, so that a slow client holds up nobody else, and
/// ends a connection whose request has not arrived whole in time. The library only limits the
/// time between two reads, which a client that sends a byte a second never reaches.
class ConnectionGuard final : public HttpConnectionQueue {
 public:
  explicit ConnectionGuard(const int& port) : _port(port) {}
  ~ConnectionGuard() override { Shutdown(); }

  void Enqueue(std::function<void()> work) override {
    std::unique_lock lock(_mutex);
    if (!_watch.joinable()) _watch = std::jthread([this](std::stop_token stop) { Watch(stop); });
    _changed.wait(lock, [&] { return _connections.size() < kMaxConnections; });
    Connection& connection = _connections.emplace_back();
    connection.deadline = std::chrono::steady_clock::now() + kRequestTime;
    connection.peer = FindNewPeer();
    connection.thread = std::thread([&connection, work = std::move(work)] {
      tConnection = &connection;
      work();
      tConnection = nullptr;
      connection.isDone = true;
    });
    _changed.notify_all();
  }

  void Shutdown() override {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _connections.empty(); });
    lock.unlock();
    if (_watch.joinable()) {
      _watch.request_stop();
      _watch.join();
    }
  }

  /// On a connection's thread, once its request has arrived whole.
  static void MarkArrived() {
    if (tConnection) tConnection->hasArrived = true;
  }

 private:
  /// A connection's socket and the address of its client, which tells it from a later socket that
  /// reuses the number.
  struct Peer {
    bool operator==(const Peer&) const = default;

    int socket = -1;
    std::string address;
  };

  struct Connection {
    std::thread thread;
    Peer peer;
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> hasArrived = false;
    std::atomic<bool> isDone = false;
    bool isCut = false;
  };

  static Option<Peer> DescribeSocket(int socket, int port) {
    struct stat status{};
    if (fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode)) return {};
    int listens = 0;
    socklen_t size = sizeof listens;
    if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) != 0 || listens) return {};
    sockaddr_in own{};
    size = sizeof own;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size) != 0 ||
        own.sin_family != AF_INET || ntohs(own.sin_port) != port) {
      return {};
    }
    sockaddr_storage peer{};
    size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    return Peer{socket, std::string(reinterpret_cast<const char*>(&peer), size)};
  }

  /// The socket that was accepted last: the library does not hand it over, and it is the only
  /// socket of the port that no connection has yet.
  Peer FindNewPeer() const {
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", code)) {
      int socket = -1;
      const std::string name = entry.path().filename();
      if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc()) {
        continue;
      }
      const Option<Peer> peer = DescribeSocket(socket, _port);
      if (peer && std::ranges::none_of(
                      _connections, [&](const Connection& known) { return known.peer == *peer; })) {
        return *peer;
      }
    }
    return {};
  }

  /// Looks at the connections every 50 ms while there are any, and sleeps while there are none.
  void Watch(std::stop_token stop) {
    while (!stop.stop_requested()) {
      {
        std::unique_lock lock(_mutex);
        if (!_changed.wait(lock, stop, [&] { return !_connections.empty(); })) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const std::lock_guard lock(_mutex);
      const auto now = std::chrono::steady_clock::now();
      for (auto connection = _connections.begin(); connection != _connections.end();) {
        if (connection->isDone) {
          connection->thread.join();
          connection = _connections.erase(connection);
          _changed.notify_all();
          continue;
        }
        // Only while the socket still belongs to that client; its reads then end at once.
        if (!connection->hasArrived && !connection->isCut && now > connection->deadline &&
            connection->peer.socket >= 0 &&
            DescribeSocket(connection->peer.socket, _port) == connection->peer) {
          ::shutdown(connection->peer.socket, SHUT_RDWR);
          connection->isCut = true;
        }
        ++connection;
      }
    }
  }

  static thread_local Connection* tConnection;

  const int& _port;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::list<Connection> _connections;
  std::jthread _watch;
};

thread_local ConnectionGuard::Connection* ConnectionGuard::tConnection = nullptr;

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

bool IsSameText(std::string_view a, std::string_view b) {
  // In a time that does not tell how much of the secret was right.
  unsigned char difference = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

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
      ConnectionGuard::MarkArrived();
      Responder(world, isStopping, reply).AnswerApi(api, request.body);
    });
  }
  // Not a route, as matching a pattern against a very long path would overflow the stack.
  setup.route = [&](HttpRequest& request, HttpReply& reply) {
    auto admitted = Admit(request, world, port);
    if (const int* refusal = std::get_if<int>(&admitted)) {
      reply.status = *refusal;
      return true;
    }
    const std::string& path = std::get<std::string>(admitted);
    if (request.method == "POST") {
      if (path == "/user/api/" || path == "/master/api/") return false;
      reply.status = 404;
      return true;
    }
    if (request.method != "GET" && request.method != "HEAD") return false;
    ConnectionGuard::MarkArrived();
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
  _hasEnded = false;
  // Connections wait on the bound port while the library loads.
  _thread = std::thread([this, socket = std::exchange(_socket, -1)] { Serve(socket); });
}

void HttpFront::Serve(int socket) {
  std::unique_ptr<HttpServer> server;
  try {
    HttpServerSetup setup{
        .maxRequestBytes = kMaxRequestBytes,
        // An idle kept-alive connection would hold up `Stop` for seconds.
        .maxRequestsOnConnection = 1,
        .makeQueue = [this] { return std::make_unique<ConnectionGuard>(_port); },
    };
    AddRoutes(setup, _world, _isStopping, _port);
    server.reset(HttpLibrary()(std::move(setup)));
  } catch (const std::exception& error) {
    // Its clients are then refused, as when it is down.
    LogError("The local server cannot answer: {}", error.what());
  }
  std::unique_lock lock(_mutex);
  if (!server || _isStopping) {
    close(socket);
    _hasEnded = true;
    return;
  }
  _server = std::move(server);
  lock.unlock();
  _server->Listen(socket);
  lock.lock();
  _hasEnded = true;
}

void HttpFront::Stop() {
  if (!IsRunning()) return;
  _isStopping = true;
  // A server that is not running yet would not see the stop.
  for (;; std::this_thread::yield()) {
    const std::lock_guard lock(_mutex);
    if (_hasEnded) break;
    if (_server && _server->IsRunning()) {
      _server->Stop();
      break;
    }
  }
  _thread.join();
}

}  // namespace meridian::server
