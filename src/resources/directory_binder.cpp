#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/io/archive.h"
#include "platform/io/http.h"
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

void Keep(const Partition& partition, const std::string& path, const std::string& bytes) {
  std::string error;
  if (!WriteFileAtomically(DirectoryCache::FilePath(partition, path), bytes, &error)) {
    return LogError("DirectoryBinder Error: {}", error);
  }
  DownloadHistoryManager::Save(DirectoryCache::CacheKey(partition, path), partition.version);
}

Task<std::optional<std::string>> Download(Partition partition, std::string path) {
  HttpResponse answer = co_await Fetch({MakeUrl(partition.url, path)});
  if (!answer.IsOk()) {
    LogError("DirectoryBinder Error: {}", answer.Describe());
    co_return std::nullopt;
  }
  Keep(partition, path, answer.body);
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
