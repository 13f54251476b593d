#include <list>

#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/io/archive.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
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
    engine.On(Phase::EndOfFrame).AddListener(this, [this] { RecordWritten(false); });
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

Task<std::optional<std::string>> Load(std::optional<Partition> partition, std::string path) {
  if (!partition) co_return std::nullopt;
  const std::filesystem::path file = DirectoryCache::FilePath(*partition, path);
  if (!SafeJoin(DirectoryCache::DstPath(*partition), WithoutLeadingSlashes(path))) {
    LogError("DirectoryBinder Error: \"{}\" is not inside {}", path, partition->code);
    co_return std::nullopt;
  }
  const std::string key = DirectoryCache::CacheKey(*partition, path);
  if (!DownloadHistoryManager::Exists(key, partition->version, file)) {
    co_return co_await Download(*partition, path);
  }
  co_return co_await ReadInBackground([file] { return ReadFile(file); });
}

}  // namespace

bool DirectoryBinder::Bind(const Partition& partition) {
  _partition = partition;
  return true;
}

Task<std::optional<std::string>> DirectoryBinder::LoadByte(std::string path) const {
  return Load(_partition, std::move(path));
}

void DirectoryBinder::Disporse() { LogInfo("DirectoryBinder Disporse."); }

}  // namespace meridian
