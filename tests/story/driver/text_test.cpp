/*
 * Checks how story text is prepared for display: variables are filled in, text is cut into whole
 * characters, and lines are broken to the width of a label.
 */
#include "story/driver/black_board.h"
#include "story/driver/text/hyphenator.h"
#include "story/driver/text/novel_string.h"
#include "tests/support/engine_test.h"

namespace meridian::story {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST(NovelStringTest, FillsInVariablesAndRestoresLineBreaks) {
  BlackBoard board({{"NAME", "P1"}, {"LOOP", "%NAME%"}});
  board.Set("N", 5);
  // An unpaired percent sign stays, and so does one followed by a space. An unknown variable
  // becomes empty, and names are case-sensitive. A value is not expanded again, so LOOP yields the
  // text %NAME%.
  for (const auto& [text, expected] : Cases{{"%NAME%%NAME%さん", "P1P1さん"},
                                            {"50%OFF", "50%OFF"},
                                            {"% NAME%", "% NAME%"},
                                            {"1% %N%", "1% 5"},
                                            {"%%", "%"},
                                            {"%name%x", "x"},
                                            {"%LOOP%", "%NAME%"},
                                            {"a\\nb", "a\nb"},
                                            {"a\n\\nb\n", "a\nb"}}) {
    EXPECT_EQ(ExpandText(text, board), expected) << text;
  }
  EXPECT_EQ(board.Get("N")->AsInt(), Some(5));
  EXPECT_FALSE(board.Get("NAME")->AsFloat());
}

TEST(NovelStringTest, PrefixesKeepCharactersWhole) {
  const NovelString text = NovelString::Create("𠮷\n田", {});
  // 𠮷 takes four bytes in UTF-8 but counts as one, and the line break is not counted. A length
  // past the end gives the whole text.
  EXPECT_EQ(text.GetLength(), 2);
  EXPECT_EQ(text.ToString(0), "");
  EXPECT_EQ(text.ToString(1), "𠮷");
  EXPECT_EQ(text.ToString(100), "𠮷\n田");
}

using HyphenatorTest = EngineTest;

TEST_F(HyphenatorTest, BreaksByWidthAndHangsClosingPunctuation) {
  // A fourth letter reaches the edge exactly, which counts as passing it.
  const Ref<Text> label = Build(R"(<Text fontSize="30" size="120 300"/>)")->GetComponent<Text>();
  Hyphenator hyphenator;
  // At 30 per letter and 120 across, three fit. One closing mark may hang past them but a second
  // one wraps, and a break already in the text starts the count afresh.
  for (const auto& [text, expected] : Cases{{"一二三四五六七", "一二三\n四五六\n七"},
                                            {"一二三。四", "一二三。\n四"},
                                            {"一二三」。", "一二三」\n。"},
                                            {"一二三。\n四", "一二三。\n四"},
                                            {"一二\n三四五", "一二\n三四五"},
                                            {"一二三𠮷", "一二三\n𠮷"},
                                            {"一二三     四", "一二三    \n 四"},
                                            {"", ""}}) {
    hyphenator.UpdateText(label, text);
    EXPECT_EQ(label->GetText(), expected);
  }
  // Replaces the set of letters that may hang: 四 now does, and 。 no longer.
  hyphenator.SetHyphenationLetters("四");
  EXPECT_EQ(hyphenator.Format(*label, "一二三四五六七。"), "一二三四\n五六七\n。");
}

}  // namespace
}  // namespace meridian::story
