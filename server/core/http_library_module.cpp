// The shared object `libmeridian-http.so`: the server's HTTP front through cpp-httplib, behind the
// types of http_library.h. Only this file is linked with the library.

#include <httplib.h>

#include "server/core/http_library.h"

namespace meridian::server {
namespace {

class Queue final : public httplib::TaskQueue {
 public:
  explicit Queue(std::unique_ptr<HttpConnectionQueue> queue) : _queue(std::move(queue)) {}

  void enqueue(std::function<void()> work) override { _queue->Enqueue(std::move(work)); }
  void shutdown() override { _queue->Shutdown(); }

 private:
  std::unique_ptr<HttpConnectionQueue> _queue;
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
void Answer(const httplib::Request& request, httplib::Response& response, const Handler& handler) {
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

/// Answers on a socket that it is given.
class Listener final : public httplib::Server {
 public:
  bool ListenOn(int socket) {
    svr_sock_ = socket;
    return listen_after_bind();
  }
};

class Server final : public HttpServer {
 public:
  explicit Server(HttpServerSetup setup) {
    _server.set_keep_alive_max_count(setup.maxRequestsOnConnection);
    _server.set_payload_max_length(setup.maxRequestBytes);
    _server.new_task_queue = [makeQueue = std::move(setup.makeQueue)] {
      return new Queue(makeQueue());
    };
    _server.set_pre_routing_handler(
        [route = std::move(setup.route)](const httplib::Request& request,
                                         httplib::Response& response) {
          bool isAnswered = false;
          Answer(request, response,
                 [&](HttpRequest& ours, HttpReply& reply) { isAnswered = route(ours, reply); });
          return isAnswered ? httplib::Server::HandlerResponse::Handled
                            : httplib::Server::HandlerResponse::Unhandled;
        });
    for (auto& [path, handler] : setup.posts) {
      _server.Post(path, [handler = std::move(handler)](const httplib::Request& request,
                                                        httplib::Response& response) {
        Answer(request, response, handler);
      });
    }
  }

  void Listen(int socket) override { _server.ListenOn(socket); }
  bool IsRunning() const override { return _server.is_running(); }
  void Stop() override { _server.stop(); }

 private:
  Listener _server;
};

}  // namespace
}  // namespace meridian::server

extern "C" meridian::server::HttpServer* meridian_make_http_server(
    meridian::server::HttpServerSetup setup) {
  return new meridian::server::Server(std::move(setup));
}
