#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

namespace meridian::server {

class HttpServer;
struct World;

/// The site's pages lie beside the server list.
constexpr std::string_view kServerListPath = "/site/gameServerList.json";

/// The server's HTTP side: the server list, both APIs and the files of the content folder.
class HttpFront {
 public:
  explicit HttpFront(World& world);
  ~HttpFront();

  /// Takes a loopback port; 0 means any free one.
  bool Bind(int port);
  int GetPort() const { return _port; }
  /// Starts answering on the bound port.
  void Start();
  /// Closes the port and ends the replies in progress. `Bind` opens it again.
  void Stop();
  bool IsRunning() const { return _thread.joinable(); }

 private:
  World& _world;
  std::unique_ptr<HttpServer> _server;
  int _socket = -1;
  int _port = 0;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

}  // namespace meridian::server
