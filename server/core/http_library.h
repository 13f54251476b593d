#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The HTTP library that the server answers through, with the TLS and compression libraries that it
// brings, would load at every start of the game, before its window opens. It is reached instead
// through a shared object of the game's own, `libmeridian-http.so`, which the first server to
// answer opens beside the program; these types are all that the two share.

namespace meridian::server {

/// The byte ranges that a request asks for, each from its first byte to its last, where -1 leaves
/// an end open. The reply sends the ranges that are left in it.
using HttpRanges = std::vector<std::pair<ssize_t, ssize_t>>;

/// A request, as the library has read it: a POST's body only once the routes are reached.
struct HttpRequest {
  const std::string& method;
  const std::string& path;
  const std::string& body;
  HttpRanges& ranges;
  /// The value of a header, or "" when it is missing.
  std::function<std::string(const std::string& name)> getHeader;
};

/// Where a reply's body is written, piece by piece.
class HttpSink {
 public:
  virtual bool Write(const char* data, size_t size) = 0;
  virtual bool IsWritable() const = 0;

 protected:
  ~HttpSink() = default;
};

/// Writes `length` bytes from `offset` into the sink; false ends the reply there.
using HttpBodyProvider = std::function<bool(size_t offset, size_t length, HttpSink& sink)>;

/// A reply, handed back to the library once a handler has filled it.
struct HttpReply {
  /// -1 leaves it to the library: 200, or 206 for a range.
  int status = -1;
  std::vector<std::pair<std::string, std::string>> headers;
  size_t size = 0;
  std::string type;
  /// None for a reply without a body.
  HttpBodyProvider provide;
};

struct HttpServerSetup {
  size_t maxRequestBytes = 0;
  /// Sees every request first, before its body is read: true when it has answered it.
  std::function<bool(HttpRequest&, HttpReply&)> route;
  /// What `route` leaves: POSTs to these paths, with their bodies.
  std::vector<std::pair<std::string, std::function<void(HttpRequest&, HttpReply&)>>> posts;
};

/// One server of the library. It answers the connections that the caller accepts and hands it.
class HttpServer {
 public:
  virtual ~HttpServer() = default;
  /// Reads one request from a connected socket, of which `received` has already been read, and
  /// writes its reply. The rest of the request must arrive before `deadline`; each piece of the
  /// reply must leave within `writeTime`. The socket stays open.
  virtual void Answer(int socket, std::string received,
                      std::chrono::steady_clock::time_point deadline,
                      std::chrono::milliseconds writeTime) = 0;
};

}  // namespace meridian::server

/// Defined by the shared object alone.
extern "C" meridian::server::HttpServer* meridian_make_http_server(
    meridian::server::HttpServerSetup setup);

namespace meridian::server {

/// Opens the shared object at the first call; throws std::runtime_error, saying why, when it
/// cannot. Safe on any thread.
decltype(&meridian_make_http_server) HttpLibrary();

}  // namespace meridian::server
