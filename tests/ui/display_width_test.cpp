#include "ui/profile_unicode_util.h"

#include <gtest/gtest.h>

namespace meridian {
namespace {

TEST(DisplayWidthTest, CountsHalfWidthCellsPerUtf16Unit) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"abc", 3},
      {"子午港", 6},
      {"ｶｶｶ", 3},           // Half-width katakana.
      {"a\nb", 2},          // Line breaks and tabs take no cell.
      {"\xE2\x80\x80", 2},  // U+2000, the first of the two-cell range.
      {"\xE1\xBF\xBF", 1},  // U+1FFF.
      {"！", 2},            // Fullwidth forms.
      {"\xEF\xBE\x9F", 1},  // U+FF9F, the last half-width form.
      {"\xEF\xBE\xA0", 2},  // U+FFA0.
      {"🌹", 4},            // A surrogate pair: two replacement characters.
      {"\xEF\xBF\xBD", 2},  // U+FFFD itself.
  };
  for (const auto& [text, width] : cases)
    EXPECT_EQ(MyProfileUnicodeUtil(text).Width(), width) << text;
}

}  // namespace
}  // namespace meridian
