/*
 * Starts a server on a data folder and gives its owner a handle on it. The constructor locks the
 * folder, binds a port, opens or begins the database and loads the content, and only then lets the
 * front answer. The World is shared with the front and the making thread, so the methods that read
 * its requests or database take its mutex first.
 */
#include "server/local_server.h"

#include <latch>

#include "server/core/http_front.h"
#include "server/core/testing/controls.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

/// Answers the port to keep for the next run, or 0 when the database already keeps it.
int Listen(HttpFront& front, World& world, int wantedPort) {
  // A port asked for is taken or the start fails; no other is tried in its place.
  if (wantedPort != 0) {
    if (front.Bind(wantedPort)) return 0;
    throw std::runtime_error(fmt::format("port {} is not free", wantedPort));
  }
  if (!world.isDatabaseLater) {
    // With 40123 stored but now in use, Bind(0) below takes another, say 40500. That number is
    // returned, and the constructor stores it for the next run to try first.
    const int lastPort = static_cast<int>(world.database.GetSetting(kPortSetting));
    if (lastPort != 0 && front.Bind(lastPort)) return 0;
  }
  if (!front.Bind(0)) throw std::runtime_error("the local server found no free port");
  return front.GetPort();
}

// Called for the first member to be initialised, so the folder is held before World touches it,
// and a throw leaves nothing else to undo.
FolderLock LockFolder(const std::filesystem::path& folder) {
  FolderLock lock;
  std::string error;
  const FolderLock::Outcome outcome = lock.Take(folder, &error);
  if (outcome == FolderLock::Outcome::HeldElsewhere) {
    throw std::runtime_error(fmt::format(
        "another server or game is already open on the data folder {}", folder.string()));
  }
  if (outcome == FolderLock::Outcome::Failed || !RestrictToOwner(folder, lock, &error)) {
    throw std::runtime_error(error);
  }
  return lock;
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : _lock(LockFolder(options.dataFolder)),
      _world(std::make_unique<World>(options)),
      _front(std::make_unique<HttpFront>(*_world)) {
  const int newPort = Listen(*_front, *_world, options.port);
  // A new folder holds no database to check, nor any to set aside.
  if (_world->isDatabaseLater) {
    std::latch isHeld(1);
    _making = std::jthread([this, &isHeld, folder = options.dataFolder, newPort] {
      const std::lock_guard lock(_world->mutex);
      isHeld.count_down();
      _world->MakeDatabase(folder, newPort);
    });
    // The thread must own the mutex before the constructor goes on; otherwise a request or
    // GetPlayerState could lock it first and find no database. The wait also keeps `isHeld`, a
    // local captured by reference, alive until it is counted down.
    isHeld.wait();
  } else {
    if (newPort != 0) _world->database.SetSetting(kPortSetting, newPort);
    _salvage = _world->database.GetSalvage();
  }
  // The database, which the thread may still be making, is not needed here.
  _world->address = fmt::format("http://127.0.0.1:{}/{}/", _front->GetPort(), _world->secret);
  _world->ReloadContent();
  if (!options.answersLater) _front->Start();
}

// Members are destroyed in reverse order: the making thread is joined while the World that it uses
// still stands, and the folder's lock is released last.
LocalServer::~LocalServer() = default;

void LocalServer::StartAnswering() {
  if (!_front->IsRunning()) _front->Start();
}

std::string LocalServer::GetAddress() const { return _world->address; }

std::string LocalServer::GetServerListUrl() const {
  // The address already ends in '/', so the path's first character is dropped.
  return _world->address + std::string(kServerListPath.substr(1));
}

void LocalServer::Control(std::string_view line) {
  if (!_world->hasTestControls) throw std::runtime_error("the server's test controls are off");
  RunControl(*_world, *_front, line);
}

std::vector<RecordedRequest> LocalServer::GetRequests() const {
  const std::lock_guard lock(_world->mutex);
  // Copied under the lock, so the caller may read the list while new requests are recorded.
  return _world->requests;
}

void LocalServer::ClearRequests() {
  const std::lock_guard lock(_world->mutex);
  _world->requests.clear();
}

int LocalServer::GetHeldCount() const { return _world->holds.GetCount(); }

JsonObject LocalServer::GetPlayerState() const {
  const std::lock_guard lock(_world->mutex);
  // Asked under the mutex, which the making thread holds until it has finished with a new folder's
  // database.
  _world->RequireDatabase();
  const auto player = _world->database.LoadLatestPlayer();
  return player ? player->ToJson() : JsonObject();
}

std::filesystem::path LocalServer::GetDamagedSave() const { return _salvage.damagedCopy; }

SaveSalvage LocalServer::GetSalvage() const { return _salvage; }

}  // namespace meridian::server
