// The shared object `libmeridian-http.so`: the server's HTTP front through cpp-httplib, behind the
// types of http_library.h. Only this file is linked with the library.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/core/http_library.h"

namespace meridian::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Waits until the socket is ready for `events`, or the time is up.
bool WaitFor(int socket, short events, Clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd wait{.fd = socket, .events = events};
    const int ready = poll(&wait, 1, static_cast<int>(std::min<int64_t>(left, 60'000)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

/// A connection that the front accepted, with what it has read of it already.
class Connection final : public httplib::Stream {
 public:
  Connection(int socket, std::string received, Clock::time_point deadline,
             std::chrono::milliseconds writeTime)
      : _socket(socket),
        _received(std::move(received)),
        _deadline(deadline),
        _writeTime(writeTime) {}

  bool is_readable() const override {
    return _read < _received.size() || WaitFor(_socket, POLLIN, _deadline);
  }

  /// Also false once the client has closed its end.
  bool is_writable() const override {
    return WaitFor(_socket, POLLOUT, Clock::now() + _writeTime) && IsAlive();
  }

  ssize_t read(char* data, size_t size) override {
    if (_read < _received.size()) {
      const size_t count = std::min(size, _received.size() - _read);
      std::memcpy(data, _received.data() + _read, count);
      _read += count;
      return static_cast<ssize_t>(count);
    }
    for (;;) {
      if (!WaitFor(_socket, POLLIN, _deadline)) return -1;
      const ssize_t count = recv(_socket, data, size, MSG_DONTWAIT);
      if (count >= 0 || (errno != EAGAIN && errno != EINTR)) return count;
    }
  }

  ssize_t write(const char* data, size_t size) override {
    for (;;) {
      if (!WaitFor(_socket, POLLOUT, Clock::now() + _writeTime)) return -1;
      const ssize_t count = send(_socket, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (count >= 0 || (errno != EAGAIN && errno != EINTR)) return count;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Describe(getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Describe(getsockname, ip, port);
  }
  socket_t socket() const override { return _socket; }

 private:
  bool IsAlive() const {
    pollfd wait{.fd = _socket, .events = POLLIN};
    if (poll(&wait, 1, 0) == 0) return true;
    char byte = 0;
    const ssize_t count = recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
  }

  void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (name(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
        address.sin_family == AF_INET) {
      inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
      port = ntohs(address.sin_port);
    }
    ip = text;
  }

  int _socket;
  std::string _received;
  size_t _read = 0;
  Clock::time_point _deadline;
  std::chrono::milliseconds _writeTime;
};

class Sink final : public HttpSink {
 public:
  explicit Sink(httplib::DataSink& sink) : _sink(sink) {}

  bool Write(const char* data, size_t size) override { return _sink.write(data, size); }
  bool IsWritable() const override { return _sink.is_writable(); }

 private:
  httplib::DataSink& _sink;
};

using Handler = std::function<void(HttpRequest&, HttpReply&)>;

/// Runs `handler` on the library's request and hands what it filled in to the library's reply.
void Handle(const httplib::Request& request, httplib::Response& response, const Handler& handler) {
  // The library reads the ranges from the request when it writes the reply.
  HttpRequest ours{request.method, request.path, request.body,
                   const_cast<httplib::Ranges&>(request.ranges),
                   [&request](const std::string& name) { return request.get_header_value(name); }};
  HttpReply reply;
  handler(ours, reply);
  if (reply.status != -1) response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.provide) {
    response.set_content_provider(reply.size, reply.type,
                                  [provide = std::move(reply.provide)](size_t offset, size_t length,
                                                                       httplib::DataSink& sink) {
                                    Sink ours(sink);
                                    return provide(offset, length, ours);
                                  });
  }
}

/// Answers the connections that it is handed, one request each.
class Server final : public HttpServer, httplib::Server {
 public:
  explicit Server(HttpServerSetup setup)
      : _placeholder(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The library takes a server without a listening socket for one that is stopping, and cuts
    // the bodies of its replies short. This one never listens: the caller accepts.
    svr_sock_ = _placeholder;
    set_payload_max_length(setup.maxRequestBytes);
    set_pre_routing_handler([route = std::move(setup.route)](const httplib::Request& request,
                                                             httplib::Response& response) {
      bool isAnswered = false;
      Handle(request, response,
             [&](HttpRequest& ours, HttpReply& reply) { isAnswered = route(ours, reply); });
      return isAnswered ? httplib::Server::HandlerResponse::Handled
                        : httplib::Server::HandlerResponse::Unhandled;
    });
    for (auto& [path, handler] : setup.posts) {
      Post(path, [handler = std::move(handler)](const httplib::Request& request,
                                                httplib::Response& response) {
        Handle(request, response, handler);
      });
    }
  }

  ~Server() override {
    svr_sock_ = INVALID_SOCKET;
    if (_placeholder >= 0) close(_placeholder);
  }

  void Answer(int socket, std::string received, Clock::time_point deadline,
              std::chrono::milliseconds writeTime) override {
    Connection connection(socket, std::move(received), deadline, writeTime);
    bool isClosed = false;
    process_request(connection, true, isClosed, [](httplib::Request&) {});
  }

 private:
  int _placeholder;
};

}  // namespace
}  // namespace meridian::server

extern "C" meridian::server::HttpServer* meridian_make_http_server(
    meridian::server::HttpServerSetup setup) {
  return new meridian::server::Server(std::move(setup));
}
