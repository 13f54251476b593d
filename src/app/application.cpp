#include "app/application.h"

#include <malloc.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "core/ui_manager/ui_manager.h"
#include "foundation/settings.h"
#include "net/client_conf.h"

namespace meridian {
namespace {

std::filesystem::path GetDefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "meridian";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("There is no home folder: give --data-dir.");
  return std::filesystem::path(home) / ".local/share/meridian";
}

/// Left alone, the allocator learns that blocks as large as a picture are common, and from then on
/// keeps them when they are freed, in each thread that decodes one.
void ReturnLargeBlocksWhenFreed() {
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // Nor is the free room at the heap's top handed back as soon as it passes a few blocks: the
  // graphics driver takes and frees such blocks for each call in every frame that moves, and giving
  // their pages back and faulting them in again cost more than the drawing. The heap is trimmed
  // whole as a screen is let go of.
  constexpr int kKeptTop = 4 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kKeptTop);
  // Nor should those threads have a heap of their own to keep them in: the free room of a second
  // heap is of no use to the first, and the game's threads seldom allocate at the same moment. The
  // allocator settles the number of heaps once a few threads have started, so this comes before
  // any thread does, whatever a program makes first.
  mallopt(M_ARENA_MAX, 1);
}

[[maybe_unused]] const bool kIsAllocatorSet = (ReturnLargeBlocksWhenFreed(), true);

/// 0 for anything but a whole number.
int ReadSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, side).ptr == end ? side : 0;
}

}  // namespace

Application::Application(ApplicationOptions options) {
  EngineConfig& config = options.engine;
  if (config.dataDir.empty()) config.dataDir = GetDefaultDataDir();
  _dataFolder.emplace(config.dataDir);
  if (options.onFolderTaken) options.onFolderTaken();
  if (!options.settingsFile.empty()) LoadSettings(options.settingsFile);
  if (!options.serverListUrl.empty()) OverrideSetting(kServerListUrl.name, options.serverListUrl);

  if (kServerListUrl.Get().empty()) {
    _server = std::make_unique<server::LocalServer>(
        server::ServerOptions{.contentFolder = Engine::BuildDir() / "content",
                              .dataFolder = config.dataDir / "server",
                              .testControls = options.testControls,
                              .answersLater = options.serverAnswersLater,
                              .systemTime = options.serverTime});
    OverrideSetting(kServerListUrl.name, _server->GetServerListUrl());
  }
  _engine = std::make_unique<Engine>(std::move(config));
  if (_server) Service<NoticeFlags>().isSaveOnDevice = true;
  if (_server && !_server->GetDamagedSave().empty()) {
    const server::SaveSalvage salvage = _server->GetSalvage();
    NoticeFlags& flags = Service<NoticeFlags>();
    flags.isSaveSetAside = true;
    flags.keptDevices = salvage.keptDevices;
    flags.isSaveWhole = salvage.isWhole;
  }
}

Application::~Application() {
  _engine.reset();
  ResetSettings();
}

std::optional<PixelSize> ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const PixelSize size{ReadSide(text.substr(0, cross)), ReadSide(text.substr(cross + 1))};
  if (!Bitmap::IsValidSize(size)) return std::nullopt;
  return size;
}

}  // namespace meridian
