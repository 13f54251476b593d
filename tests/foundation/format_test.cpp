/*
 * Checks text formatting, UTF conversion and small string helpers against literal expected text.
 * The number patterns and the line clean-up run through tables, so a new case is one more row.
 * Malformed input is covered as well: a bad placeholder stays in the text, broken UTF-8 turns into
 * a replacement character and an unreadable number gives an empty result.
 */
#include "foundation/text/format.h"

#include <gtest/gtest.h>

#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
#include "tests/support/expected_errors.h"

namespace meridian {
namespace {

// The minus sign is not counted as a digit, so -5 under D2 gives -05. A value that rounds to zero
// loses its sign, as -0.001 does. With an empty third section zero falls back to the first one and
// gives +0.
TEST(FormatTest, NumberPatterns) {
  const struct {
    FormatArgument number;
    const char* pattern;
    const char* text;
  } cases[] = {
      {1234567, "N0", "1,234,567"},
      {-123456, "#,0", "-123,456"},
      {INT64_MIN, "#,0", "-9,223,372,036,854,775,808"},
      {0, "#,0", "0"},
      {-5, "D2", "-05"},
      {123, "00", "123"},
      {7, "00", "07"},
      {0.125f, "f2", "0.13"},
      {999.995, "N", "1,000.00"},
      {-0.001, "f2", "0.00"},
      {1.5f, "0.##%", "1.5%"},
      {0.1f, "", "0.1"},
      {1200, "+#,0;-#,0;", "+1,200"},
      {-1200, "+#,0;-#,0;", "-1,200"},
      {0, "+#,0;-#,0;", "+0"},
      {0, "+0;-0;none", "none"},
  };
  for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text);
}

TEST(FormatTest, FillsAlignsAndEscapes) {
  EXPECT_EQ(Format("{1}{{{0,4:D2}}}{1,-3}|{2}", 7, "子", true), "子{  07}子  |True");
  EXPECT_EQ(Format("{0:HH:mm}", DateTime(60, 3600)), "01:01");
  EXPECT_EQ(Format("plain"), "plain");
}

TEST(FormatTest, LeavesABadItemAsItStands) {
  ExpectError("Cannot fill");
  // The only argument is 5, so index 1 has nothing to show.
  EXPECT_EQ(Format("{0} {1} {x} {0,99999999} {0", 5), "5 {1} {x} {0,99999999} {0");
}

TEST(UnicodeTest, CountsUtf16UnitsAndNeverSplitsAPair) {
  EXPECT_EQ(Utf16Length("a子😀"), 4);
  // Two units from index 1 would end inside the emoji's pair, so that half is left out.
  EXPECT_EQ(Utf16Substring("a子😀b", 1, 2), "子");
  EXPECT_EQ(Utf16Substring("a子😀b", 2, INT32_MAX), "😀b");
  EXPECT_EQ(ToUtf8(ToUtf16("aé子😀")), "aé子😀");
  for (const char* broken : {"\xff", "\xe5\xad", "\xc0\xaf", "\xed\xa0\x80"}) {
    EXPECT_EQ(ToUtf32(std::string(broken) + "x"), U"\uFFFDx");
  }
}

TEST(StringsTest, TrimsAndParses) {
  EXPECT_EQ(Trim("\u3000 子 午\n"), "子 午");
  const std::pair<const char*, const char*> joined[] = {
      {"小鐘\n", "小鐘"},
      {"每天\n\n去鐘塔", "每天 去鐘塔"},
      {"a \r\n\t b", "a b"},
      {"a\u3000\u3000b", "a\u3000\u3000b"},  // Blanks without a break stay as they are.
      {"a\u2028b", "a b"},
      {"\n\n", ""},
  };
  for (const auto& [text, shown] : joined) EXPECT_EQ(JoinLines(text), shown) << text;
  const std::pair<const char*, const char*> kept[] = {
      {"早安！\n\n晚上見～\n", "早安！\n晚上見～"},
      {"\n a\n\u3000\r\n b ", " a\n b "},  // The lines that hold something stay as they are.
      {"\n\n", ""},
  };
  for (const auto& [text, shown] : kept) EXPECT_EQ(DropBlankLines(text), shown) << text;
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // 2147483648 is one more than an int can hold.
  for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseFloat("nan"));
}

}  // namespace
}  // namespace meridian
