#include "app/data_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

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

TEST_F(DataFolderTest, IsFreeOnceTheGameHasGone) {
  {
    const DataFolder first(folder);
  }
  const DataFolder next(folder);
  EXPECT_THROW(DataFolder{folder}, FolderInUse);
}

}  // namespace
}  // namespace meridian
