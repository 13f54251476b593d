#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/files.h"
#include "foundation/json/json.h"
#include "server/core/save_salvage.h"
#include "server/core/testing/recorded_request.h"

namespace meridian::server {

struct World;
class HttpFront;

struct ServerOptions {
  /// The built sample content: masters, packages and site pages.
  std::filesystem::path contentFolder;
  /// Holds the players' database; made when missing.
  std::filesystem::path dataFolder;
  /// 0 takes the port of the last run, so that cached addresses stay good, or else any free one.
  int port = 0;
  /// Allows `Control` and keeps a record of the requests.
  bool testControls = false;
  /// Leaves clients waiting on the bound port until `StartAnswering`.
  bool answersLater = false;
  /// Takes no purchase of the desktop's stand-in store, and grants none of its receipts: for a
  /// server that others share, where the stand-in would give gems for nothing.
  bool refusesStandInStore = false;
  /// The system's time in Unix seconds, called on the server's threads; empty for the real one. A
  /// game on a stepped clock gives that clock, so that what the server starts now is as old as the
  /// game's frames say.
  std::function<int64_t()> systemTime;
};

/// The stand-in for the operator's server. It listens on loopback, on threads of its own, from
/// construction to destruction. See docs/server.md.
class LocalServer {
 public:
  /// Throws std::runtime_error when another server or game holds the data folder, the database
  /// cannot be opened or no port can be bound. Only its user may enter the data folder.
  explicit LocalServer(const ServerOptions& options);
  ~LocalServer();

  /// For a server made to answer later.
  void StartAnswering();

  /// "http://127.0.0.1:PORT/SECRET/", where the secret is new at each start.
  std::string GetAddress() const;
  std::string GetServerListUrl() const;

  /// Runs one test control, such as "server fail story/validmain 0108" or "player after_tutorial".
  /// Throws std::runtime_error, saying what is wrong, for a line that it cannot run.
  void Control(std::string_view line);

  /// Every action and file asked for so far, oldest first.
  std::vector<RecordedRequest> GetRequests() const;
  void ClearRequests();
  /// The replies that a "hold" control is keeping back. A stepped clock does not wait for these.
  int GetHeldCount() const;
  /// The saved state of the player who was last heard from or prepared.
  JsonObject GetPlayerState() const;
  /// Where the players' database, found damaged at the start, was set aside; empty when it was
  /// sound.
  std::filesystem::path GetDamagedSave() const;
  /// What the new database took over from that damaged one.
  SaveSalvage GetSalvage() const;

 private:
  FolderLock _lock;
  std::unique_ptr<World> _world;
  std::unique_ptr<HttpFront> _front;
  /// What the opening of the database set aside and took over; a new folder's holds nothing.
  SaveSalvage _salvage;
  /// Makes the database of a new folder.
  std::jthread _making;
};

}  // namespace meridian::server
