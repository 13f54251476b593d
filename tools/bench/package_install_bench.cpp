// Installs 200 MB of packages from the local server at 60 frames a second, and has curl fetch the
// same files. The goals: `vs_curl` at most 1.25, `worst_frame_ms` at most 33, and `memory_mb` well
// below the size of one file.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "foundation/files.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "net/net_host.h"
#include "platform/device/process_memory.h"
#include "platform/scene/engine.h"
#include "resources/resource_data_manager.h"
#include "server/local_server.h"

namespace meridian {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Shared out evenly among the codes by WriteContent: 4 packages are 50,000,000 bytes each, 25 are
// 8,000,000 each.
constexpr int64_t kTotalBytes = 200'000'000;
// Integer division gives 16,666 microseconds, a little under a sixtieth of a second.
constexpr std::chrono::microseconds kFrame(1'000'000 / 60);

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Decimal megabytes, the same unit as kTotalBytes.
double GetResidentMegabytes() { return GetResidentBytes() / 1e6; }

struct SilentHost : INetHost {
  void ShowConnectingDisplay() override {}
  void CloseConnectingDisplay() override {}
  void ShowUncachedNetworkErrorNotice() override {}
  void ShowNetworkRetryNotice(Ref<WWWClient>) override {}
  void ShowNetworkRetryLimitNotice() override {}
  void OnHttpHeaderRecieve(const HttpHeaders&) override {}
  void OnResourceHashDataRecieve(const Option<std::string>&) override {}
  void HookResponse(const Response&) override {}
  void RequestReview() override {}
  std::string GetUUID() override { return "BENCHMARK"; }
  std::string GetAppVersion() override { return "1.0.3"; }
  std::string GetMasterAPIHash() override { return {}; }
  void SetMasterAPIHash(const std::string&) override {}
};

// The filler is an empty file stretched to `size`, so it reads as zeros. libzip reads a file
// source only in zip_close, so the filler must still be there at that point; it stays beside the
// archive until the scratch folder goes.
void WriteArchive(const fs::path& file, int64_t size) {
  const fs::path filler = file.string() + ".filler";
  std::ofstream{filler};
  fs::resize_file(filler, size);
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  zip_file_add(archive, "filler", zip_source_file(archive, filler.c_str(), 0, size), 0);
  // Stored without compression, because zeros would deflate to almost nothing and leave hardly
  // anything to download.
  zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
  zip_close(archive);
}

/// Writes one archive for each code, and the manifest.
void WriteContent(const fs::path& folder, const std::vector<std::string>& codes) {
  fs::create_directories(folder);
  JsonArray index;
  for (const std::string& code : codes) {
    WriteArchive(folder / code, kTotalBytes / std::ssize(codes));
    // The size is taken from the finished archive, which is larger than its filler by the zip
    // headers.
    const JsonObject partition{{"url", "${server}" + code}, {"size", fs::file_size(folder / code)}};
    index.push_back(JsonObject{{"code", code}, {"partitions", JsonArray{partition}}});
  }
  const std::string manifest = JsonObject{{"index", index}}.Serialize();
  if (!WriteFileAtomically(folder / "masters/manifest/resource.json", manifest)) {
    throw std::runtime_error("cannot write the manifest");
  }
}

// One curl process fetches all the files into a newly emptied folder, and the time runs from its
// start to its exit. With -f an HTTP error gives a failing exit status, so an error page cannot
// count as a download.
double TimeCurl(const std::string& address, const std::vector<std::string>& codes,
                const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> words{"curl", "-sf", "--noproxy", "*", "--output-dir", folder};
  for (const std::string& code : codes) words.insert(words.end(), {"-O", address + code});
  // These pointers reach into the strings of `words`, which must not change again before the
  // spawn.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const auto start = Clock::now();
  pid_t child = 0;
  // Starting from -1 lets a curl that could not be started end in the same exception as one that
  // failed.
  int status = -1;
  if (posix_spawnp(&child, "curl", nullptr, nullptr, arguments.data(), environ) == 0) {
    waitpid(child, &status, 0);
  }
  if (status != 0) throw std::runtime_error("curl failed");
  return SecondsSince(start);
}

// Times are in seconds and memory in megabytes; worstFrame and memoryGrowth are peaks, not sums.
struct Measures {
  double seconds = 0;
  double worstFrame = 0;
  double memoryGrowth = 0;
};

// Carries the task's result out of the coroutine. The flag stays false until the task has
// finished, and must outlive the routine.
Routine NoteSuccess(Task<bool> task, bool* succeeded) { *succeeded = co_await task; }

// Steps the engine at the pace of a real game until the task ends or 60 seconds have passed,
// noting the longest step and the highest memory growth on the way.
Measures RunInRealTime(Engine& engine, Task<bool> task) {
  constexpr double kPatienceSeconds = 60;
  Measures measures;
  const double memoryBefore = GetResidentMegabytes();
  const auto start = Clock::now();
  const Lifetime running;
  bool succeeded = false;
  const RoutineHandle routine = StartRoutine(running, NoteSuccess(std::move(task), &succeeded));
  // Whatever the task does before StartRoutine returns would hold up a frame too, so it counts as
  // the first one.
  measures.worstFrame = SecondsSince(start);
  for (int frame = 1; routine.IsRunning() && SecondsSince(start) < kPatienceSeconds; ++frame) {
    // Each deadline is reckoned from the start, not from the previous frame: frame 3 is due after
    // 49,998 microseconds. After a slow step the next frames start without sleeping until the
    // schedule is met again.
    std::this_thread::sleep_until(start + frame * kFrame);
    // Taken after the sleep, so that idle time is no part of the frame.
    const auto frameStart = Clock::now();
    engine.Step(std::chrono::duration<float>(kFrame).count());
    measures.worstFrame = std::max(measures.worstFrame, SecondsSince(frameStart));
    measures.memoryGrowth = std::max(measures.memoryGrowth, GetResidentMegabytes() - memoryBefore);
  }
  // Covers both a task that returned false and one that ran out of time, since the flag is false
  // in either case.
  if (!succeeded) throw std::runtime_error("the load failed");
  measures.seconds = SecondsSince(start);
  return measures;
}

// The content must be written before the server offers it, and the server's address set before the
// manifest is loaded. The manifest is loaded ahead of the loop, so its time is in no iteration.
void MeasureInstalls(benchmark::State& state, const fs::path& scratch) {
  std::vector<std::string> codes;
  for (int i = 0; i < state.range(0); ++i) codes.push_back(fmt::format("Package{}", i));
  WriteContent(scratch / "content", codes);
  const server::LocalServer server({scratch / "content", scratch / "server"});
  OverrideSetting(kServerListUrl.name, server.GetServerListUrl());
  Engine engine({.dataDir = scratch / "data"});
  SetNetHost(std::make_shared<SilentHost>());
  auto& manager = ResourceDataManager::Instance();
  RunInRealTime(engine, manager.UpdateManifestData());

  Measures all;
  double curlSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Curl runs in the same iteration as the install, so that both meet a similar load on the
    // machine.
    curlSeconds += TimeCurl(server.GetAddress(), codes, scratch / "curl");
    // Without this, later iterations would find the packages of the first already installed.
    manager.DeleteAllResource();
    const ResourceDataManager::Requests requests(codes.begin(), codes.end());
    const Measures install = RunInRealTime(engine, manager.LoadPackage(requests));
    state.SetIterationTime(install.seconds);
    all.seconds += install.seconds;
    all.worstFrame = std::max(all.worstFrame, install.worstFrame);
    all.memoryGrowth = std::max(all.memoryGrowth, install.memoryGrowth);
  }
  // A ratio of sums over the iterations: 10 seconds of installs against 8 of curl give 1.25.
  state.counters["vs_curl"] = all.seconds / curlSeconds;
  state.counters["worst_frame_ms"] = all.worstFrame * 1000;
  state.counters["memory_mb"] = all.memoryGrowth;
}

void InstallPackages(benchmark::State& state) {
  SetLogFilter(LogLevel::Warning);
  // mkdtemp writes the folder's real name over the six X's, so this has to be a string that can be
  // changed in place.
  std::string scratch = fs::temp_directory_path() / "meridian-bench-XXXXXX";
  try {
    if (!mkdtemp(scratch.data())) throw std::runtime_error("cannot make a scratch folder");
    // The server and the engine live inside this call, so they are gone before the folder is
    // removed and the settings reset, even when it throws. Filesystem errors are runtime_errors as
    // well and end in the same handler.
    MeasureInstalls(state, scratch);
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
  }
  fs::remove_all(scratch);
  ResetSettings();
}

// The first download is of 25 packages.
BENCHMARK(InstallPackages)
    ->ArgName("packages")
    ->Arg(4)
    ->Arg(25)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace meridian
