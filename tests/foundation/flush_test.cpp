/*
 * Records the order in which files are synced and renamed, to prove that important data reaches
 * the disk before it replaces older data. The program's own fsync, fdatasync and rename stand in
 * front of the C library's: each notes its call in a shared log and then passes it on. The fixture
 * switches the log on for the length of a test, and Take empties it between steps.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "core/user/user_identifier.h"
#include "foundation/files.h"
#include "platform/scene/preferences.h"
#include "server/core/database.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

/// What reaches the disk, and in what order, while a test listens.
struct DiskLog {
  // The replaced functions can be called from any thread, so both the lines and the switch are
  // touched only under this lock.
  std::mutex mutex;
  std::vector<std::string> lines;
  bool isListening = false;
};

DiskLog& Log() {
  // Built on first use, so a call during static initialisation finds it ready.
  static DiskLog log;
  return log;
}

std::string PathOf(int file) {
  char path[4096];
  const ssize_t size =
      readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path - 1);
  // readlink adds no closing zero, so the text is built from the size it returns.
  return size < 0 ? "?" : std::string(path, static_cast<size_t>(size));
}

void Note(std::string line) {
  DiskLog& log = Log();
  const std::lock_guard lock(log.mutex);
  if (log.isListening) log.lines.push_back(std::move(line));
}

template <typename Function>
Function Real(const char* name) {
  // RTLD_NEXT looks past this program's own definition. An ordinary lookup could find the
  // replacement again, which would then call itself without end.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace meridian

// In place of the C library's own, which they call.
extern "C" int fsync(int file) {
  static const auto real = meridian::Real<int (*)(int)>("fsync");
  // Noted before the real call, so the log keeps the order in which the calls began, failed ones
  // included.
  meridian::Note("sync " + meridian::PathOf(file));
  return real(file);
}

extern "C" int fdatasync(int file) {
  static const auto real = meridian::Real<int (*)(int)>("fdatasync");
  meridian::Note("sync " + meridian::PathOf(file));
  return real(file);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = meridian::Real<int (*)(const char*, const char*)>("rename");
  meridian::Note(std::string("rename ") + from + " " + to);
  return real(from, to);
}

namespace meridian {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class FlushTest : public EngineTest {
 protected:
  // Listening begins after the engine's own set-up and clears the log, so a test sees only its own
  // writes.
  FlushTest() { Listen(true); }
  ~FlushTest() override { Listen(false); }

  static void Listen(bool isListening) {
    const std::lock_guard lock(Log().mutex);
    Log().isListening = isListening;
    Log().lines.clear();
  }

  static std::vector<std::string> Take() {
    const std::lock_guard lock(Log().mutex);
    return std::exchange(Log().lines, {});
  }

  /// The lines of a file that reached the disk before it replaced the old one, with its folder
  /// after.
  static auto IsFlushedReplacement(const std::filesystem::path& path) {
    const std::string file = path.string();
    const std::string folder = path.parent_path().string();
    // The content is synced first, or a power cut after the rename could leave the new name on
    // unwritten data. Syncing the folder then makes the rename itself last. The six dots match the
    // random end of the temporary name.
    return ElementsAre(MatchesRegex("sync " + file + "\\.tmp......"),
                       MatchesRegex("rename " + file + "\\.tmp...... " + file), "sync " + folder);
  }

  // The paths read from /proc have their symbolic links resolved, so the expected ones must be
  // resolved too.
  const std::filesystem::path folder = std::filesystem::canonical(config.dataDir);
};

TEST_F(FlushTest, ADurableWriteReachesTheDiskBeforeItReplacesTheOldFile) {
  ASSERT_TRUE(WriteFileDurably(folder / "file", "new"));
  EXPECT_THAT(Take(), IsFlushedReplacement(folder / "file"));
  // Others are replaced as safely against a killed process, but without waiting for the disk.
  ASSERT_TRUE(WriteFileAtomically(folder / "cache", "new"));
  // Exactly one line is allowed, so any sync would fail the test.
  EXPECT_THAT(Take(), ElementsAre(ContainsRegex("^rename ")));
}

TEST_F(FlushTest, TheFilesThatNameTheAccountAreFlushed) {
  UserIdentifier::SaveUUID(UserIdentifier::GenerateUUID());
  std::vector<std::string> lines = Take();
  // Saving writes two files one after the other, three lines each, with the preferences first.
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3),
              IsFlushedReplacement(folder / Preferences::kFileName));
  EXPECT_THAT(std::vector(lines.begin() + 3, lines.end()),
              IsFlushedReplacement(folder / "device_id"));

  Service<Preferences>().SetInt("volume", 3);
  // No flush is called here; the passing frames have to write the change.
  Step(2);
  EXPECT_THAT(Take(), IsFlushedReplacement(folder / Preferences::kFileName));

  server::Database database(folder / "server");
  // Drops what creating the database wrote, so that the next lines come from SetSetting alone.
  Take();
  database.SetSetting("port", 1);
  // With a write-ahead log SQLite commits into the -wal file, so its sync is what makes the
  // setting durable.
  EXPECT_THAT(Take(), Contains("sync " + (folder / "server/players.sqlite-wal").string()));
}

}  // namespace
}  // namespace meridian
