/*
 * Covers whole-file replacement, partial reads, joining paths under a root and loading settings.
 * Failures show as false, an empty optional or, for settings, an exception.
 */
#include "foundation/files.h"

#include <gmock/gmock.h>

#include <fstream>

#include "foundation/settings.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, ReplacingLeavesTheOldContentToItsReadersAndNoLitter) {
  const auto path = config.dataDir / "new" / "file";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  // Opened before the replacement, this stream stays on the old file; writing in place would
  // change what it reads.
  std::ifstream reader(path);
  ASSERT_TRUE(WriteFileAtomically(path, "newer"));
  std::string seen;
  reader >> seen;
  EXPECT_EQ(seen, "old");
  EXPECT_EQ(ReadFile(path), "newer");

  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path.parent_path(), "over a folder", &error));
  EXPECT_THAT(error, testing::HasSubstr("Cannot write " + path.parent_path().string()));
  // The one entry is the folder "new": the failed write must have removed its temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config.dataDir), {}), 1);
  EXPECT_FALSE(ReadFile(path.parent_path()));
}

TEST_F(FilesTest, ReadsPartsOfAFile) {
  const auto path = config.dataDir / "file";
  ASSERT_TRUE(WriteFileAtomically(path, "0123456789"));
  EXPECT_EQ(ReadFile(path, {2, 3}), "234");
  // A range is an offset and a length. One that runs past the end is cut short, and one that
  // starts beyond it gives an empty text, not a failure.
  EXPECT_EQ(ReadFile(path, {8, 5}), "89");
  EXPECT_EQ(ReadFile(path, {20, 5}), "");
  EXPECT_EQ(ReadFile(path, {4}), "456789");
  EXPECT_FALSE(ReadFile(config.dataDir / "none", {0, 1}));
}

TEST_F(FilesTest, SafeJoinStaysUnderTheRoot) {
  // Two dots inside a name are no step upwards.
  EXPECT_EQ(SafeJoin("/root", "a/./b..c")->string(), "/root/a/b..c");
  for (const char* bad : {"", ".", "./", "/etc", "../x", "a/../../x", "a\\b"}) {
    EXPECT_FALSE(SafeJoin("/root", bad)) << bad;
  }
  // The length is passed because the literal would otherwise end at its zero byte, as it would for
  // system calls.
  EXPECT_FALSE(SafeJoin("/root", std::string_view("a\0b", 3)));
}

TEST_F(FilesTest, ASettingsFileOverridesWhollyOrNotAtAll) {
  constexpr Setting kToken{"test_token", "built in"};
  const auto path = config.dataDir / "settings.json";
  EXPECT_THROW(LoadSettings(path), std::runtime_error);
  ASSERT_TRUE(WriteFileAtomically(path, R"({"test_token": "mine", "other": 1})"));
  // The second entry makes the load fail, and the good first one must not take effect either.
  EXPECT_THROW(LoadSettings(path), std::runtime_error);
  EXPECT_EQ(kToken.Get(), "built in");

  ASSERT_TRUE(WriteFileAtomically(path, R"({"test_token": "mine"})"));
  LoadSettings(path);
  EXPECT_EQ(kToken.Get(), "mine");
  // Overrides outlast the test unless they are reset.
  ResetSettings();
}

}  // namespace
}  // namespace meridian
