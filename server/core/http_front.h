#pragma once

#include <atomic>
#include <string_view>
#include <thread>

namespace meridian::server {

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
  /// Starts answering on the bound port, on a thread of its own.
  void Start();
  /// Closes the port and ends the replies in progress. `Bind` opens it again.
  void Stop();
  bool IsRunning() const { return _thread.joinable(); }

 private:
  /// On `_thread`: opens the HTTP library and answers on `socket` until stopped.
  void Serve(int socket);

  World& _world;
  /// Bound and not yet answered on.
  int _socket = -1;
  int _port = 0;
  std::atomic<bool> _isStopping = false;
  /// Wakes `_thread` to stop.
  int _wake = -1;
  std::thread _thread;
};

}  // namespace meridian::server
