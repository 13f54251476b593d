#include "app/data_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "resources/storage/local_cache.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

namespace fs = std::filesystem;

int ModeOf(const fs::path& path) {
  struct stat status{};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

class DataFolderTest : public EngineTest {
 protected:
  void Make(const fs::path& relative, mode_t mode) {
    const fs::path path = folder / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    chmod(path.c_str(), mode);
  }

  const fs::path folder = config.dataDir / "game";
};

TEST_F(DataFolderTest, LetsOnlyItsUserIn) {
  // A folder that the game made, whose entries were opened to others since.
  {
    const DataFolder first(folder);
  }
  Make("preferences.json", 0644);
  Make("server/players.sqlite", 0664);
  Make("read-only", 0400);
  chmod((folder / "server").c_str(), 0755);
  chmod(folder.c_str(), 0755);
  fs::create_symlink("/etc/hostname", folder / "link");
  const int outside = ModeOf("/etc/hostname");

  const DataFolder data(folder);
  EXPECT_EQ(ModeOf(folder), 0700);
  EXPECT_EQ(ModeOf(folder / "server"), 0700);
  EXPECT_EQ(ModeOf(folder / "preferences.json"), 0600);
  EXPECT_EQ(ModeOf(folder / "server/players.sqlite"), 0600);
  EXPECT_EQ(ModeOf(folder / "read-only"), 0400);
  EXPECT_EQ(ModeOf("/etc/hostname"), outside);

  // And what the game makes from now on.
  ASSERT_TRUE(WriteFileAtomically(folder / "new/deeper/file", "x"));
  EXPECT_EQ(ModeOf(folder / "new"), 0700);
  EXPECT_EQ(ModeOf(folder / "new/deeper"), 0700);
  EXPECT_EQ(ModeOf(folder / "new/deeper/file"), 0600);
  std::ofstream(folder / "plain") << "x";
  EXPECT_EQ(ModeOf(folder / "plain"), 0600);
}

// Given a folder that held other things, such as a home, the game changes no mode in it, at this
// launch or a later one; what it makes there is still its user's alone.
TEST_F(DataFolderTest, ChangesNoModeInAFolderThatItDidNotMake) {
  Make("notes.txt", 0644);
  Make("inner/list", 0640);
  chmod((folder / "inner").c_str(), 0755);
  chmod(folder.c_str(), 0755);
  for (int launch = 0; launch < 2; ++launch) {
    const DataFolder data(folder);
    EXPECT_EQ(ModeOf(folder), 0755);
    EXPECT_EQ(ModeOf(folder / "inner"), 0755);
    EXPECT_EQ(ModeOf(folder / "notes.txt"), 0644);
    EXPECT_EQ(ModeOf(folder / "inner/list"), 0640);
    ASSERT_TRUE(WriteFileAtomically(folder / "preferences.json", "{}"));
    EXPECT_EQ(ModeOf(folder / "preferences.json"), 0600);
    EXPECT_EQ(ModeOf(folder / ".lock"), 0600);
  }
  // An empty folder is taken for one of its own.
  fs::create_directories(config.dataDir / "empty");
  chmod((config.dataDir / "empty").c_str(), 0755);
  const DataFolder empty(config.dataDir / "empty");
  EXPECT_EQ(ModeOf(config.dataDir / "empty"), 0700);
}

TEST_F(DataFolderTest, ASecondGameChangesNothing) {
  const DataFolder first(folder);
  Make("unfinished.json.tmpAbC123", 0644);
  chmod(folder.c_str(), 0750);

  try {
    const DataFolder second(folder);
    ADD_FAILURE() << "A second game opened the folder";
  } catch (const FolderInUse& error) {
    EXPECT_THAT(error.what(),
                testing::HasSubstr("already open on the data folder " + folder.string()));
  }
  EXPECT_TRUE(fs::exists(folder / "unfinished.json.tmpAbC123"));
  EXPECT_EQ(ModeOf(folder / "unfinished.json.tmpAbC123"), 0644);
  EXPECT_EQ(ModeOf(folder), 0750);
}

// A killed game leaves its writes and downloads unfinished; the next launch clears them away, and
// nothing else: a download is not resumed, and one that is no longer needed would stay for good.
TEST_F(DataFolderTest, ClearsWhatAKilledGameLeftUnfinished) {
  const fs::path downloads = GetInstallDir(folder).lexically_relative(folder);
  const fs::path part = downloads / "a1b2/0/c3d4.part";
  const fs::path whole = downloads / "a1b2/0/e5f6";
  for (const fs::path& file : {part, whole, fs::path("server/players.sqlite.tmpAbC123"),
                               fs::path("notes.part"), fs::path("preferences.json")}) {
    Make(file, 0600);
  }

  const DataFolder data(folder);
  EXPECT_FALSE(fs::exists(folder / part));
  EXPECT_FALSE(fs::exists(folder / "server/players.sqlite.tmpAbC123"));
  EXPECT_TRUE(fs::exists(folder / whole));
  EXPECT_TRUE(fs::exists(folder / "notes.part"));
  EXPECT_TRUE(fs::exists(folder / "preferences.json"));
}

TEST_F(DataFolderTest, IsFreeOnceTheGameHasGone) {
  {
    const DataFolder first(folder);
  }
  const DataFolder next(folder);
  EXPECT_THROW(DataFolder{folder}, FolderInUse);
}

/// Another user's folder, or one that others could change, is refused before anything in it or
/// behind its links is touched: a folder of the game's own user then stays as it was.
TEST_F(DataFolderTest, RefusesAFolderThatAnotherUserCouldChange) {
  const passwd* nobody = getpwnam("nobody");
  // Only root can give a folder to another user; every other case runs for any user.
  const bool canGiveAway = geteuid() == 0 && nobody;
  const fs::path target = config.dataDir / "own";
  const auto makeTarget = [&] {
    fs::create_directories(target / "inner");
    std::ofstream(target / "players.sqlite") << "x";
    chmod((target / "players.sqlite").c_str(), 0644);
    chmod((target / "inner").c_str(), 0755);
    chmod(target.c_str(), 0755);
  };
  const auto linkServerToTarget = [&] { fs::create_symlink(target, folder / "server"); };
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* refusal;
    bool givesAway = false;
  };
  const Case cases[] = {
      {"another user's, open to all",
       [&] {
         fs::create_directories(folder);
         linkServerToTarget();
         ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
         chmod(folder.c_str(), 0777);
       },
       "it belongs to another user", true},
      {"its user's, open to all",
       [&] {
         fs::create_directories(folder);
         linkServerToTarget();
         chmod(folder.c_str(), 0777);
       },
       "others may write in it"},
      {"its user's, open to its group",
       [&] {
         fs::create_directories(folder);
         chmod(folder.c_str(), 0770);
       },
       "others may write in it"},
      {"a link to its user's folder", [&] { fs::create_symlink(target, folder); },
       "it is a symbolic link"},
  };
  for (const Case& each : cases) {
    if (each.givesAway && !canGiveAway) continue;
    SCOPED_TRACE(each.name);
    fs::remove_all(folder);
    fs::remove_all(target);
    makeTarget();
    each.prepare();
    try {
      const DataFolder data(folder);
      ADD_FAILURE() << "The game took the folder";
    } catch (const FolderInUse&) {
      ADD_FAILURE() << "The folder was taken for one in use";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(each.refusal));
      EXPECT_THAT(error.what(), testing::HasSubstr("cannot use its data folder"));
    }
    EXPECT_FALSE(fs::exists(folder / ".lock"));
    EXPECT_FALSE(fs::exists(target / ".lock"));
    EXPECT_EQ(ModeOf(target), 0755);
    EXPECT_EQ(ModeOf(target / "inner"), 0755);
    EXPECT_EQ(ModeOf(target / "players.sqlite"), 0644);
  }

  // A folder of its own may hold a link, made by its user: neither the game nor its server
  // follows it.
  fs::remove_all(folder);
  fs::create_directories(folder);
  linkServerToTarget();
  const DataFolder data(folder);
  EXPECT_THROW(server::LocalServer({.dataFolder = folder / "server"}), std::runtime_error);
  EXPECT_EQ(ModeOf(target), 0755);
  EXPECT_EQ(ModeOf(target / "players.sqlite"), 0644);
  EXPECT_FALSE(fs::exists(target / ".lock"));
}

}  // namespace
}  // namespace meridian
