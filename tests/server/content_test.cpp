/*
 * Keeps one file in a temporary folder and rewrites it between reads: Read must go on giving the
 * rows it first read, while ReadUnkept takes the new text, with `${server}` filled in by both.
 */
#include "server/core/content.h"

#include <gtest/gtest.h>

#include "foundation/files.h"

namespace meridian::server {
namespace {

class ContentTest : public testing::Test {
 protected:
  ContentTest() {
    // mkdtemp writes the folder's real name over the Xs, so the pattern must be a string that can
    // be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "meridian-content-XXXXXX";
    _folder = mkdtemp(pattern.data());
  }
  ~ContentTest() override { std::filesystem::remove_all(_folder); }

  void Write(std::string_view text) {
    ASSERT_TRUE(WriteFileAtomically(_folder / "data/rows.json", text));
  }

  std::filesystem::path _folder;
};

TEST_F(ContentTest, AFileReadUnkeptIsReadAnewAndFilledWhereOneReadKeptStays) {
  Content content(_folder);
  content.Reload("http://here/", 86400, 0);
  Write(R"([{"url": "${server}a"}])");
  EXPECT_EQ(content.Read("data/rows.json").Serialize(), R"([{"url":"http://here/a"}])");
  EXPECT_EQ(content.ReadUnkept("data/rows.json").Serialize(), R"([{"url":"http://here/a"}])");

  Write(R"([{"url": "${server}b"}])");
  EXPECT_EQ(content.ReadUnkept("data/rows.json").Serialize(), R"([{"url":"http://here/b"}])");
  EXPECT_EQ(content.Read("data/rows.json").Serialize(), R"([{"url":"http://here/a"}])");
  // A missing file and a path with `..` both give null.
  EXPECT_TRUE(content.ReadUnkept("data/none.json").IsNull());
  EXPECT_TRUE(content.ReadUnkept("../rows.json").IsNull());
}

}  // namespace
}  // namespace meridian::server
