#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/data_folder.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/scene/engine.h"
#include "server/local_server.h"

namespace meridian {

struct ApplicationOptions {
  /// An empty data folder means the user's own, under the XDG data home.
  EngineConfig engine;
  /// Optional.
  std::filesystem::path settingsFile;
  /// Holds over the settings. When neither names a server list, the local server is started.
  std::string serverListUrl;
  bool testControls = false;
  /// Leaves the local server's clients waiting until `GetServer()->StartAnswering()`.
  bool serverAnswersLater = false;
  /// Called once the data folder is this process's, before the local server starts.
  std::function<void()> onFolderTaken;
  /// The local server's time, as `ServerOptions::systemTime` takes it; empty for the real one.
  std::function<int64_t()> serverTime;
};

/// The wiring that the game and the journey driver share: settings, the local server and the
/// engine. The game starts with `GetEngine().Launch()`.
class Application {
 public:
  /// Throws std::runtime_error, with a sentence for the player, when something cannot start, and
  /// FolderInUse when another game has the data folder open.
  explicit Application(ApplicationOptions options);
  ~Application();

  Engine& GetEngine() { return *_engine; }
  /// Null when the game talks to another server.
  server::LocalServer* GetServer() { return _server.get(); }

 private:
  std::optional<DataFolder> _dataFolder;
  std::unique_ptr<server::LocalServer> _server;
  std::unique_ptr<Engine> _engine;
};

/// Reads "750x1334"; nothing for another form or a size that cannot be drawn.
std::optional<PixelSize> ParseScreenSize(std::string_view text);

}  // namespace meridian
