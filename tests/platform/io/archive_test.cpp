/*
 * Builds zip archives in memory and checks what the reader returns for whole entries, for their
 * beginnings and for arbitrary parts. The later tests feed it text, a truncated archive and
 * entries with altered bytes. Opening and reading fail separately: an archive whose entry is
 * damaged still opens, and the read of that entry comes back empty.
 */
#include "platform/io/archive.h"

#include <gtest/gtest.h>

#include "tests/support/expected_errors.h"
#include "tests/support/zip_bytes.h"

namespace meridian {
namespace {

TEST(ArchiveTest, ReadsEntriesWithOrWithoutALeadingSlash) {
  const std::string large(1'200'000, 'x');
  const auto archive = Archive::FromBytes(MakeZip({{"a/b.txt", large}, {"empty", ""}}), "test");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->Read("a/b.txt"), large);
  EXPECT_EQ(archive->Read("/a/b.txt"), large);
  EXPECT_EQ(archive->Read("empty"), "");
  EXPECT_FALSE(archive->Read("a"));
  EXPECT_EQ(archive->ReadStart("a/b.txt", 700'000), large.substr(0, 700'000));
  EXPECT_EQ(archive->ReadStart("empty", 8), "");
  EXPECT_FALSE(archive->ReadStart("a", 8));
  // The name is seven bytes long with a null inside, so a lookup that stopped at the null would
  // wrongly find "empty".
  EXPECT_FALSE(archive->Contains(std::string("empty\0x", 7)));
}

TEST(ArchiveTest, ReadsPartsOfStoredAndOfDeflatedEntries) {
  std::string large;
  // Running numbers instead of one repeated letter, so that a part taken from the wrong offset
  // differs.
  for (int i = 0; large.size() < 1'500'000; ++i) large += std::to_string(i);
  // The third part runs past the end and is cut to about 100,000 bytes. The last two start at or
  // beyond the end and give an empty string, not a failure; adding offset and size of the last
  // would overflow.
  const std::pair<uint64_t, uint64_t> parts[] = {
      {0, 10}, {700'000, 900'000}, {1'400'000, 600'000}, {large.size(), 1}, {UINT64_MAX, 1}};
  for (const bool deflated : {false, true}) {
    const auto archive = Archive::FromBytes(MakeZip({{"a", large}}, deflated), "test");
    ASSERT_TRUE(archive);
    for (const auto& [offset, size] : parts) {
      // The offset is held to the length because substr throws beyond it.
      EXPECT_EQ(archive->Read("a", {offset, size}),
                large.substr(std::min<uint64_t>(offset, large.size()), size))
          << deflated << " " << offset;
    }
    EXPECT_EQ(archive->Read("a", {}), large);
    EXPECT_FALSE(archive->Read("b", {0, 1}));
  }
}

TEST(ArchiveTest, RefusesWhatIsNoArchive) {
  ExpectError("Cannot open the archive");
  const std::string whole = MakeZip({{"a", "content"}});
  EXPECT_FALSE(Archive::FromBytes("plain text", "text"));
  EXPECT_FALSE(Archive::FromBytes(whole.substr(0, whole.size() / 2), "half"));
  EXPECT_FALSE(Archive::Open("/no/such/file.zip"));
}

TEST(ArchiveTest, RefusesDamagedAndLyingEntries) {
  ExpectError("Cannot read a from the archive");
  const std::string whole = MakeZip({{"a", "content"}});
  // In a zip's central directory record the uncompressed size is four little-endian bytes at
  // offset 24. The content has 7 bytes, so 3 and 9 lie in either direction, and 0x7f in the top
  // byte claims about 2 GB.
  const size_t statedSize = whole.find("PK\1\2") + 24;
  const std::pair<size_t, char> changes[] = {
      {whole.find("content"), 'k'}, {statedSize, 3}, {statedSize, 9}, {statedSize + 3, 0x7f}};
  for (const auto& [offset, value] : changes) {
    std::string damaged = whole;
    damaged[offset] = value;
    const auto archive = Archive::FromBytes(damaged, "damaged");
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive->Read("a")) << offset;
    // Asking for 100 of 7 bytes takes in the whole entry, so the checksum counts here too.
    EXPECT_FALSE(archive->ReadStart("a", 100)) << offset;
  }
  // Only a whole read compares the checksum.
  std::string damaged = whole;
  damaged[whole.find("content") + 6] = 'x';
  EXPECT_EQ(Archive::FromBytes(damaged, "damaged")->ReadStart("a", 3), "con");
}

}  // namespace
}  // namespace meridian
