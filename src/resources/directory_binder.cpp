#include <list>

#include "foundation/background.h"
#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/io/archive.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "resources/asset_bundle.h"
#include "resources/binders.h"
#include "resources/storage/background_read.h"
#include "resources/storage/download_history.h"
#include "resources/storage/local_cache.h"

namespace meridian {
namespace {

/// Paths are made from the server's texts. Escaped, they can add no query and no hidden "..".
std::string MakeUrl(const std::string& base, std::string_view path) {
  std::vector<std::string> steps =
      Split(base.ends_with('/') ? WithoutLeadingSlashes(path) : path, "/");
  for (std::string& step : steps) step = ReplaceAll(EscapeUrl(step), "+", "%20");
  return base + Join(steps, "/");
}

/// Downloads that are being written to disk on another thread. The history names each once it is
/// whole there, at the end of the frame after the one that fetched it, or at the end of the run:
/// the picture is wanted at once, and a kill before then costs only a second download.
class DownloadWrites : public Tracked {
 public:
  DownloadWrites() {
    Engine& engine = Engine::Get();
    engine.On(Phase::EndOfFrame).AddListener(this, [this] {
      RecordWritten(false);
      if (!_writes.empty()) Engine::KeepAwake();
    });
    engine.OnQuit.AddListener(this, [this] { RecordWritten(true); });
  }

  void Start(const Partition& partition, const std::string& path, std::string bytes) {
    Write& write = _writes.emplace_back();
    write.key = DirectoryCache::CacheKey(partition, path);
    write.version = partition.version;
    write.file.Start(DirectoryCache::FilePath(partition, path),
                     std::make_shared<const std::string>(std::move(bytes)));
  }

 private:
  struct Write {
    std::string key;
    std::string version;
    BackgroundWrite file;
    bool isOfThisFrame = true;
  };

  void RecordWritten(bool isLast) {
    std::erase_if(_writes, [isLast](Write& write) {
      if (std::exchange(write.isOfThisFrame, false) && !isLast) return false;
      const std::string error = write.file.Finish().value_or("");
      if (error.empty()) {
        DownloadHistoryManager::SaveAtEndOfFrame(write.key, write.version);
      } else {
        LogError("DirectoryBinder Error: {}", error);
      }
      return true;
    });
  }

  std::list<Write> _writes;
};

Task<std::optional<std::string>> Download(Partition partition, std::string path) {
  HttpResponse answer = co_await Fetch({MakeUrl(partition.url, path)});
  if (!answer.IsOk()) {
    LogError("DirectoryBinder Error: {}", answer.Describe());
    co_return std::nullopt;
  }
  Service<DownloadWrites>().Start(partition, path, answer.body);
  if (answer.body.empty()) co_return std::nullopt;
  co_return std::move(answer.body);
}

/// False, logged, for a path that leads out of the partition's folder.
bool IsInside(const Partition& partition, const std::string& path) {
  if (SafeJoin(DirectoryCache::DstPath(partition), WithoutLeadingSlashes(path))) return true;
  LogError("DirectoryBinder Error: \"{}\" is not inside {}", path, partition.code);
  return false;
}

/// The file of `path` once the whole of its version is on the device.
std::optional<std::filesystem::path> FindKept(const Partition& partition, const std::string& path) {
  std::filesystem::path file = DirectoryCache::FilePath(partition, path);
  const std::string key = DirectoryCache::CacheKey(partition, path);
  if (!DownloadHistoryManager::Exists(key, partition.version, file)) return std::nullopt;
  return file;
}

Task<std::optional<std::string>> Load(std::optional<Partition> partition, std::string path) {
  if (!partition || !IsInside(*partition, path)) co_return std::nullopt;
  const auto file = FindKept(*partition, path);
  if (!file) co_return co_await Download(*partition, path);
  co_return co_await ReadInBackground([file = *file] { return ReadFile(file); });
}

Task<std::optional<std::shared_ptr<AssetBundle>>> LoadBundle(std::optional<Partition> partition,
                                                             std::string path) {
  if (!partition || !IsInside(*partition, path)) co_return std::nullopt;
  if (const auto file = FindKept(*partition, path)) {
    auto opening = StartInBackground([file = *file] {
      std::error_code error;
      // As `Load` takes it: an empty file is none.
      if (std::filesystem::file_size(file, error) == 0 || error) {
        return std::optional<std::shared_ptr<AssetBundle>>();
      }
      return std::optional(AssetBundle::Open(file));
    });
    co_await NextFrame();
    co_return opening.get();
  }
  // A fresh download is still being written, so its bytes serve.
  auto bytes = co_await Download(*partition, path);
  if (!bytes) co_return std::nullopt;
  co_return AssetBundle::LoadFromMemory(std::move(*bytes), path);
}

}  // namespace

bool DirectoryBinder::Bind(const Partition& partition) {
  _partition = partition;
  return true;
}

Task<std::optional<std::string>> DirectoryBinder::LoadByte(std::string path) const {
  return Load(_partition, std::move(path));
}

Task<std::optional<std::shared_ptr<AssetBundle>>> DirectoryBinder::LoadBundle(
    std::string path) const {
  return meridian::LoadBundle(_partition, std::move(path));
}

void DirectoryBinder::Disporse() { LogInfo("DirectoryBinder Disporse."); }

}  // namespace meridian
